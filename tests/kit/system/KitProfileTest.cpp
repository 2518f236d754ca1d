/*
 * Writes values through a profile, flushes them and compares the file byte for byte. Writes stay
 * pending until the flush, which merges them into the file as it is by then, so the tests change
 * or limit the file in between.
 */
#include "kit/system/KitProfile.h"

#include "support/Limits.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace jarv {
namespace {

class KitProfileTest : public testing::Test {
protected:
    test::Sandbox sandbox;
    KitProfile profile{sandbox.Path("a.ini")};
};

TEST_F(KitProfileTest, ChangesOnlyWhatWasWritten)
{
    sandbox.Write("a.ini", "[One]\n;Key=0\n key = 1 \r\n");
    EXPECT_EQ(profile.Read("ONE", "Key"), "1");
    EXPECT_EQ(profile.Read("Two", "Key"), std::nullopt);

    profile.Write("one", "KEY", "2");
    profile.Write("One", "Added", "3");
    profile.Write("Three", "Key", "4");
    EXPECT_EQ(profile.Read("One", "Key"), "2");

    // The file changes after the writes and before the flush, so `Meanwhile` must survive. `Added`
    // goes before the blank line that ends its section, and ` key = 1 ` becomes ` key =2`, keeping
    // its indentation and spelling.
    sandbox.Write("a.ini", "[One]\n;Key=0\n key = 1 \r\nMeanwhile=x\n\n; On two\n[Two]\nKey=y");
    ASSERT_TRUE(profile.Flush());
    EXPECT_EQ(sandbox.Read("a.ini"), "[One]\n;Key=0\n key =2\r\nMeanwhile=x\nAdded=3\r\n\n; On two\n"
                                     "[Two]\nKey=y\r\n\r\n[Three]\r\nKey=4\r\n");
}

TEST_F(KitProfileTest, ValuesComeBackAsTheyWere)
{
    for (const char* value : {"", " blanks ", "\"a b\" \"c\"", "'x'", "\"", "a=b;c", "[Two]", "\ttab"}) {
        profile.Write("One", "Key", value);
        ASSERT_TRUE(profile.Flush());
        EXPECT_EQ(profile.Read("One", "Key"), value);
    }

    // The line break must not let the rest of the value come back as a key of its own.
    profile.Write("One", "Key", "a\nInjected=1");
    ASSERT_TRUE(profile.Flush());
    EXPECT_EQ(profile.Read("One", "Injected"), std::nullopt);
}

TEST_F(KitProfileTest, AFailedFlushLosesNothing)
{
    sandbox.Write("a.ini", "[One]\r\n");
    profile.Write("One", "Key", "1");
    {
        // Four bytes are fewer than the seven of the old content, so the flush fails and the
        // change must stay pending for the next one.
        const test::FileSizeLimit limit(4);
        EXPECT_FALSE(profile.Flush());
    }
    EXPECT_TRUE(profile.Flush());
    EXPECT_EQ(sandbox.Read("a.ini"), "[One]\r\nKey=1\r\n");
}

} // namespace
} // namespace jarv
