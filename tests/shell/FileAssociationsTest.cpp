#include "shell/desktop/FileAssociations.h"

#include "kit/system/FileSystem.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace jarv {
namespace {

class FileAssociations : public testing::Test {
protected:
    FileAssociations()
    {
        SetEnvironment("XDG_DATA_DIRS", sandbox.Path("system"));
        SetEnvironment("XDG_CONFIG_DIRS", sandbox.Path("etc"));
    }

    std::string DefaultFor(const std::string& type)
    {
        EXPECT_EQ(std::system(("xdg-mime query default " + type + " >answer").c_str()), 0);
        return sandbox.Read("answer");
    }

    test::Sandbox sandbox;
    const std::string entry = sandbox.HomePath(".local/share/applications/JarvEditor.desktop");
    const std::string list = sandbox.HomePath(".config/mimeapps.list");
};

TEST_F(FileAssociations, TakesOnlyTheTypesThatNobodyHas)
{
    sandbox.Write("system/applications/other.desktop", "[Desktop Entry]\nExec=cat %f\n");
    sandbox.Write("system/applications/mimeinfo.cache", "[MIME Cache]\ntext/x-c++hdr=other.desktop;\n");
    sandbox.Write(
        list,
        "# mine\n[Default Applications]\ntext/x-csrc=other.desktop\ntext/x-chdr=\n[Added Associations]");

    RegisterFileAssociations(sandbox.ProgramPath("Jarv"));
    EXPECT_EQ(DefaultFor("text/x-csrc"), "other.desktop\n");
    EXPECT_EQ(DefaultFor("text/x-c++hdr"), "other.desktop\n");
    EXPECT_EQ(DefaultFor("text/x-chdr"), "JarvEditor.desktop\n");
    EXPECT_EQ(DefaultFor("text/x-c++src"), "JarvEditor.desktop\n");
    EXPECT_THAT(sandbox.Read(list), testing::StartsWith("# mine\n"));

    const auto before = std::pair{StatusOf(entry), StatusOf(list)};
    RegisterFileAssociations(sandbox.ProgramPath("Jarv"));
    EXPECT_EQ(std::pair(StatusOf(entry), StatusOf(list)), before);
}

TEST_F(FileAssociations, QuotesTheProgramPath)
{
    RegisterFileAssociations("/a b/100%/$\"x\"\n/Jarv");
    EXPECT_THAT(sandbox.Read(entry), testing::HasSubstr(R"( "/a b/100%%/\\$\\"x\\"\n/Jarv" %f)"));
}

} // namespace
} // namespace jarv
