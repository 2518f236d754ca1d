/*
 * Runs timers and message boxes in a live application, with a scripted user who waits, presses
 * keys and answers dialogs. A message box holds its caller until it is answered, so each test
 * registers what the user will do before it opens the box.
 */
#include "kit/system/Clock.h"
#include "kit/ui/KitTimer.h"
#include "support/User.h"

#include <gtest/gtest.h>

namespace jarv::test {
namespace {

TEST(KitTimer, TicksInOrderAndMayDestroyItself)
{
    User user;
    std::string ticks;
    const KitTimer fast(200, [&] { ticks += 'f'; });
    std::unique_ptr<KitTimer> once;
    once = std::make_unique<KitTimer>(500, [&] {
        // Destroys the timer from inside its own callback, which then goes on to use its capture;
        // the callable must therefore outlive this reset until it returns.
        once.reset();
        ticks += 'o';
    });

    const auto start = Milliseconds();
    user.Wait(1100);
    // In 1100 ms the fast timer is due at 200, 400, 600, 800 and 1000, and the other one at 500,
    // between the second and third.
    EXPECT_EQ(ticks, "ffofff");
    EXPECT_GE(Milliseconds() - start, 1100);

    user.WaitUntil([&] { return ticks.size() > 6; });
}

TEST(MessageBox, GivesTheAnswer)
{
    User user;
    for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
        user.ExpectMessageBox("<b>Save?", answer);
        EXPECT_EQ(RunMessageBox(nullptr, "<b>Save?", "Question", MessageStyle::YesNoCancel), answer);
    }
}

TEST(MessageBox, EscapeGivesTheSafeAnswer)
{
    User user;
    const std::pair<MessageStyle, Answer> cases[] = {{MessageStyle::Error, Answer::Ok},
                                                     {MessageStyle::YesNo, Answer::No},
                                                     {MessageStyle::YesNoCancel, Answer::Cancel}};
    for (const auto& [style, answer] : cases) {
        user.ExpectDialog("Question", [&](DialogDriver&) { user.Press("Escape"); });
        EXPECT_EQ(RunMessageBox(nullptr, "Save?", "Question", style), answer);
    }
}

TEST(MessageBox, KeepsTheLinesOfItsTextWholeAndBreaksOnlyALongOne)
{
    User user;
    std::string line;
    for (int word = 0; word < 20; ++word)
        line += "word ";
    // The rows are counted while the box is open, and Escape then lets RunMessageBox return, so
    // the count is set before it is handed back.
    const auto rowsOf = [&](const std::string& text) {
        int rows = 0;
        user.ExpectDialog("Lines", [&](DialogDriver& box) {
            rows = box.TextRows();
            user.Press("Escape");
        });
        RunMessageBox(nullptr, text, "Lines", MessageStyle::Error);
        return rows;
    };
    // A line of 100 characters keeps its single row; the doubled one of 200 has to be broken.
    EXPECT_EQ(rowsOf(line + "\nand one more."), 2);
    EXPECT_GT(rowsOf(line + line), 2);
}

TEST(MessageBox, FitsTheScreenWithItsButtonHoweverLongItsText)
{
    User user;
    std::string lines;
    for (int number = 0; number < 5000; ++number)
        lines += "line " + std::to_string(number) + "\n";
    // Many short lines, one word of 3 MiB without a place to break, and 3 MiB of blanks between
    // two letters strain height and wrapping in different ways.
    for (const std::string& text :
         {lines, std::string(3 << 20, 'x'), "a\n" + std::string(3 << 20, ' ') + "b"}) {
        user.ExpectDialog("Long", [&](DialogDriver& box) {
            EXPECT_TRUE(box.FitsScreen());
            user.Press("Return");
        });
        EXPECT_EQ(RunMessageBox(nullptr, text, "Long", MessageStyle::Notice), Answer::Ok);
    }
}

} // namespace
} // namespace jarv::test
