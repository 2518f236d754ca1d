/*
 * Ends the editor with SIGTERM at many moments of a running command and checks that the rescued
 * text is that from before the command or after it, never a half-changed one. Each row of the
 * table gives a document, a command and both permitted results. Every try starts a new editor,
 * modifies the document, starts the command, waits a little longer than the last try did and reads
 * the single rescue.
 */
#include "support/Desktop.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

namespace jarv::test {
namespace {

using WholeCommandRescue = DesktopTest;

// Numbers start at 0 and every line gets its LF, so a count of 1 with "BBBBB" gives "BBBBB\n".
std::string Lines(int count, const std::function<std::string(int)>& line)
{
    std::string text;
    for (int number = 0; number < count; ++number)
        text += line(number) + "\n";
    return text;
}

std::string Upper(std::string text)
{
    // toupper is defined only for values of unsigned char and EOF, so a negative char must be
    // converted first.
    for (char& character : text)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    return text;
}

/// A line of the large document: every letter of its alphabet.
std::string Letters(int number)
{
    // Holds exactly one a, at the front, because the number adds only digits. Replacing a with Z
    // therefore changes just the first character.
    return "abcdefghij klmnopqrst uvwxyz " + std::to_string(number);
}

TEST_F(WholeCommandRescue, ARequestToEndDuringACommandRescuesTheTextBeforeItOrAfterItNeverBetween)
{
    // Large enough for the command to take a while, so that signals can arrive in the middle of
    // it.
    constexpr int LargeCount = 300'000;
    const struct {
        const char* name;
        std::string file;
        /// What is typed before the command, so that the document is modified either way.
        std::string typed;
        /// The script that runs the command, or nothing for a dialog's button.
        std::string script;
        // The two permitted texts include what was typed. In the looping row, Enter gives the
        // after text and the join gives the before text again.
        std::string before;
        std::string after;
        /// Run by the button of the Replace dialog, with Replace All checked.
        bool replaceDialog;
        /// How long the command takes, at most, so that the requests to end come all through it.
        std::chrono::milliseconds span;
        int tries;
    } cases[] = {
        {"upper case of a marked document", Lines(LargeCount, Letters), "x",
         "MarkSelectAll(); MarkCaseUpper();", "x" + Lines(LargeCount, Letters),
         Upper("x" + Lines(LargeCount, Letters)), false, std::chrono::milliseconds{400}, 8},
        {"indent of a marked document", Lines(LargeCount, Letters), "x", "MarkSelectAll(); MarkShiftRight();",
         "x" + Lines(LargeCount, Letters),
         Lines(LargeCount,
               [](int number) { return "\t" + std::string(number == 0 ? "x" : "") + Letters(number); }),
         false, std::chrono::milliseconds{400}, 8},
        {"replace all", Lines(LargeCount, Letters), "x", "", "x" + Lines(LargeCount, Letters),
         "x" + Lines(LargeCount,
                     [](int number) {
                         // The typed x stands before the first line and holds no a, so it is added
                         // outside the replaced lines.
                         std::string line = Letters(number);
                         line[0] = 'Z';
                         return line;
                     }),
         true, std::chrono::milliseconds{400}, 8},
        {"a loop of Enter and a join", Lines(1, [](int) { return "BBBBB"; }), "AAAAA",
         "while (1) { Enter(); BackspaceEx(); }", "AAAAABBBBB\n", "AAAAA\nBBBBB\n", false,
         std::chrono::milliseconds{300}, 40},
    };
    sandbox.Write(sandbox.ProgramPath("Jarv.INI"),
                  "[Editor Options]\nFileRead=1\nFileWrite=1\nUseTabs=1\n[Searching]\nReplaceAll=1\n");
    const std::string backups = sandbox.ProgramPath("jbackup/Rescued/");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string file = sandbox.Write("work.txt", row.file);
        sandbox.Write(sandbox.ProgramPath("jScript/c.jm"), "int main() { " + row.script + " }");
        // These counts are only printed, since how the tries fall on either side depends on the
        // speed of the machine.
        int before = 0;
        int after = 0;
        for (int run = 0; run < row.tries; ++run) {
            SCOPED_TRACE(run);
            Process editor(Jarv({"work.txt"}));
            ASSERT_TRUE(WaitForTitle("work.txt]"));
            Type(row.typed);
            ASSERT_TRUE(WaitForTitle("work.txt*]"));
            if (row.replaceDialog) {
                Press("ctrl+h");
                ASSERT_TRUE(WaitForTitle("Replace"));
                Type("a");
                Press("Tab");
                Type("Z");
                Press("alt+r");
            } else {
                Press("alt+m x");
                ASSERT_TRUE(WaitForTitle("Execute Macro Script"));
                Type("c.jm");
                Press("Return");
            }
            // Multiplying first keeps the steps even in whole milliseconds. With 400 ms and 8
            // tries the waits are 0, 50, 100 and so on to 350.
            std::this_thread::sleep_for(row.span * run / row.tries);
            kill(editor.Id(), SIGTERM);
            ASSERT_TRUE(WaitUntil([&] { return editor.ExitStatus().has_value(); }));
            EXPECT_EQ(editor.ExitStatus(), 128 + SIGTERM);

            std::vector<std::string> rescued;
            for (const auto& entry : std::filesystem::directory_iterator(backups)) {
                // Rescued.txt is the list of rescues and not a document.
                if (entry.path().filename() != "Rescued.txt")
                    rescued.push_back(sandbox.Read(entry.path().string()));
            }
            // One document was open, so there must be one rescue. This also guards the index
            // below.
            ASSERT_EQ(rescued.size(), 1U);
            before += rescued[0] == row.before;
            after += rescued[0] == row.after;
            // The text can run to megabytes, so only its start goes into the failure message.
            EXPECT_TRUE(rescued[0] == row.before || rescued[0] == row.after) << rescued[0].substr(0, 200);
            // An old rescue would be counted in the next try, and its list would bring up a box at
            // the start.
            std::filesystem::remove_all(backups);
        }
        std::cout << row.name << ": " << before << " before, " << after << " after\n";
    }
}

} // namespace
} // namespace jarv::test
