/*
 * Checks the report that a start makes from two lists of rescued documents, one in the backup
 * folder and one in the home folder's state. The tests write the lists by hand, start the editor
 * and compare both the box and what is left in the lists. A box has room for twenty lines from
 * both lists together. Lines that were shown leave their list, and the others wait for the next
 * start. A list without any lines left is removed.
 */
#include "support/EditorTest.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;

/// The start's report of what an earlier rescue wrote, and what it could not.
class RescueReport : public test::EditorTest {
protected:
    std::string BackupList() const { return sandbox.ProgramPath("jbackup/Rescued/Rescued.txt"); }
    std::string StateList() const { return sandbox.HomePath(".local/state/Jarv/Rescued/Rescued.txt"); }

    /// As a rescue leaves it: for the user alone.
    void WriteList(const std::string& path, const std::string& lines) const
    {
        sandbox.Write(path, lines);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    }
};

TEST_F(RescueReport, SaysWhatWasRescuedWhereAndWhatWasNotAndTakesItOffTheListsOnceTheUserHasSeenIt)
{
    WriteList(BackupList(),
              "a.c  (/w/a.c)\nuntitled.txt\nb.c  (/w/b.c)  was not rescued: No space left on device\n");
    WriteList(StateList(), "big.txt  (/w/big.txt)\n");
    user.ExpectMessageBox(
        "Jarv could not go on and had to close. Before it closed, it tried to write each "
        "document with unsaved\nchanges to a folder of its own. This is what it wrote there, "
        "and what it could not:\n\nIn the folder '" +
        sandbox.ProgramPath("jbackup/Rescued/") +
        "':\na.c  (/w/a.c)\nuntitled.txt\nb.c  (/w/b.c)  was not rescued: No space left on "
        "device\n\nIn the folder '" +
        sandbox.HomePath(".local/state/Jarv/Rescued/") + "':\nbig.txt  (/w/big.txt)\n");
    Start();
    EXPECT_EQ(sandbox.Read(BackupList()), "<missing>");
    EXPECT_EQ(sandbox.Read(StateList()), "<missing>");

    // What a rescue of another editor adds while the box is up stays for the next start.
    WriteList(BackupList(), "a.c  (/w/a.c)\n");
    user.ExpectDialog("Jarv for Windows", [&](test::DialogDriver&) {
        // Appends after the box was filled, so the file holds two lines while the user has seen
        // one. Removing the whole file would lose the second.
        std::ofstream(BackupList(), std::ios::app) << "a.c.2  (/w/a.c)\n";
        user.Press("Return");
    });
    Restart();
    EXPECT_EQ(sandbox.Read(BackupList()), "a.c.2  (/w/a.c)\n");
}

TEST_F(RescueReport, AListOfThousandsOfDocumentsOrALongLineFitsTheScreenAndTheRestComesAtTheNextStart)
{
    // One line of 3 MiB and 4999 short ones make 5000. The first box shows the long line and a.c.1
    // to a.c.19, so the list then begins with a.c.20.
    std::string lines = std::string(3 << 20, 'x') + "\n";
    for (int number = 1; number < 5000; ++number)
        lines += "a.c." + std::to_string(number) + "  (/w/a.c)\n";
    WriteList(BackupList(), lines);
    user.ExpectDialog("Jarv for Windows", [&](test::DialogDriver& box) {
        EXPECT_TRUE(box.FitsScreen());
        user.Press("Return");
    });
    Start();
    EXPECT_EQ(sandbox.Read(BackupList()), lines.substr(lines.find("a.c.20  (")));

    user.ExpectMessageBox("':\na.c.20  (/w/a.c)\n");
    Restart();
    EXPECT_EQ(sandbox.Read(BackupList()), lines.substr(lines.find("a.c.40  (")));
    // The third box ends with a.c.59. Three boxes of twenty lines have been shown by then, and
    // 5000 - 60 = 4940 remain.
    user.ExpectMessageBox("\na.c.59  (/w/a.c)\n...and 4940 more, which the next start shows.\n");
    Restart();
}

TEST_F(RescueReport, ALineTooLongToShowIsCutShortBeforeACharacterNotInsideIt)
{
    std::string words;
    for (int word = 0; word < 100; ++word)
        words += "\u00e9 ";
    // The line is cut after 200 bytes, the first of a character; half a character would make the whole box
    // another code page's.
    WriteList(BackupList(), "a" + words + "\n");
    // A word is three bytes, two of them the letter. After the "a", 66 words end at byte 199, and
    // the next letter would take bytes 200 and 201. So the cut falls back to 199 bytes: the "a"
    // and 198 of the words.
    user.ExpectMessageBox("':\na" + words.substr(0, 198) + "\u2026\n");
    Start();
}

TEST_F(RescueReport, TwoLongListsShareTheRoomOfOneSoThatNoLineIsTakenOffUnseen)
{
    const auto numbered = [](const char* name, int from, int to) {
        std::string lines;
        for (int number = from; number <= to; ++number)
            lines += name + std::to_string(number) + "\n";
        return lines;
    };
    WriteList(BackupList(), numbered("a.c.", 1, 15));
    // The last line of the other was cut short by a full disk, and still counts.
    WriteList(StateList(), numbered("b.c.", 1, 30) + "b.c.31");
    user.ExpectMessageBox("':\na.c.1\n" + numbered("a.c.", 2, 15) + "\nIn the folder '" +
                          sandbox.HomePath(".local/state/Jarv/Rescued/") + "':\n" + numbered("b.c.", 1, 5) +
                          "...and 26 more, which the next start shows.\n");
    Start();
    EXPECT_EQ(sandbox.Read(BackupList()), "<missing>");
    EXPECT_EQ(sandbox.Read(StateList()), numbered("b.c.", 6, 30) + "b.c.31");

    // Now the first list fills the box alone. The second is merely counted, so its file must stay
    // as it was.
    WriteList(BackupList(), numbered("a.c.", 1, 25));
    user.ExpectMessageBox("a.c.20\n...and 5 more, which the next start shows.\n\nIn the folder '" +
                          sandbox.HomePath(".local/state/Jarv/Rescued/") +
                          "':\n...and 26 more, which the next start shows.\n");
    Restart();
    EXPECT_EQ(sandbox.Read(BackupList()), numbered("a.c.", 21, 25));
    EXPECT_EQ(sandbox.Read(StateList()), numbered("b.c.", 6, 30) + "b.c.31");
}

TEST_F(RescueReport, APipeALinkOrAStrangersFileAtTheListIsNeverReadNorRemoved)
{
    const std::string outside = sandbox.Write("outside.txt", "a.c  (/w/a.c)\n");
    fs::create_directories(sandbox.ProgramPath("jbackup/Rescued"));
    // A plain open of a pipe for reading waits for a writer, so a start that tried it would hang
    // here.
    ASSERT_EQ(mkfifo(BackupList().c_str(), 0600), 0);
    fs::create_directories(fs::path(StateList()).parent_path());
    fs::create_symlink(outside, StateList());
    Start();
    EXPECT_TRUE(fs::is_fifo(BackupList()));
    EXPECT_TRUE(fs::is_symlink(StateList()));

    fs::remove(StateList());
    WriteList(StateList(), "a.c  (/w/a.c)\n");
    // Giving a file to another user takes special rights, and the test fails here without them.
    ASSERT_EQ(chown(StateList().c_str(), 65534, 65534), 0);
    Restart();
    EXPECT_EQ(sandbox.Read(StateList()), "a.c  (/w/a.c)\n");
}

} // namespace
} // namespace jarv
