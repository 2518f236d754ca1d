/*
 * Runs the file commands inside the test process, with a scripted user who answers the dialogs and
 * message boxes. An expectation is set before the command that brings up its dialog, and the order
 * of expectations follows the order of the questions. The tests then compare the files in the
 * sandbox with the document, window titles and status line. Most care goes to the cases where
 * saving could lose text: documents cut short at loading, files changed by others, and names that
 * lead to the same file.
 */
#include "kit/system/FileSystem.h"
#include "support/EditorTest.h"
#include "text/services/Options.h"
#include "text/store/Document.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace jarv {
namespace {

using FileCommands = test::EditorTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST_F(FileCommands, ANewDocumentIsNamedAtItsFirstSave)
{
    Start();
    user.Press("Ctrl+N");
    user.Type("text");
    // An empty choice stands for a dialog that is cancelled, so the document stays untitled and
    // modified.
    user.ExpectFileDialog("Save As File", {});
    user.Press("Ctrl+S");
    EXPECT_EQ(ActiveTitle(), "untitled.txt*");

    user.ExpectFileDialog("Save As File", {"My File.c"});
    user.Press("Ctrl+S");
    // The last line gets an LF in the file although none was typed.
    EXPECT_EQ(sandbox.Read("My File.c"), "text\n");
    EXPECT_EQ(ActiveTitle(), sandbox.Path("My File.c"));
    EXPECT_EQ(StatusLine(), "Write successful.");
}

TEST_F(FileCommands, OpensSeveralFilesReadOnly)
{
    const std::string first = sandbox.Write("a b.c", "text\n");
    const std::string second = sandbox.Write("c.c", "text\n");
    Start();
    // The last argument asks for the files to be opened read only, which the (RO) in both titles
    // confirms.
    user.ExpectFileDialog("Open File", {"a b.c", "c.c"}, true);
    user.Press("Ctrl+O");
    EXPECT_THAT(WindowTitles(), ElementsAre(first + " (RO)", second + " (RO)"));
    EXPECT_FALSE(Run(CommandId::FileSave));
    EXPECT_THAT(StatusLine(), HasSubstr("marked as 'Read Only'"));
}

TEST_F(FileCommands, OnlySaveAsWritesADocumentThatWasCutShort)
{
    // A line of 1500 characters is more than the editor takes, so what it holds is less than the
    // file.
    const std::string original = std::string(1500, 'x') + "\n";
    user.ExpectMessageBox("too long");
    Open("long.txt", original);
    user.Type("y");

    // Each of these commands must refuse with a message. Writing would replace the whole line with
    // the shortened one.
    for (const CommandId command :
         {CommandId::FileSave, CommandId::FileSaveAll, CommandId::FileSaveAllNamed}) {
        user.ExpectMessageBox("'long.txt' was truncated");
        Run(command);
    }
    // Touch normally writes a modified document too, but here it must leave the file as it was.
    Run(CommandId::FileTouch);
    EXPECT_EQ(sandbox.Read("long.txt"), original);

    user.ExpectFileDialog("Save As File", {"wrapped.txt"});
    EXPECT_TRUE(Run(CommandId::FileSaveAs));
    // Under a new name nothing is lost, so the shortened text may be written.
    EXPECT_EQ(sandbox.Read("wrapped.txt"), DocumentText());
}

TEST_F(FileCommands, SaveAsOverTheFileOfACutShortDocumentSaysWhatIsLost)
{
    // Loading stops at the Ctrl-Z byte, 1A, so " dropped" never reaches the document. The byte
    // itself is kept and written back.
    const std::string original = "kept\x1A dropped\n";
    Open("ended.txt", original);
    user.Type("y");
    const std::string question = "'ended.txt' was truncated during the load process.\nReplacing it loses";

    // The file is chosen in the dialog, but the No to the question that follows turns the choice
    // down.
    user.ExpectRefusedFileChoice("Save As File", "ended.txt");
    user.ExpectMessageBox(question, Answer::No);
    EXPECT_FALSE(Run(CommandId::FileSaveAs));
    EXPECT_EQ(sandbox.Read("ended.txt"), original);

    user.ExpectFileDialog("Save As File", {"ended.txt"});
    user.ExpectMessageBox(question, Answer::Yes);
    EXPECT_TRUE(Run(CommandId::FileSaveAs));
    EXPECT_EQ(sandbox.Read("ended.txt"), "ykept\x1A\n");
}

// A hard link gives the file a second name, and a rename takes the first name away. In both cases
// comparing paths would miss that the chosen file is the document's own, and only the plain
// question about replacing would be asked.
TEST_F(FileCommands, SaveAsOntoAnotherNameOfItsFileAsksAsForTheFileItself)
{
    namespace fs = std::filesystem;
    // What follows the Ctrl-Z is only on disk, so saving over it would destroy the sole copy.
    const std::string cutShort = "before\n\x1A\nafter the ctrl-z: this must not be lost\n";
    struct Case {
        const char* name;
        const char* other;
        void (*lead)(const char* name, const char* other);
        std::string_view text;
        // Empty when nobody else changes the file. Otherwise this is written to it after loading,
        // to stand for another program's change.
        std::string_view theirs;
        std::string_view question;
    };
    // The names are relative, so the working directory has to be the sandbox.
    const auto link = [](const char* name, const char* other) { fs::create_hard_link(name, other); };
    const auto move = [](const char* name, const char* other) { fs::rename(name, other); };
    const Case cases[] = {
        {"a.c", "b.c", link, cutShort, "", "The file 'a.c' was truncated during the load process."},
        {"c.c", "d.c", move, cutShort, "", "The file 'c.c' was truncated during the load process."},
        {"e.c", "f.c", link, "mine\n", "theirs\n", "f.c' has been changed by another \napplication."},
        {"g.c", "h.c", move, "mine\n", "theirs\n", "h.c' has been changed by another \napplication."},
    };
    for (const auto& [name, other, lead, text, theirs, question] : cases) {
        Open(name, text);
        lead(name, other);
        if (!theirs.empty())
            sandbox.Write(other, theirs);
        // Read after the link or move and the foreign change, so that it holds exactly what a
        // refused save must leave.
        const std::string onDisk = sandbox.Read(other);
        user.Type("y");

        user.ExpectRefusedFileChoice("Save As File", other);
        user.ExpectMessageBox(question, Answer::No);
        EXPECT_FALSE(Run(CommandId::FileSaveAs)) << other;
        EXPECT_EQ(sandbox.Read(other), onDisk);
    }
}

TEST_F(FileCommands, SaveAsAsksBeforeItReplacesAFile)
{
    sandbox.Write("other.c", "other\n");
    Open("a.c", "mine\n");
    user.ExpectRefusedFileChoice("Save As File", "other.c");
    // The file belongs to no open document, so the plain question is enough.
    user.ExpectMessageBox("other.c already exists.\nDo you want to replace it?", Answer::No);
    Run(CommandId::FileSaveAs);
    EXPECT_EQ(sandbox.Read("other.c"), "other\n");
}

TEST_F(FileCommands, FileDialogsKeepANameThatIsNotUtf8)
{
    // FF and FE never occur in UTF-8, so a dialog that converts names to text and back would lose
    // them.
    const std::string name = "bad\xFF\xFE.c";
    const std::string path = Open(name, "old\n");
    user.Type("x");
    user.ExpectFileDialog("Save As File", {name});
    user.ExpectMessageBox(" already exists.", Answer::Yes);
    EXPECT_TRUE(Run(CommandId::FileSaveAs));
    EXPECT_EQ(sandbox.Read(name), "xold\n");
    // This is the name that would result if the two bytes were taken for Latin-1 characters and
    // written as UTF-8.
    EXPECT_EQ(sandbox.Read("bad\xC3\xBF\xC3\xBE.c"), "<missing>");

    user.Type("y");
    // An ordinary save after Save As must still use the exact bytes of the name.
    Run(CommandId::FileSave);
    EXPECT_EQ(sandbox.Read(name), "xyold\n");
    EXPECT_EQ(ActiveTitle(), path);

    user.Press("Ctrl+N");
    user.Type("new");
    user.ExpectRefusedFileChoice("Save As File", name);
    user.ExpectMessageBox(" already exists.", Answer::No);
    Run(CommandId::FileSaveAs);
    EXPECT_EQ(sandbox.Read("bad\xC3\xBF\xC3\xBE.c"), "<missing>");

    const std::string other = sandbox.Write("other\xFF.c", "other\n");
    user.ExpectFileDialog("Open File", {"other\xFF.c"});
    Run(CommandId::FileOpen);
    EXPECT_EQ(ActiveTitle(), other);
    EXPECT_EQ(DocumentText(), "other\n");
}

TEST_F(FileCommands, FileDialogsSayWhenTheyCannotShowTheFolder)
{
    const std::string folder = sandbox.Path("folder \xFF");
    Open("folder \xFF/a.c", "text\n");
    // The folder's name is not UTF-8, so the dialog falls back to its parent and says so.
    user.ExpectMessageBox("can not show the folder '" + folder + "'.\nIt starts in '" +
                          folder.substr(0, folder.rfind('/')) + "' instead.");
    user.ExpectFileDialog("Save As File", {"b.c"});
    EXPECT_TRUE(Run(CommandId::FileSaveAs));
    // The parent is the sandbox itself, so b.c lands there and not beside a.c.
    EXPECT_EQ(sandbox.Read("b.c"), "text\n");
}

TEST_F(FileCommands, SaveBringsBackAFileThatIsGoneButSaveAllDoesNot)
{
    // The document is unmodified and its file is removed, so the editor holds the last copy of the
    // text.
    ASSERT_TRUE(RemoveFile(Open("a.c", "the only copy\n")));
    Run(CommandId::FileSaveAll);
    EXPECT_FALSE(FileExists("a.c"));
    EXPECT_TRUE(Run(CommandId::FileSave));
    EXPECT_EQ(sandbox.Read("a.c"), "the only copy\n");
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(FileCommands, AskBeforeTheyWriteOverAChangeOnDisk)
{
    using enum CommandId;
    const std::string path = Open("a.c", "mine\n");
    user.Type("x");
    sandbox.Write("a.c", "theirs\n");
    // All six commands run on the same modified document, and each is answered No. The file, the
    // title and the asterisk must therefore be unchanged for the next one.
    for (const CommandId command :
         {FileSave, FileSaveAll, FileSaveAllNamed, FileTouch, FileClose, FileExit}) {
        // Close and exit first ask whether to save. Only the Yes leads on to the question about
        // the changed file.
        if (command == FileClose || command == FileExit)
            user.ExpectMessageBox("Do you wish to save the changes?", Answer::Yes);
        user.ExpectMessageBox("'" + path + "' has been changed by another", Answer::No);
        Run(command);
        user.Settle();
        EXPECT_EQ(sandbox.Read("a.c"), "theirs\n") << CommandName(command);
        EXPECT_THAT(WindowTitles(), ElementsAre(path + "*"));
        // A save that the user declined must not be reported as a failed write.
        EXPECT_THAT(StatusLine(), Not(HasSubstr("unable to write")));
    }
    user.ExpectRefusedFileChoice("Save As File", "a.c");
    user.ExpectMessageBox("has been changed by another", Answer::No);
    Run(FileSaveAs);
    EXPECT_EQ(sandbox.Read("a.c"), "theirs\n");

    user.ExpectMessageBox("has been changed by another", Answer::Yes);
    EXPECT_TRUE(Run(FileSave));
    // After the Yes the other program's text is replaced whole, not merged.
    EXPECT_EQ(sandbox.Read("a.c"), "xmine\n");
    EXPECT_EQ(StatusLine(), "Write successful.");
}

TEST_F(FileCommands, SaveAllNamedPassesOverUntitledDocuments)
{
    const std::string path = Open("a.c", "text\n");
    user.Type("x");
    user.Press("Ctrl+N");
    user.Type("y");
    Run(CommandId::FileSaveAllNamed);
    EXPECT_EQ(sandbox.Read("a.c"), "xtext\n");
    // The named document has lost its asterisk, while the untitled one keeps it and no dialog has
    // asked for a name.
    EXPECT_THAT(WindowTitles(), ElementsAre(path, "untitled.txt*"));
}

TEST_F(FileCommands, ReloadAsksBeforeItDropsChanges)
{
    Open("a.c", "text\n");
    user.Type("x");
    // No comes first, because the Yes drops the x that the first round needs to find in place.
    for (const auto& [answer, text] : {std::pair{Answer::No, "xtext\n"}, {Answer::Yes, "text\n"}}) {
        user.ExpectMessageBox("Are you sure you want to reload", answer);
        Run(CommandId::FileReloadCurrent);
        EXPECT_EQ(DocumentText(), text);
    }
}

TEST_F(FileCommands, InsertsAFileAsOneChange)
{
    sandbox.Write("part.c", "b\nc\n");
    Open("a.c", "a\nd\n");
    // The caret goes to the second line, so the inserted lines come between a and d.
    user.Press("Down");
    user.ExpectFileDialog("Open File", {"part.c"});
    Run(CommandId::FileInsertAtCursor);
    EXPECT_EQ(DocumentText(), "a\nb\nc\nd\n");
    // A single undo takes out both lines.
    Run(CommandId::Undo);
    EXPECT_EQ(DocumentText(), "a\nd\n");
}

TEST_F(FileCommands, ReportWhatTheyDidOrWhyNot)
{
    using enum CommandId;
    // The reports are checked in the order given, and a command may depend on the state that the
    // one before it has left.
    const auto expectReports = [&](std::initializer_list<std::pair<CommandId, std::string>> cases) {
        for (const auto& [command, report] : cases) {
            Run(command);
            EXPECT_EQ(StatusLine(), report) << CommandName(command);
        }
    };
    // No document is open yet, so commands that need one can only say so.
    expectReports({
        {FileSave, "Action can only be performed on an active document!"},
        {FileName, "No file currently loaded!"},
        {FilePrintAll, "Not yet implemented!"},
        {FileReadOnlyModeToggle, "The system read/only mode state is now 'On '"},
        {FileReadOnlyModeToggle, "The system read/only mode state is now 'Off'"},
        {FileBackupReset, "The file auto backup feature is 'Off'"},
        {FileWriteOEMSet, "The 'Write file as OEM text' option is now 'On'"},
    });

    const std::string path = Open("a.c", "text\n");
    user.Type("x");
    // Read only is refused while the x is unsaved. Touch then writes the document, which is why
    // the toggle after it succeeds.
    expectReports({
        {FileName, path + "*"},
        {FileReadOnlySet, "The document can not be made read only as it has been changed!"},
        {FileTouch, "The '" + path + "' file has been touched."},
        {FileReadOnlyToggle, "The document is now marked as 'Read Only'"},
        {FileListAssociates, "No associated files where found!"},
    });
    EXPECT_EQ(sandbox.Read("a.c"), "xtext\n");
}

TEST_F(FileCommands, ListsOpenAndAssociatedFiles)
{
    // Files with the same name and another extension are associated. mainly.c only begins alike
    // and must not be listed, nor main.c itself.
    for (const char* name : {"main.o", "main.H", "mainly.c", "main.a"})
        sandbox.Write(name, "");
    const std::string source = Open("main.c", "");

    std::vector<std::string> shown;
    user.ExpectPopupMenu(sandbox.Path("main.H"), &shown);
    Run(CommandId::FileListAssociates);
    // Sorted without regard to case. By byte value main.H would come before main.a.
    EXPECT_THAT(shown, ElementsAre(sandbox.Path("main.a"), sandbox.Path("main.H"), sandbox.Path("main.o")));
    EXPECT_EQ(ActiveTitle(), sandbox.Path("main.H"));

    // The list of open documents numbers its entries, and main.c is still the first.
    user.ExpectPopupMenu("1 " + source);
    user.Press("Alt+D");
    EXPECT_EQ(ActiveTitle(), source);
}

} // namespace
} // namespace jarv
