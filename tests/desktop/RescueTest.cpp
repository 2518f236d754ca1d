/*
 * Types into documents, ends the editor by a signal or by the loss of its display, and compares
 * the rescued copies and their list with what was typed. Copies are looked for in jbackup/Rescued
 * of the program folder, or in the state folder under the home where the first cannot take them.
 * The usual path is TypeInto, EndBy, then a new start whose box, once answered, deletes the list.
 * Tests that loop over cases clear the rescue folders between the rows, because a copy left there
 * would change the next row's names.
 */
#include "support/Desktop.h"

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace jarv::test {
namespace {

/// The editor rescues what was typed however it ends; these try what a user's machine does to it meanwhile.
class Rescue : public DesktopTest {
protected:
    void TearDown() override
    {
        // The last mount goes first, since it may lie inside an earlier one. The lazy form
        // detaches a place that is still in use.
        for (auto place = mounts_.rbegin(); place != mounts_.rend(); ++place)
            Shell("umount -l " + *place);
    }

    // An empty name gives the folder itself with its slash at the end, which the callers rely on
    // when they append to it.
    std::string Rescued(std::string_view name) const
    {
        return sandbox.ProgramPath("jbackup/Rescued/") + std::string(name);
    }
    std::string RescuedInState(std::string_view name) const
    {
        return sandbox.HomePath(".local/state/Jarv/Rescued/") + std::string(name);
    }

    /// Types the text at the start of the document whose window has that title, which is active.
    void TypeInto(std::string_view title, std::string_view text)
    {
        ASSERT_TRUE(WaitForTitle(title));
        Type(text);
        // The title must end in "]", which is cut off and put back behind the star: "a.c]" becomes
        // "a.c*]". Waiting for the star makes sure that the document has the text before the test
        // goes on.
        ASSERT_TRUE(WaitForTitle(std::string(title.substr(0, title.size() - 1)) + "*]"));
    }

    void TypeIntoNewDocument(std::string_view text)
    {
        Press("alt+f n");
        TypeInto("untitled.txt]", text);
    }

    // Without a status given, the one expected is the shell's for a death by that signal: 143 for
    // SIGTERM, which is 15, and 129 for SIGHUP, which is 1.
    void EndBy(Process& editor, int signal, int status = -1)
    {
        kill(editor.Id(), signal);
        ASSERT_TRUE(WaitUntil([&] { return editor.ExitStatus().has_value(); }));
        EXPECT_EQ(editor.ExitStatus(), status < 0 ? 128 + signal : status);
    }

    /// The start's box, over a frame that shows no document.
    [[nodiscard]] bool BoxIsUp()
    {
        return WaitUntil([&] {
            return Shell("xdotool search --onlyvisible --name '^Jarv for Windows$' | wc -l") == "2\n";
        });
    }

    /// Mounts as the superuser may; a test that cannot skips.
    [[nodiscard]] bool Mount(const std::string& options, const std::string& source, const std::string& place)
    {
        if (Shell("mount " + options + " " + source + " " + place + " 2>/dev/null && echo mounted") !=
            "mounted\n")
            return false;
        // Kept only after a mount that worked, so that TearDown unmounts nothing else.
        mounts_.push_back(place);
        return true;
    }

private:
    std::vector<std::string> mounts_;
};

TEST_F(Rescue, ASecondRescueKeepsTheFirstAndTheListStaysUntilTheUserHasSeenIt)
{
    // The timed backup comes after every second, and never writes over a rescued copy.
    const std::string options = sandbox.ProgramPath("Jarv.INI");
    // The first 17 characters are "[Editor Options]" and its line end. They are cut from the old
    // content so that the section's heading does not come twice.
    sandbox.Write(options, "[Editor Options]\nBackupInterval=0\n" + sandbox.Read(options).substr(17));
    const std::string file = sandbox.Write("a.c", "one\n");
    {
        Process editor(Jarv({"a.c"}));
        TypeInto("a.c]", "1 ");
        TypeIntoNewDocument("u1");
        EndBy(editor, SIGTERM);
    }
    // A document that was never saved has no path to name, so its row is the bare name.
    const std::string list = "a.c  (" + file + ")\nuntitled.txt\n";
    EXPECT_EQ(sandbox.Read(Rescued("Rescued.txt")), list);

    {
        // A logout while the box is up.
        Process next(Jarv());
        ASSERT_TRUE(BoxIsUp());
        EndBy(next, SIGHUP);
    }
    EXPECT_EQ(sandbox.Read(Rescued("Rescued.txt")), list);

    Process next(Jarv());
    ASSERT_TRUE(BoxIsUp());
    Press("Return");
    EXPECT_TRUE(WaitForFile(Rescued("Rescued.txt"), "<missing>"));
    // The rescued copy, open beside its original; both are changed.
    for (const std::string& name : {Rescued("a.c"), file}) {
        Process handOver(Jarv({name}));
        EXPECT_TRUE(WaitForExit(handOver));
    }
    // Two documents are called a.c now, so the whole path is needed to tell which one is active.
    TypeInto(file + "]", "2 ");
    EXPECT_TRUE(WaitForFile(sandbox.ProgramPath("jbackup/a.c"), "2 one\n"));
    TypeIntoNewDocument("u2");
    EndBy(next, SIGTERM);

    EXPECT_EQ(sandbox.Read(Rescued("a.c")), "1 one\n");
    EXPECT_EQ(sandbox.Read(Rescued("untitled.txt")), "u1\n");
    // The names of the first rescue are taken, so the second adds ".2" to its own. The list below
    // names just the second rescue's copies, as the user has seen the first list already.
    EXPECT_EQ(sandbox.Read(Rescued("a.c.2")), "2 one\n");
    EXPECT_EQ(sandbox.Read(Rescued("untitled.txt.2")), "u2\n");
    EXPECT_EQ(sandbox.Read(Rescued("Rescued.txt")), "a.c.2  (" + file + ")\nuntitled.txt.2\n");
}

TEST_F(Rescue, ADocumentNamedAsWhatTheFolderKeepsForItselfOrUnfitForALineIsRescuedUnderANameOfItsOwn)
{
    // An é is two bytes in UTF-8, so the name has 250 bytes. The rescued name is cut to 246, which
    // is 123 whole letters.
    std::string accents;
    for (int letter = 0; letter < 125; ++letter)
        accents += "\u00e9";
    const struct {
        const char* name;
        std::string document;
        std::string rescued;
        std::string listed;
    } cases[] = {
        {"the list's", "Rescued.txt", "Rescued.txt.2", "Rescued.txt.2"},
        {"a draft's, which a start removes", ".Rescue-1.part", ".Rescue-1.part.2", ".Rescue-1.part.2"},
        {"with a line end", "a\nb.c", "a\nb.c", "a?b.c"},
        {"too long for a number, cut short inside no character", accents, accents.substr(0, 246),
         accents.substr(0, 246)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string file = sandbox.Write(row.document, "text\n");
        {
            Process editor(Jarv({row.document}));
            // The last two bytes are enough to know the title by. They leave out the line end
            // inside "a\nb.c", and for the accents they are one whole letter.
            TypeInto(row.document.substr(row.document.size() - 2) + "]", "x");
            EndBy(editor, SIGTERM);
        }
        std::string path = file;
        // The list has one row for a document, so a line end inside a path is shown as a question
        // mark.
        std::ranges::replace(path, '\n', '?');
        EXPECT_EQ(sandbox.Read(Rescued("Rescued.txt")), row.listed + "  (" + path + ")\n");

        Process next(Jarv());
        ASSERT_TRUE(BoxIsUp());
        Press("Return");
        EXPECT_TRUE(WaitForFile(Rescued("Rescued.txt"), "<missing>"));
        EXPECT_EQ(sandbox.Read(Rescued(row.rescued)), "xtext\n");
        // The star alone skips names that begin with a dot, such as the draft's. The second
        // pattern takes those, but not "." and "..".
        Shell("rm -rf " + Rescued("") + "* " + Rescued("") + ".[!.]*");
    }
}

TEST_F(Rescue, WhereTheBackupFolderCannotBeWrittenTheRescueGoesWhereTheNextStartLooks)
{
    const std::string program = sandbox.ProgramPath("");
    // beforeStart prepares what the editor finds when it starts, and afterStart changes the folder
    // behind its back while it holds unsaved text. inState tells which of the two places must have
    // the copy.
    const struct {
        const char* name;
        std::function<bool()> beforeStart;
        std::string afterStart;
        bool inState;
    } cases[] = {
        {"removed", [] { return true; }, "rm -r jbackup", false},
        {"removed and made again", [] { return true; }, "rm -r jbackup && mkdir jbackup", false},
        {"renamed", [] { return true; }, "mv jbackup jbackup.old", false},
        {"replaced by a file", [] { return true; }, "rm -r jbackup && echo > jbackup", true},
        {"another user's",
         [&] { return Shell("cd " + program + " && chown -R nobody jbackup && echo ok") == "ok\n"; }, "",
         true},
        {"in a program folder that may not be written",
         [&] { return Mount("--bind -o ro", program, program); }, "", true},
    };
    const std::string file = sandbox.Write("notes.txt", "text\n");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Shell("cd " + program + " && rm -rf jbackup jbackup.old && mkdir jbackup");
        Shell("rm -rf " + sandbox.HomePath(".local/state"));
        if (!row.beforeStart())
            GTEST_SKIP() << "cannot make the program folder read-only here";
        Process editor(Jarv({"notes.txt"}));
        TypeInto("notes.txt]", "x");
        // A row without a command runs true, because the shell would reject a line that ends in
        // "&&".
        Shell("cd " + program + " && " + (row.afterStart.empty() ? "true" : row.afterStart));
        EndBy(editor, SIGTERM);

        const std::string rescued = row.inState ? RescuedInState("") : Rescued("");
        EXPECT_EQ(sandbox.Read(rescued + "notes.txt"), "xtext\n");
        EXPECT_EQ(sandbox.Read(rescued + "Rescued.txt"), "notes.txt  (" + file + ")\n");
        // Nobody but the owner may enter the folder, as it holds the user's unsaved text.
        EXPECT_EQ(Shell("stat -c %a " + rescued), "700\n");
        // In the renamed case the rescue must make a new jbackup, where the next start looks, and
        // not follow the old folder to its new name.
        EXPECT_EQ(sandbox.Read(sandbox.ProgramPath("jbackup.old/Rescued/notes.txt")), "<missing>");

        // Ends the read-only mount before the next start, which has to delete the list. The mount
        // table shows the place without a slash at its end, so the last character is cut off for
        // the search.
        Shell("mount | grep -q ' " + program.substr(0, program.size() - 1) + " ' && umount -l " + program);
        Process next(Jarv());
        ASSERT_TRUE(BoxIsUp());
        Press("Return");
        EXPECT_TRUE(WaitForFile(rescued + "Rescued.txt", "<missing>"));
    }
}

TEST_F(Rescue, WithNoDescriptorLeftTheRescueStillWritesEveryDocument)
{
    const std::string file = sandbox.Write("notes.txt", "text\n");
    Process editor(Jarv({"notes.txt"}));
    TypeInto("notes.txt]", "x");
    TypeIntoNewDocument("u");
    // Below the lowest number that is free, no descriptor can be had.
    const std::string open = Shell("ls /proc/" + std::to_string(editor.Id()) + "/fd | sort -n");
    // Walks the sorted numbers for as long as they match the count. With 0, 1, 2, 3 and 5 open,
    // the count goes up to 4, meets 5 and stays at 4.
    int lowestFree = 0;
    for (std::size_t at = 0; at < open.size() && std::stoi(open.substr(at)) == lowestFree;
         at = open.find('\n', at) + 1)
        ++lowestFree;
    // The limit is one more than the highest number that may be given out. With 4, only 0 to 3 are
    // allowed and all are in use, so any new open fails, while descriptors already open above the
    // limit stay open.
    ASSERT_EQ(Shell("prlimit --pid " + std::to_string(editor.Id()) +
                    " --nofile=" + std::to_string(lowestFree) + " && echo limited"),
              "limited\n");
    EndBy(editor, SIGTERM);

    EXPECT_EQ(sandbox.Read(Rescued("notes.txt")), "xtext\n");
    EXPECT_EQ(sandbox.Read(Rescued("untitled.txt")), "u\n");
    EXPECT_EQ(sandbox.Read(Rescued("Rescued.txt")), "notes.txt  (" + file + ")\nuntitled.txt\n");
}

TEST_F(Rescue, UnderALimitOfFileSizeTheRescueWritesWhatFitsAndSaysWhatDidNot)
{
    const std::string small = sandbox.Write("small.txt", "small\n");
    std::string text;
    for (int line = 0; line < 2000; ++line)
        text += "line " + std::to_string(line) + "\n";
    const std::string big = sandbox.Write("big.txt", text);
    {
        // A first start writes files of its own, and a later one has none to write before the limit comes.
        Process first(Jarv());
        ASSERT_TRUE(WaitForTitle("Jarv for Windows"));
        EndBy(first, SIGTERM);
    }
    Process editor(Jarv({"big.txt", "small.txt"}));
    TypeInto("small.txt]", "s ");
    Press("F6");
    TypeInto("big.txt]", "b ");
    // The limit is the size of the file as first written. With "b " typed in front, the text is
    // two bytes over it, while the small document fits easily.
    ASSERT_EQ(Shell("prlimit --pid " + std::to_string(editor.Id()) +
                    " --fsize=" + std::to_string(text.size()) + " && echo limited"),
              "limited\n");
    EndBy(editor, SIGTERM);

    EXPECT_EQ(sandbox.Read(Rescued("small.txt")), "s small\n");
    EXPECT_EQ(sandbox.Read(Rescued("Rescued.txt")),
              "big.txt  (" + big + ")  was not rescued: File too large\nsmall.txt  (" + small + ")\n");
}

TEST_F(Rescue, WithRoomForSomeDocumentsAndNobodyReadingItsErrorsTheRescueWritesWhatFitsAndSaysWhatDidNot)
{
    const std::string backups = sandbox.ProgramPath("jbackup");
    const std::string state = sandbox.HomePath(".local/state/Jarv");
    // Both folders must exist before the mounts, as a file system can be mounted only on a folder
    // that is there.
    Shell("mkdir -p " + state + " " + backups);
    if (!Mount("-t tmpfs -o size=16k", "tmpfs", backups))
        GTEST_SKIP() << "cannot mount here";
    const std::string small = sandbox.Write("small.txt", "small\n");
    // 2000 lines of 6 fixed characters and 6890 digits in all make 18890 bytes, more than the
    // 16384 of the mounted folder. The small document still finds room there.
    std::string text;
    for (int line = 0; line < 2000; ++line)
        text += "line " + std::to_string(line) + "\n";
    const std::string big = sandbox.Write("big.txt", text);
    const struct {
        const char* name;
        bool stateFull;
    } cases[] = {{"the state folder has room", false}, {"the state folder is full too", true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.stateFull && !Mount("-t tmpfs -o size=16k", "tmpfs", state))
            GTEST_SKIP() << "cannot mount here";
        {
            // Its standard error is a pipe whose reader has gone; the toolkit says there that the display is
            // lost, and the rescue that a document does not fit.
            Process editor({"bash", "-c", "exec 2> >(exit); sleep 0.2; exec \"$0\" big.txt small.txt",
                            sandbox.ProgramPath("Jarv")});
            TypeInto("small.txt]", "s ");
            Press("F6");
            TypeInto("big.txt]", "b ");
            LoseDisplay();
            ASSERT_TRUE(WaitUntil([&] { return editor.ExitStatus().has_value(); }));
            // A write to the broken pipe raises SIGPIPE, whose default is to end the process. The
            // status of 1 shows that the editor got to its own exit.
            EXPECT_EQ(editor.ExitStatus(), 1);
        }
        // The display is gone after LoseDisplay, so the fixture is set up again for what follows.
        SetUp();
        EXPECT_EQ(sandbox.Read(Rescued("small.txt")), "s small\n");
        if (row.stateFull) {
            EXPECT_EQ(sandbox.Read(Rescued("Rescued.txt")),
                      "big.txt  (" + big + ")  was not rescued: No space left on device\nsmall.txt  (" +
                          small + ")\n");
        } else {
            // Compared inside EXPECT_TRUE so that a failure does not print two texts of some 18
            // KB.
            EXPECT_TRUE(sandbox.Read(RescuedInState("big.txt")) == "b " + text);
            EXPECT_EQ(sandbox.Read(Rescued("Rescued.txt")), "small.txt  (" + small + ")\n");
            // A copy that went to the other folder is listed there, so each list names the files
            // that lie beside it.
            EXPECT_EQ(sandbox.Read(RescuedInState("Rescued.txt")), "big.txt  (" + big + ")\n");
        }
        Shell("rm -rf " + Rescued("*") + " " + RescuedInState(""));
    }
}

TEST_F(Rescue, APipeOrALinkPlantedWhereTheRescueWritesNeitherStopsNorMisleadsIt)
{
    const std::string file = sandbox.Write("notes.txt", "text\n");
    const std::string outside = sandbox.Write("outside.txt", "not Jarv's\n");
    const struct {
        const char* name;
        std::string planted;
        std::string listed;
    } cases[] = {
        {"a pipe at the list", "mkfifo Rescued.txt", ""},
        {"a link at the list", "ln -s " + outside + " Rescued.txt", ""},
        {"a pipe at the name of the document", "mkfifo notes.txt", "notes.txt.2"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Process editor(Jarv({"notes.txt"}));
        TypeInto("notes.txt]", "x");
        // Planted after the start and before the signal, so that the rescue is the first to come
        // upon it. Opening a pipe to write waits for a reader, and here there is none.
        Shell("cd " + Rescued("") + " && " + row.planted);
        EndBy(editor, SIGTERM);

        // A list that is not Jarv's own is not written; another names the file by its path.
        const std::string name = row.listed.empty() ? "notes.txt" : row.listed;
        // A planted list leaves the document's own name free. A planted notes.txt takes it, and
        // the copy becomes notes.txt.2.
        EXPECT_EQ(sandbox.Read(Rescued(name)), "xtext\n");
        if (row.listed.empty()) {
            // This list lies in the state folder while the copy lies in jbackup, so the row gives
            // the copy's whole path.
            EXPECT_EQ(sandbox.Read(RescuedInState("Rescued.txt")), Rescued(name) + "  (" + file + ")\n");
        } else {
            EXPECT_EQ(sandbox.Read(Rescued("Rescued.txt")), name + "  (" + file + ")\n");
        }
        // Writing through the planted link would have changed this file.
        EXPECT_EQ(sandbox.Read(outside), "not Jarv's\n");

        Process next(Jarv());
        ASSERT_TRUE(BoxIsUp());
        Press("Return");
        EXPECT_TRUE(WaitForFile(row.listed.empty() ? RescuedInState("Rescued.txt") : Rescued("Rescued.txt"),
                                "<missing>"));
        Shell("rm -rf " + Rescued("") + "* " + Rescued("") + ".[!.]* " + RescuedInState(""));
    }
}

} // namespace
} // namespace jarv::test
