/*
 * Runs the whole editor through its main window: opening and finding documents, leaving the
 * program, restoring a session, menus, window layout, reloading and backups. Tests act through
 * commands, keys and calls on the frame's window, then look at titles, menu items and files in the
 * sandbox. Restart begins a new session on the same folders, so whatever survives it has gone
 * through files. Message boxes are announced before the step that raises them, since that step
 * waits for the answer.
 */
#include "shell/frame/MainFrame.h"

#include "editor/view/MdiChildWindow.h"
#include "kit/system/FileSystem.h"
#include "resources/MenuHints.h"
#include "resources/Menus.h"
#include "support/EditorTest.h"
#include "support/Limits.h"
#include "text/services/Options.h"
#include "text/store/Document.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <unistd.h>

namespace jarv {
namespace {

using MainWindow = test::EditorTest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

TEST_F(MainWindow, OpeningAFileAgainGoesToItsWindowByAnyName)
{
    const std::string first = Open("a.c", "1\n2\n3\n");
    // A hard link and a symbolic link to it share nothing with the first name as text, so the
    // window can only be found by the identity of the file.
    std::filesystem::create_hard_link("a.c", "twin.c");
    std::filesystem::create_symlink("twin.c", "link.c");
    for (const char* name : {"./a.c", "twin.c", "link.c"}) {
        // This moves another window to the front, so that the return to the first can be seen. Its
        // name differs only in case and must remain a file of its own.
        Open("A.c", "");
        Frame().OpenDocument(name, 3);
        EXPECT_THAT(WindowTitles(), SizeIs(2)) << name;
        EXPECT_EQ(ActiveTitle(), first);
        // OpenDocument counts lines from one and the document from zero: 3 becomes 2.
        EXPECT_EQ(Doc().CurrentLineNumber(), 2);
    }
    // A file that does not exist yet has no identity on disk, so the second call has to recognise
    // it by name.
    for (int times = 0; times < 2; ++times)
        Frame().OpenDocument("new.c");
    // Moved away, the file is no longer the one that its document writes.
    std::filesystem::rename("a.c", "moved.c");
    Frame().OpenDocument("moved.c");
    EXPECT_THAT(WindowTitles(),
                ElementsAre(first, sandbox.Path("A.c"), sandbox.Path("new.c"), sandbox.Path("moved.c")));

    // With this option an open file gets another window instead of being looked up: four windows
    // become five.
    TheOptions->MultipleCopies = true;
    Frame().OpenDocument("a.c");
    EXPECT_THAT(WindowTitles(), SizeIs(5));
}

TEST_F(MainWindow, SaysWhyASecondStartCannotHandItsFilesOver)
{
    const std::string runtimeFolder = *GetEnvironment("XDG_RUNTIME_DIR");
    const std::optional<std::string> temporaryFolder = GetEnvironment("TMPDIR");
    // With no runtime folder the editor uses `jarv-` and the user's number under TMPDIR. Making
    // that folder beforehand lets the test choose its permissions.
    unsetenv("XDG_RUNTIME_DIR");
    SetEnvironment("TMPDIR", sandbox.Path("tmp"));
    const std::string folder = sandbox.Path("tmp/jarv-" + std::to_string(geteuid()));
    MakeDirectory(sandbox.Path("tmp"));
    MakeDirectory(folder);
    // Read access for the group is already enough for the folder not to count as private.
    std::filesystem::permissions(folder, std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::add);

    Start();
    EXPECT_EQ(StatusLine(),
              "The folder '" + folder +
                  "' is not private to you, so a second start cannot hand its files to this editor.");
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    Restart();
    EXPECT_THAT(StatusLine(), testing::Not(testing::HasSubstr("private")));
    // The environment belongs to the whole test program, so the values are put back by hand.
    // TMPDIR may have been unset to begin with.
    SetEnvironment("XDG_RUNTIME_DIR", runtimeFolder);
    if (temporaryFolder)
        SetEnvironment("TMPDIR", *temporaryFolder);
    else
        unsetenv("TMPDIR");
}

TEST_F(MainWindow, ExitAsksAboutEveryChangedDocumentHoweverMany)
{
    for (int n = 0; n < 60; ++n) {
        Open(std::to_string(n) + ".txt", "old\n");
        // Only 0, 58 and 59 are changed, so the 57 documents between them must raise no question.
        if (n == 0 || n >= 58)
            user.Type("x");
    }
    // The active document, opened last, is asked about first, and Cancel there ends the exit with
    // no window closed.
    user.ExpectMessageBox("59.txt' has been changed", Answer::Cancel);
    Exit();
    ASSERT_FALSE(HasExited());
    EXPECT_THAT(WindowTitles(), SizeIs(60));

    user.ExpectMessageBox("59.txt' has been changed", Answer::No);
    // The slash keeps this from matching `50.txt`, which also ends in `0.txt`.
    user.ExpectMessageBox("/0.txt' has been changed", Answer::Yes);
    user.ExpectMessageBox("58.txt' has been changed", Answer::Yes);
    Exit();
    EXPECT_TRUE(HasExited());
    EXPECT_EQ(sandbox.Read("0.txt"), "xold\n");
    EXPECT_EQ(sandbox.Read("58.txt"), "xold\n");
    EXPECT_EQ(sandbox.Read("59.txt"), "old\n");
}

TEST_F(MainWindow, ASaveThatFailsStopsTheExit)
{
    Open("gone/a.c", "text\n");
    user.Type("x");
    // With its folder gone the document cannot be written, although the user agrees to save it.
    std::filesystem::remove_all(sandbox.Path("gone"));
    user.ExpectMessageBox("has been changed", Answer::Yes);
    user.ExpectMessageBox("unable to write to the file 'a.c'");
    Exit();
    ASSERT_FALSE(HasExited());
    // The failed save counts like Cancel: the window stays open and the typed text is kept.
    EXPECT_EQ(DocumentText(), "xtext\n");
}

TEST_F(MainWindow, TheNextStartRestoresFilesLinesAndSize)
{
    const std::string first = Open("a b.c", "1\n2\n");
    const std::string second = Open("c.c", "1\n2\n3\n");
    user.Press("Down Down");
    const Rect bounds{30, 40, 630, 540};
    Frame().Window().SetBounds(bounds);
    user.Settle();

    Restart();
    EXPECT_THAT(WindowTitles(), ElementsAre(first, second));
    EXPECT_EQ(Doc().CurrentLineNumber(), 2);
    EXPECT_EQ(Frame().Window().Bounds(), bounds);

    // An empty session is remembered too; the next start must not bring back the files of the one
    // before.
    Run(CommandId::WindowCloseAll);
    Restart();
    EXPECT_THAT(WindowTitles(), IsEmpty());
}

TEST_F(MainWindow, TheNextStartOffersTheTextOfAFirstSaveThatWasCutShort)
{
    const std::string line = "a line that is nowhere else\n";
    std::string text;
    // The loop ends at 74,899 lines of 28 bytes, just over 2 MiB. The save is killed after 1,000
    // of them, 28,000 bytes, so the rescued part ends on a whole line.
    while (text.size() < 2 << 20)
        text += line;
    const std::string written = text.substr(0, 1000 * line.size());
    const std::string path = sandbox.Path("lost.c");
    ASSERT_TRUE(test::SaveKilledAtSize(path, text, written.size(), test::KillWhile::Drafting, Whose::Users));

    user.ExpectMessageBox("lost.c' was cut short before the file held the text", Answer::Yes);
    Start();
    // The star marks the document as changed: the rescued text is offered but not yet saved under
    // its name.
    EXPECT_THAT(WindowTitles(), ElementsAre(path + '*'));
    // Comparing inside EXPECT_TRUE keeps the long texts out of a failure message.
    EXPECT_TRUE(DocumentText() == written);
    // Neither the target nor the interrupted draft remains in the folder once the text has been
    // taken over.
    EXPECT_THAT(ListFiles("."), IsEmpty());
}

TEST_F(MainWindow, TheEndOfASessionAsksAboutChangesAndKeepsTheFilesForTheNextStart)
{
    const std::string path = sandbox.Write("dropped file.c", "text\n");
    Frame().Window().OnDropFiles({path});
    user.Settle();
    user.Type("x");

    user.ExpectMessageBox("has been changed", Answer::Cancel);
    // Cancel must reach the desktop as a refusal to end the session.
    EXPECT_FALSE(Frame().Window().OnQueryEndSession());
    user.ExpectMessageBox("has been changed", Answer::Yes);
    EXPECT_TRUE(Frame().Window().OnQueryEndSession());

    // The program may be ended at any moment from here on.
    EXPECT_EQ(sandbox.Read(path), "xtext\n");
    // The list of open files has to be written while the question is answered, since no regular
    // exit may follow.
    EXPECT_THAT(sandbox.Read(sandbox.ProgramPath("Jarv.INI")), testing::HasSubstr("=" + path + " 1"));
}

TEST_F(MainWindow, TheLastTwoClosedFilesStayInTheFileMenu)
{
    // Closing `d.c` twice must not fill both places, so `b&c.c` stays and only `a.c` drops out.
    // The ampersand checks that a name is not taken for a menu shortcut.
    for (const char* name : {"a.c", "b&c.c", "d.c", "d.c"}) {
        Open(name, "");
        Run(CommandId::FileClose);
    }
    Restart();
    const auto items = MenuItems(MenuName::File);
    // Skips the fixed items at the top of the menu; the reopened files come between two
    // separators, the latest first.
    EXPECT_THAT(std::vector(items.begin() + 9, items.end()),
                ElementsAre("-", sandbox.Path("d.c"), sandbox.Path("b&c.c"), "-", "Exit"));

    Run(CommandId::FileReload2);
    // There is no ninth entry, so this command must do nothing.
    Run(CommandId::FileReload9);
    EXPECT_THAT(WindowTitles(), ElementsAre(sandbox.Path("b&c.c")));
}

TEST_F(MainWindow, EveryCommandHasAHandlerAndEveryMenuItemACommandAndAHint)
{
    using enum CommandId;
    const CommandTable& table = static_cast<MainFrame&>(Frame()).Commands();
    // A new named command means changing this number as well.
    ASSERT_THAT(NamedCommands(), SizeIs(355));
    for (const NamedCommand& command : NamedCommands())
        EXPECT_TRUE(table.Find(command.id)) << command.name;
    EXPECT_TRUE(table.Find(MarkCUAStart) && table.Find(MarkCUAEnd));

    std::vector<MenuItem> items = PaneMenuResource();
    for (const MenuResource& menu : MenuBarResource())
        items.insert(items.end(), menu.items.begin(), menu.items.end());
    // Entries without text have no command to check. They must go before the next step, which adds
    // items that carry only a number.
    std::erase_if(items, [](const MenuItem& item) { return item.text.empty(); });
    // These stand for items that the menu resources do not hold, such as a reopened file or a
    // numbered macro or tool.
    for (const CommandId added : {FileReload2, MacroExecute15, ToolsExecute15})
        items.push_back({MenuId(added)});
    for (const MenuItem& item : items) {
        EXPECT_TRUE(table.Find(static_cast<CommandId>(item.id))) << item.id;
        EXPECT_NE(MenuHint(item.id), "") << item.id;
    }
    // For these two ids only the hint is checked, not a handler.
    for (const int listed : {FirstWindowMenuId, FirstAssociateMenuId})
        EXPECT_NE(MenuHint(listed), "") << listed;
}

TEST_F(MainWindow, MenusFollowTheActiveWindow)
{
    // In these lists parentheses mark a disabled item, a star a checked one, and a tab comes
    // before the shortcut.
    EXPECT_THAT(MenuItems(MenuName::File), IsSupersetOf({"New\tCtrl+N", "(Close)", "(Save)\tCtrl+S"}));
    EXPECT_THAT(MenuItems(MenuName::Window), Contains("(Cascade)"));

    const std::string first = Open("a.c", "text\n");
    const std::string second = Open("b.c", "text\n");
    EXPECT_THAT(MenuItems(MenuName::File), IsSupersetOf({"Close", "Save\tCtrl+S"}));
    EXPECT_THAT(MenuItems(MenuName::Edit), IsSupersetOf({"(Paste)\tCtrl+V", "(Clear)", "Line Warp"}));
    EXPECT_THAT(MenuItems(MenuName::Window), IsSupersetOf({"1 " + first, "*2 " + second}));

    // The selection is what enables Clear, and text in the clipboard enables Paste.
    user.Press("Shift+Right");
    user.SetClipboardText("x");
    Run(CommandId::ToolBarViewToggle);
    EXPECT_THAT(MenuItems(MenuName::Edit), IsSupersetOf({"Paste\tCtrl+V", "Clear"}));
    EXPECT_THAT(MenuItems(MenuName::View), IsSupersetOf({"Toolbar", "*Status Bar"}));

    // The windows in the menu are chosen by number, counted from this first id.
    Frame().Window().OnCommand(FirstWindowMenuId);
    EXPECT_EQ(ActiveTitle(), first);
}

TEST_F(MainWindow, WindowCommandsArrangeAndStep)
{
    const std::string first = Open("a.c", "");
    const std::string second = Open("b.c", "");
    // Reads the windows anew at each call, because every arrangement changes their bounds.
    const auto bounds = [&](int n) { return Frame().ChildWindows()[n]->Bounds(); };

    Run(CommandId::WindowTileVertical);
    // Vertical tiling puts the windows side by side, so they share the top edge; plain tiling
    // stacks them, so they share the left one.
    EXPECT_EQ(bounds(0).top, bounds(1).top);
    EXPECT_NE(bounds(0).left, bounds(1).left);
    Run(CommandId::WindowTile);
    EXPECT_EQ(bounds(0).left, bounds(1).left);
    EXPECT_NE(bounds(0).top, bounds(1).top);

    for (const auto& [command, mode] : {std::pair{CommandId::WindowMinimizeAll, ShowMode::Minimized},
                                        {CommandId::WindowRestoreAll, ShowMode::Normal}}) {
        Run(command);
        for (const MdiChildWindow* window : Frame().ChildWindows())
            EXPECT_EQ(window->CurrentShowMode(), mode);
        // Neither minimizing nor restoring all windows may change which one is active.
        EXPECT_EQ(ActiveTitle(), second);
    }

    user.Press("F6");
    // With two windows F6 steps from the second round to the first, and the star shows where the
    // typing went.
    user.Type("x");
    EXPECT_THAT(WindowTitles(), ElementsAre(first + "*", second));
}

TEST_F(MainWindow, OffersToReloadAChangedFileButNotADeletedOne)
{
    const std::string changed = Open("changed.c", "old\n");
    const std::string deleted = Open("deleted.c", "only copy\n");
    sandbox.Write("changed.c", "much newer\n");
    RemoveFile(deleted);

    user.ExpectMessageBox("changed.c' has been changed by another", Answer::Yes);
    // The program is activated twice but only one question is expected: a reloaded file is not
    // asked about again, and the deleted one never.
    for (int n = 0; n < 2; ++n) {
        Frame().Window().OnActivateApp();
        user.Settle();
    }
    // The window may hold the last copy of a deleted file, so its text is left alone.
    EXPECT_EQ(DocumentText(), "only copy\n");
    Frame().OpenDocument(changed);
    EXPECT_EQ(DocumentText(), "much newer\n");
}

TEST_F(MainWindow, BacksUpOnlyWhatHasBeenModifiedForLong)
{
    constexpr int Minute = 60'000;
    const auto backup = [&](const std::string& name) {
        return sandbox.Read(sandbox.ProgramPath("jbackup/" + name));
    };
    Open("untouched.c", "text\n");
    Open("edited.c", "text\n");
    // Ten idle minutes come before the change. Three minutes after it there is still no backup,
    // and after five there is, so the time runs from the change and not from the opening.
    user.Wait(10 * Minute);
    user.Type("x");
    user.Wait(3 * Minute);
    EXPECT_EQ(backup("edited.c"), "<missing>");

    user.Wait(2 * Minute);
    EXPECT_EQ(backup("edited.c"), "xtext\n");
    EXPECT_EQ(backup("untouched.c"), "<missing>");
    // A backup goes to its own folder; the file itself is not saved by it.
    EXPECT_EQ(sandbox.Read("edited.c"), "text\n");

    // With the folder gone the backup cannot be written, which has to show in the status line.
    std::filesystem::remove_all(sandbox.ProgramPath("jbackup"));
    Run(CommandId::FileBackupWrite);
    EXPECT_THAT(StatusLine(), testing::HasSubstr("Unexpected error opening"));
}

TEST_F(MainWindow, WorksWithADamagedProgramFolder)
{
    sandbox.Write(
        sandbox.ProgramPath("Jarv.INI"),
        std::string(1, 0) +
            ("\xFF[[=\n[Editor Options]\nTabSize=-4\nKeymap=Lost\nFileRead=1\nFileWrite=1\n"
             "[History]\nMenuIndex=99\nMenuFile:0=x\n[Frame Size]\nx=9\ny=9\ncx=-9999999999\ncy=1\n"));
    std::filesystem::remove_all(sandbox.ProgramPath("jConfig"));
    // A plain file under this name means that the folder can be neither read nor created.
    sandbox.Write(sandbox.ProgramPath("jConfig"), "not a folder");

    Open("a.c", "\ttext\n");
    user.Type("x");
    user.Press("Ctrl+S");
    // Opening, typing and saving must still work, and the tab must reach the file unchanged.
    EXPECT_EQ(sandbox.Read("a.c"), "x\ttext\n");
    Run(CommandId::FileClose);
    Exit();
    EXPECT_TRUE(HasExited());
}

} // namespace
} // namespace jarv
