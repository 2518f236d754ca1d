/*
 * Takes locks on paths in a sandbox and checks that a path stays locked while its lock lives, that
 * another path stays free, and that the runtime folder ends with the files it had.
 */
#include "kit/system/FileLock.h"

#include "kit/system/FileSystem.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace jarv {
namespace {

TEST(FileLock, KeepsOthersOutUntilItIsReleasedAndLeavesNothingBehind)
{
    test::Sandbox sandbox;
    const std::string runtimeFolder = *GetEnvironment("XDG_RUNTIME_DIR");
    const std::vector<std::string> before = ListFiles(runtimeFolder);
    const std::string path = sandbox.Write("a.err", "");

    std::optional<FileLock> first = FileLock::Take(path);
    ASSERT_TRUE(first);
    EXPECT_FALSE(FileLock::Take(path));
    EXPECT_TRUE(FileLock::Take(sandbox.Path("b.err")));

    // A moved-from optional still holds a value, so the reset destroys an emptied lock, which must
    // not release what `moved` now holds.
    std::optional<FileLock> moved = std::move(first);
    first.reset();
    EXPECT_FALSE(FileLock::Take(path));
    moved.reset();
    EXPECT_TRUE(FileLock::Take(path));
    EXPECT_EQ(ListFiles(runtimeFolder), before);
    EXPECT_EQ(sandbox.Read("a.err"), "");
}

} // namespace
} // namespace jarv
