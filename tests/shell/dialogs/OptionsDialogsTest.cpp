/*
 * Works the dialogs for editor options, filters and fonts as a user would, and checks what reaches
 * the options in memory, the INI file and the open document. Changes made with Update must apply
 * at once, and a refused value must keep back the whole dialog's changes. The font must also
 * outlast a restart.
 */
#include "resources/dialogs/OptionsDialogs.h"

#include "editor/view/EditorPane.h"
#include "support/EditorTest.h"
#include "text/services/Options.h"

#include <gmock/gmock.h>

namespace jarv {
namespace {

using test::DialogDriver;
using testing::HasSubstr;

class OptionsDialogsTest : public test::EditorTest {
protected:
    // The work has to close the dialog itself, by Update or Cancel.
    void EditOptions(std::function<void(DialogDriver&)> work)
    {
        user.ExpectDialog("Editor Options", std::move(work));
        Run(CommandId::OptionsEditor);
    }

    std::string IniText() { return sandbox.Read(sandbox.ProgramPath("Jarv.INI")); }
};

TEST_F(OptionsDialogsTest, EachBoxShowsItsOptionAndSavesItAtOnce)
{
    namespace id = EditorOptionsControl;
    // One click on the control must lead to the setting beside it, so each value here is the one
    // that differs from the start. The last three controls share one setting, and the later choice
    // replaces the earlier.
    const struct {
        int control;
        std::string setting;
    } cases[] = {
        {id::TabsAsSpaces, "UseTabs=1"},
        {id::OemRead, "OEMRead=1"},
        {id::OemWrite, "OEMWrite=1"},
        {id::AutoBackup, "AutoBackup=0"},
        {id::Margin, "HasMargin=0"},
        {id::SmartBrace, "SmartBrace=0"},
        {id::SmartIndent, "SmartIndent=0"},
        {id::SmartTemplate, "SmartTemplate=0"},
        {id::RestoreDirectory, "RestoreDirectory=0"},
        {id::RestoreFiles, "RestoreFiles=0"},
        {id::UnixRead, "FileRead=0"},
        {id::UnixWrite, "FileWrite=0"},
        {id::LineWrap, "LineWrap=1"},
        {id::MultipleCopies, "MultipleCopies=1"},
        {id::RestoreSize, "RestoreSize=1"},
        {id::AltCodes, "AllowAlt=1"},
        {id::CtrlCodes, "AllowControl=1"},
        {id::InsertAfterCursor, "InsertAfterCursor=1"},
        {id::BriefCursor, "BriefCursor=1"},
        {id::SearchInclude, "SearchInclude=0"},
        {id::FileMustExist, "FileMustExist=0"},
        {id::CreateTiled, "DisplayMode=1"},
        {id::CreateMinimized, "DisplayMode=2"},
        {id::CreateDefault, "DisplayMode=9"},
    };
    for (const auto& row : cases) {
        EditOptions([&](DialogDriver& dialog) {
            dialog.Click(row.control);
            dialog.Click(id::Update);
        });
        // The line break in front makes the name match from the start of its line, not as the end
        // of a longer name.
        EXPECT_THAT(IniText(), HasSubstr('\n' + row.setting));
    }
}

TEST_F(OptionsDialogsTest, ABadTabSizeStoresNothing)
{
    namespace id = EditorOptionsControl;
    EditOptions([&](DialogDriver& dialog) {
        // A good change made beside the bad one. It must not be stored either, which the check of
        // UseTabs shows after the dialog is cancelled.
        dialog.Click(id::TabsAsSpaces);
        // Just below the range, just above it, and empty. Each time the field goes back to 3 and
        // gets the focus, and the dialog stays open.
        for (const char* size : {"0", "10", ""}) {
            dialog.Fill(id::TabSize, size);
            dialog.Click(id::Update);
            EXPECT_EQ(dialog.TextOf(id::TabSize), "3");
            EXPECT_EQ(dialog.FocusedControl(), id::TabSize);
        }
        EXPECT_EQ(StatusLine(), "The tab size must be a number 1 to 9.");
        dialog.Click(DialogButton::Cancel);
    });
    EXPECT_FALSE(TheOptions->UseTabs);
    EXPECT_THAT(IniText(), testing::Not(HasSubstr("TabSize")));
}

TEST_F(OptionsDialogsTest, AZeroSwitchesItsFeatureOffAndOpenDocumentsFollow)
{
    namespace id = EditorOptionsControl;
    Open("a.txt", "a\n");
    // The text starts to the right of a margin. Without one here, the zero at the end would prove
    // nothing.
    ASSERT_GT(Pane().Geometry().CellToClient({}).x, 0);
    EditOptions([&](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(id::WrapColumn));
        // The column can be filled in only once wrapping is on. The 0 then switches wrapping off
        // again, and the empty backup interval does the same for backups.
        dialog.Click(id::LineWrap);
        dialog.Fill(id::WrapColumn, "0");
        dialog.Fill(id::BackupInterval, "");
        dialog.Fill(id::TabSize, "9");
        dialog.Fill(id::SearchPath, "/a:/b");
        dialog.Click(id::IndentBraces);
        dialog.Click(id::Margin);
        dialog.Click(id::Update);
    });
    EXPECT_FALSE(TheOptions->LineWrap || TheOptions->AutoBackup);
    EXPECT_EQ(TheOptions->TabSize, 9);
    EXPECT_EQ(TheOptions->DefaultSearchPath, "/a:/b");
    EXPECT_EQ(TheOptions->SmartBraceMode, 1);
    // The pane was open all the time, so the margin has gone without opening the file again.
    EXPECT_EQ(Pane().Geometry().CellToClient({}).x, 0);
}

TEST_F(OptionsDialogsTest, TheExampleFilterCanBePastedAndKept)
{
    namespace id = FilterOptionsControl;
    user.ExpectDialog("Filter Options", [&](DialogDriver& dialog) {
        // Puts the example on the clipboard, from where Ctrl+V takes it to the ninth field, which
        // is Filters[8].
        dialog.Click(id::Example);
        dialog.Focus(id::FirstFilter + 8);
        user.Press("Ctrl+V");
        dialog.Click(id::UseDefaults);
        dialog.Click(id::Update);
    });
    Run(CommandId::OptionsFilters);
    EXPECT_EQ(TheOptions->Filters[8], "Example Filter (*.x,*,xx,*.xxx) |*.x;*.xx;*.xxx|");
    EXPECT_FALSE(TheOptions->UseDefaults);
}

TEST_F(OptionsDialogsTest, ANewFontAppliesAtOnceAndAfterARestart)
{
    Open("a.txt", "a\n");
    const Size usual = Pane().Geometry().Unit();
    user.ExpectDialog("Font", [&](DialogDriver&) {
        // Goes to the size field and selects what is there, so that 24 replaces the old size; the
        // line break accepts the dialog.
        user.Press("Alt+S Ctrl+A");
        user.Type("24\n");
    });
    Run(CommandId::OptionsFont);
    const Size chosen = Pane().Geometry().Unit();
    // The height depends on the font, so it is compared with the usual one and not with a number.
    EXPECT_GT(chosen.height, usual.height);
    EXPECT_FALSE(TheOptions->FontDetails().italic);

    Restart();
    EXPECT_EQ(Pane().Geometry().Unit(), chosen);
}

} // namespace
} // namespace jarv
