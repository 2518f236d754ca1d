#include "kit/system/CutShortSave.h"

#include "kit/system/FileSystem.h"
#include "support/Limits.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// With blanks, and with bytes that are no UTF-8.
const std::string Name = "only copy \xff\xfe.c";
const std::string Old(1000, 'o');
// More than is buffered, so that the draft is complete before the kill.
const std::string Fresh(3 << 20, 'n');

class CutShortSaveTest : public testing::Test {
protected:
    /// A second name for the file makes a save write over it in place.
    void WriteLinkedFile() const
    {
        sandbox.Write(Name, Old);
        fs::create_hard_link(Name, "twin");
    }

    /// Killed halfway through writing the new content over the old.
    void CutShort() const
    {
        WriteLinkedFile();
        ASSERT_TRUE(test::SaveKilledAtSize(Name, Fresh, Fresh.size() / 2, test::KillWhile::Committing));
        ASSERT_TRUE(sandbox.Read(Name) == Fresh.substr(0, Fresh.size() / 2));
    }

    static void ExpectNoDrafts() { EXPECT_THAT(ListFiles("."), ElementsAre(Name, "twin")); }

    test::Sandbox sandbox;
};

TEST_F(CutShortSaveTest, EitherWholeTextIsRestoredOnce)
{
    for (const auto& [content, text] :
         {std::pair{CutShortSave::Content::New, &Fresh}, std::pair{CutShortSave::Content::Former, &Old}}) {
        CutShort();
        std::vector<CutShortSave> saves = CutShortSave::Find(Name);
        ASSERT_EQ(saves.size(), 1u);
        EXPECT_TRUE(saves[0].IsTorn());
        EXPECT_TRUE(CutShortSave::Find(Name).empty()) << "offered twice at once";

        EXPECT_TRUE(saves[0].Restore(content));
        EXPECT_TRUE(sandbox.Read("twin") == *text);
        saves.clear();
        EXPECT_TRUE(CutShortSave::Find(Name).empty());
        ExpectNoDrafts();
        fs::remove("twin");
    }
}

TEST_F(CutShortSaveTest, WhatTheFileHoldsNowTellsWhetherItIsTorn)
{
    struct Case {
        std::string holds;
        std::optional<bool> torn;
    };
    const Case cases[] = {
        {Fresh, std::nullopt},
        {Old, false},
        {Fresh.substr(0, 400) + Old.substr(400), true},
        {Fresh.substr(0, 2 << 20), true},
        {Fresh.substr(0, 400) + Old.substr(400, 300) + Fresh.substr(0, 300), false},
        {Old.substr(0, 500), false},
        {"what another program wrote", false},
    };
    for (const auto& [holds, torn] : cases) {
        CutShort();
        sandbox.Write(Name, holds);
        std::vector<CutShortSave> saves = CutShortSave::Find(Name);
        ASSERT_EQ(saves.size(), torn.has_value() ? 1u : 0u) << holds.size();
        if (torn) {
            EXPECT_EQ(saves[0].IsTorn(), *torn) << holds.size();
            saves[0].Discard();
        }
        EXPECT_TRUE(sandbox.Read(Name) == holds);
        ExpectNoDrafts();
        fs::remove("twin");
    }
}

TEST_F(CutShortSaveTest, KillsBeforeTheFileWasTouchedLeaveNothingToOffer)
{
    struct Case {
        bool linked;
        test::KillWhile when;
    };
    for (const auto& [linked, when] :
         {Case{true, test::KillWhile::Committing}, Case{false, test::KillWhile::Drafting}}) {
        WriteLinkedFile();
        if (!linked)
            fs::remove("twin");
        // Too little room for a copy of the old content, or for the new draft.
        ASSERT_TRUE(test::SaveKilledAtSize(Name, Fresh, Old.size() / 2, when));
        EXPECT_EQ(sandbox.Read(Name), Old);
        EXPECT_GT(ListFiles(".").size(), linked ? 2u : 1u);

        EXPECT_TRUE(CutShortSave::Find(Name).empty());
        if (linked)
            ExpectNoDrafts();
        else
            EXPECT_THAT(ListFiles("."), ElementsAre(Name));
        fs::remove("twin");
    }
}

TEST_F(CutShortSaveTest, DraftsOfOtherFilesAndOfSavesStillGoingOnAreLeftAlone)
{
    CutShort();
    sandbox.Write("other.c", Old);
    EXPECT_TRUE(CutShortSave::Find("other.c").empty());
    std::vector<CutShortSave> saves = CutShortSave::Find(Name);
    ASSERT_EQ(saves.size(), 1u);
    saves[0].Discard();
    fs::remove("other.c");

    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    char signal = 0;
    const pid_t saver = fork();
    if (saver == 0) {
        SafeFile file(Name);
        file.Write(Old);
        write(ready[1], "+", 1);
        read(go[0], &signal, 1);
        _exit(file.Commit() ? 0 : 1);
    }
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    EXPECT_TRUE(CutShortSave::Find(Name).empty());
    ASSERT_EQ(write(go[1], "+", 1), 1);
    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(sandbox.Read(Name), Old);
    ExpectNoDrafts();
    for (const int end : {ready[0], ready[1], go[0], go[1]})
        close(end);
}

} // namespace
} // namespace jarv
