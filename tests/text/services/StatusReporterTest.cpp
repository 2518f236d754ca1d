/*
 * Checks how long status messages stay, which ones shut out others, and when the bell rings, by
 * moving the clock forward by hand.
 */
#include "text/services/StatusReporter.h"

#include "kit/system/Clock.h"
#include "support/TextTest.h"

namespace jarv {
namespace {

class StatusReporterTest : public test::TextTest {
protected:
    const std::string& MessageAfter(int seconds)
    {
        AdvanceClock(seconds * 1000);
        status.ExpireMessage();
        return status.Message();
    }
};

TEST_F(StatusReporterTest, AMessageGoesAwayNineSecondsAfterItWasLastReported)
{
    Report("note");
    EXPECT_EQ(MessageAfter(5), "note");
    // The same text starts the nine seconds again: it still shows at 12, seven seconds later, and
    // is gone at 14.
    Report("note");
    EXPECT_EQ(MessageAfter(7), "note");
    EXPECT_EQ(MessageAfter(2), "");
    EXPECT_EQ(user.TakeBells(), 0);
}

TEST_F(StatusReporterTest, AHeldErrorShutsOutReportsForAWhileAndThenStays)
{
    Report("passing", ReportKind::Error);
    Report("held", ReportKind::HeldError);
    EXPECT_EQ(user.TakeBells(), 2);

    EXPECT_EQ(MessageAfter(7), "held");
    Refuse("dropped");
    EXPECT_EQ(MessageAfter(60), "held");

    options.MakeSound = false;
    // The hold outlasts 7 seconds but not 67, so this one gets through. Its "%s" is plain text,
    // not a format.
    Refuse(Text::FileOpenFailed, "100%s");
    EXPECT_EQ(status.Message(), "Unexpected error opening the '100%s' file.");
    EXPECT_EQ(user.TakeBells(), 0);
}

} // namespace
} // namespace jarv
