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
    void EditOptions(std::function<void(DialogDriver&)> work)
    {
        user.ExpectDialog("Editor Options", std::move(work));
        Run(CommandId::OptionsEditor);
    }

    std::string IniText() { return sandbox.Read(sandbox.ProgramPath("Jarv.INI")); }
};

TEST_F(OptionsDialogsTest, EachBoxShowsItsOptionAndSavesItAtOnce)
{
    const struct {
        int control;
        std::string setting;
    } cases[] = {
        {1503, "UseTabs=1"},      {1505, "OEMRead=1"},        {1506, "OEMWrite=1"},
        {1507, "AutoBackup=0"},   {1508, "HasMargin=0"},      {1509, "SmartBrace=0"},
        {1510, "SmartIndent=0"},  {1511, "SmartTemplate=0"},  {1512, "RestoreDirectory=0"},
        {1513, "RestoreFiles=0"}, {1515, "FileRead=0"},       {1516, "FileWrite=0"},
        {1517, "LineWrap=1"},     {1519, "MultipleCopies=1"}, {1520, "RestoreSize=1"},
        {1521, "AllowAlt=1"},     {1522, "AllowControl=1"},   {1523, "InsertAfterCursor=1"},
        {1524, "BriefCursor=1"},  {1526, "SearchInclude=0"},  {1529, "FileMustExist=0"},
        {1214, "DisplayMode=1"},  {1210, "DisplayMode=2"},    {1213, "DisplayMode=9"},
    };
    for (const auto& row : cases) {
        EditOptions([&](DialogDriver& dialog) {
            dialog.Click(row.control);
            dialog.Click(EditorOptionsControl::Update);
        });
        EXPECT_THAT(IniText(), HasSubstr('\n' + row.setting));
    }
}

TEST_F(OptionsDialogsTest, ABadTabSizeStoresNothing)
{
    namespace id = EditorOptionsControl;
    EditOptions([&](DialogDriver& dialog) {
        dialog.Click(id::TabsAsSpaces);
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
    ASSERT_GT(Pane().Geometry().CellToClient({}).x, 0);
    EditOptions([&](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(id::WrapColumn));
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
    EXPECT_EQ(Pane().Geometry().CellToClient({}).x, 0);
}

TEST_F(OptionsDialogsTest, TheExampleFilterCanBePastedAndKept)
{
    namespace id = FilterOptionsControl;
    user.ExpectDialog("Filter Options", [&](DialogDriver& dialog) {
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
        user.Press("Alt+S Ctrl+A");
        user.Type("24\n");
    });
    Run(CommandId::OptionsFont);
    const Size chosen = Pane().Geometry().Unit();
    EXPECT_GT(chosen.height, usual.height);
    EXPECT_FALSE(TheOptions->FontDetails().italic);

    Restart();
    EXPECT_EQ(Pane().Geometry().Unit(), chosen);
}

} // namespace
} // namespace jarv
