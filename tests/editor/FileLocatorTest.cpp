/*
 * Checks that LocateFile tries the given directory, the current one, the search path option and
 * INCLUDE in that order, and that it looks no further than it is told to.
 */
#include "editor/FileLocator.h"

#include "kit/system/FileSystem.h"
#include "support/TextTest.h"

namespace jarv {
namespace {

using FileLocator = test::TextTest;

TEST_F(FileLocator, TriesThePlacesInOrder)
{
    options.DefaultSearchPath = "/nowhere;" + sandbox.Path("path");
    SetEnvironment("INCLUDE", "/nowhere:" + sandbox.Path("include"));
    const char* places[] = {"given/sys/a.h", "sys/a.h", "a.h", "path/sys/a.h", "include/sys/a.h"};
    for (const char* place : places)
        sandbox.Write(place, "");

    // Each round removes the file it has just found, so the next can only match a later place;
    // with all five gone the result is nullopt.
    for (const char* place : places) {
        EXPECT_EQ(LocateFile("sys/a.h", sandbox.Path("path/../given")), sandbox.Path(place));
        RemoveFile(place);
    }
    EXPECT_EQ(LocateFile("sys/a.h", ""), std::nullopt);
}

TEST_F(FileLocator, LooksNoFurtherThanItIsTold)
{
    sandbox.Write("a.h", "");
    sandbox.Write("include/b.h", "");
    SetEnvironment("INCLUDE", sandbox.Path("include"));
    options.SearchInclude = false;
    for (const char* name : {"/nowhere/a.h", "b.h", "A.H", "include", ""})
        EXPECT_EQ(LocateFile(name, ""), std::nullopt) << name;
}

} // namespace
} // namespace jarv
