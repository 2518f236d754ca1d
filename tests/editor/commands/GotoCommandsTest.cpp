/*
 * Drives the two goto dialogs through a scripted user. Each test first registers what the user
 * will do in the dialog, then runs the command that opens it. The outcome is read from the status
 * line and from the document's line number, which counts from 0 while the line dialog counts from
 * 1.
 */
#include "editor/view/EditorPane.h"
#include "resources/dialogs/NumberDialogs.h"
#include "support/EditorTest.h"
#include "text/store/Document.h"

namespace jarv {
namespace {

namespace id = GotoControl;
using test::DialogDriver;

using GotoCommandsTest = test::EditorTest;

TEST_F(GotoCommandsTest, GoesToTheNearestLineAndProposesItNextTime)
{
    Open("a.txt", std::string(70'000, '\n'));
    const struct {
        const char* typed;
        int line;
    } cases[] = {{"66000", 66'000}, {"0", 1}, {"99999999999", 70'000}, {"500", 500}};

    std::string proposed;
    for (const auto& row : cases) {
        user.ExpectDialog("Goto Line", [&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.TextOf(id::Line), proposed);
            // Nothing is proposed the first time, so the box is empty and Goto is disabled.
            EXPECT_EQ(dialog.IsEnabled(id::Goto), !proposed.empty());
            user.Type(row.typed + std::string("\n"));
        });
        Run(CommandId::LineGoto);
        EXPECT_EQ(Doc().CurrentLineNumber(), row.line - 1);
        // The next proposal is the line reached, not the text typed: "99999999999" ends on the
        // last line and proposes "70000".
        proposed = std::to_string(row.line);
    }
    const ViewGeometry& view = Pane().Geometry();
    EXPECT_NEAR(Doc().CurrentLineNumber() - view.FirstLine(), view.VisibleRows() / 2, 1);
}

TEST_F(GotoCommandsTest, TheBookmarkDialogStaysOpenUntilThereIsSomewhereToGo)
{
    Open("a.txt", "a\nb\n");
    Doc().LineDown();
    Doc().SetBookmark(3);
    Doc().GotoTop();

    user.ExpectDialog("Goto Bookmark", [&](DialogDriver& dialog) {
        // The first two entries only report and leave the dialog up for the next try. "03" is read
        // as 3 and goes to the line marked above.
        for (const auto& [typed, report] : {std::pair{"10", "Jarv only supports bookmarks '0' through '9'."},
                                            {"2", "No bookmark set at this location."},
                                            {"03", "At bookmark '3'"}}) {
            dialog.Fill(id::Bookmark, typed);
            dialog.Click(id::Goto);
            EXPECT_EQ(StatusLine(), report);
        }
    });
    Run(CommandId::BookMarkGoto);
    EXPECT_EQ(Doc().CurrentLineNumber(), 1);

    user.ExpectDialog("Goto Bookmark", [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.TextOf(id::Bookmark), "03");
        dialog.Click(DialogButton::Cancel);
    });
    Run(CommandId::BookMarkGoto);
}

} // namespace
} // namespace jarv
