/*
 * Checks how paths are split, completed, compared, matched and searched for. Most of the tests
 * build real files and links in a sandbox, which is also the current directory, because the
 * answers depend on where links lead, which files exist and which may be run.
 */
#include "text/files/Paths.h"

#include "kit/system/FileSystem.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace jarv {
namespace {

namespace fs = std::filesystem;

TEST(Paths, AreSplitAndCleaned)
{
    // A ".." takes away the directory before it, but stays when there is none, as in "../../b".
    // The name "a." is no "." step, and a backslash is an ordinary character. For ".profile" the
    // two functions differ: PathParts sees a name without an extension, FileExtension returns
    // "profile".
    const struct {
        const char *path, *dir, *name, *ext, *extension;
    } cases[] = {
        {"/src/../inc/X.H", "/inc/", "X", ".H", "H"},
        {"/home/.config/a././/b/../c.tar.gz", "/home/.config/a./", "c.tar", ".gz", "gz"},
        {"../../a/../b", "../../", "b", "", ""},
        {"./a\\b.c", "", "a\\b", ".c", "c"},
        {"/v1.2/.profile", "/v1.2/", ".profile", "", "profile"},
        {"/", "/", "", "", ""},
    };
    for (const auto& row : cases) {
        const PathParts parts(row.path);
        EXPECT_EQ(std::tie(parts.dir, parts.name, parts.ext), std::tie(row.dir, row.name, row.ext))
            << row.path;
        EXPECT_EQ(parts.full, parts.dir + parts.name + parts.ext);
        EXPECT_EQ(FileExtension(row.path), row.extension) << row.path;
    }
}

TEST(Paths, AFullPathLeadsToTheSameFile)
{
    test::Sandbox sandbox;
    sandbox.Write("real/deep/a", "");
    fs::create_directory_symlink("real/deep", "link");
    EXPECT_EQ(FullPathName("real/deep/../b"), sandbox.Path("real/b"));
    // The link leads to real/deep, whose parent is real. Removing "link/.." as text would give b
    // in the sandbox itself. A link that no ".." follows keeps its name.
    EXPECT_EQ(FullPathName("link/../b"), sandbox.Path("real/b"));
    EXPECT_EQ(FullPathName("link/a"), sandbox.Path("link/a"));
}

TEST(Paths, AreOneFileByItsIdentityOrWhereANewOneWouldBeMade)
{
    test::Sandbox sandbox;
    sandbox.Write("real/a", "same text");
    sandbox.Write("real/b", "same text");
    fs::create_directory_symlink("real", "link");
    fs::create_hard_link("real/a", "twin");
    // Files that exist are compared by identity, so a hard link is the same file and an equal text
    // is not. Names without a file are the same when directory and name agree, whichever way the
    // directory is reached.
    const struct {
        const char *first, *second;
        bool same;
    } cases[] = {
        {"real/a", "link/a", true},
        {"real/a", "twin", true},
        {"real/a", "real/b", false},
        {"real/a", "real/A", false},
        {"real/new", "link/../real/new", true},
        {"link/new", "real/new", true},
        {"real/new", "real/New", false},
        {"real/new", "real/a", false},
    };
    for (const auto& [first, second, same] : cases)
        EXPECT_EQ(SameFile(first, second), same) << first << " " << second;
}

TEST(Paths, MatchWildcards)
{
    // "*.*" also takes a name without a dot, and a star must be able to pass the first ".c" in
    // "a.c.c".
    const struct {
        const char *name, *pattern;
        bool exact, ignoringCase;
    } cases[] = {
        {"Makefile", "*.*", true, true}, {"a.c.c", "*.c", true, true},  {"a.cpp", "*.c", false, false},
        {"A.C", "a*.?", false, true},    {"abab", "*ab**", true, true}, {"a", "a?", false, false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(MatchesWildcard(row.name, row.pattern, CaseMode::Exact), row.exact) << row.pattern;
        EXPECT_EQ(MatchesWildcard(row.name, row.pattern, CaseMode::Ignore), row.ignoringCase) << row.pattern;
    }
}

TEST(Paths, AProgramIsLookedForHereAndThenAlongThePath)
{
    test::Sandbox sandbox;
    sandbox.Write("tool", "a text");
    sandbox.Write("one/tool/file", "");
    const std::string program = sandbox.Write("two/tool", "");
    fs::permissions(program, fs::perms::owner_all);
    // Both ':' and ';' separate directories. The search passes over the tool here, which may not
    // be run, the missing directory and one/tool, which is a directory, and ends at two/tool.
    SetEnvironment("PATH", "missing:one;two");

    EXPECT_EQ(FindProgram("tool"), program);
    // SearchPath asks for no permission to run, so the text file in the current directory will do.
    EXPECT_EQ(SearchPath("tool", "one:two"), sandbox.Path("tool"));
    EXPECT_EQ(FindProgram("other"), std::nullopt);
    fs::permissions("tool", fs::perms::owner_all);
    EXPECT_EQ(FindProgram("tool"), sandbox.Path("tool"));
}

TEST(Paths, ADirectoryGuardComesBack)
{
    test::Sandbox sandbox;
    const std::string start = CurrentDirectory();
    {
        const DirectoryGuard guard("/");
        EXPECT_EQ(CurrentDirectory(), "/");
        // A guard that cannot enter its directory leaves the current one alone.
        EXPECT_FALSE(DirectoryGuard("/no/such/place").Changed());
    }
    EXPECT_EQ(CurrentDirectory(), start);
}

} // namespace
} // namespace jarv
