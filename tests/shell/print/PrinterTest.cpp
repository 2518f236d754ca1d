/*
 * Prints small numbered documents through the print command into a PDF, turns that back into text
 * with `pdftotext` and compares the rows page by page. `Print` does this round trip and
 * `RowsPerPage` measures how many lines a page takes, so that the page tests do not depend on a
 * fixed page height. The answers to dialogs are queued on `user` before the command runs, because
 * `Run` meets the dialogs while it works.
 */
#include "resources/dialogs/PrintDialog.h"
#include "support/PaneTest.h"
#include "support/PrintForm.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace jarv::test {
namespace {

using testing::ElementsAre;
using Page = std::vector<std::string>;

Page LinesFromTo(std::size_t first, std::size_t last)
{
    Page page;
    for (std::size_t number = first; number <= last; ++number)
        page.push_back("line " + std::to_string(number));
    return page;
}

class Printing : public PaneTest {
protected:
    /// Prints the active document, and gives the rows of each page that are not empty.
    std::vector<Page> Print(PrintForm form = {})
    {
        form.pdfFile = sandbox.Path("out.pdf");
        user.ExpectPrintDialog(form);
        user.ExpectProgressDialog("Print", [](DialogDriver&) {});
        Run(CommandId::FilePrint);

        // The names are relative, so the working directory has to be the one that `sandbox.Path`
        // points into. Removing the PDF keeps a later print in the same test from reading an old
        // result.
        EXPECT_EQ(std::system("pdftotext -layout out.pdf out.txt && rm out.pdf"), 0);
        const std::string text = sandbox.Read("out.txt");
        std::vector<Page> pages;
        for (const std::string_view sheet : Split(text, "\f")) {
            // A page is added before its rows are looked at, so an empty sheet shows up as an
            // empty `Page` instead of vanishing.
            Page& page = pages.emplace_back();
            for (const std::string_view row : Split(sheet, "\n")) {
                if (!row.empty())
                    page.emplace_back(row);
            }
        }
        pages.pop_back(); // Every page ends in a form feed.
        return pages;
    }

    // Leaves measure.txt as the active document, so a test calls this before it opens its own. The
    // 200 lines must be more than one page holds, or the first page would not be full.
    std::size_t RowsPerPage()
    {
        Open("measure.txt", NumberedLines(200));
        return Print().front().size();
    }
};

TEST_F(Printing, ADocumentThatFillsItsPagesGetsNoEmptyOne)
{
    const std::size_t rows = RowsPerPage();
    ASSERT_GT(rows, 40u);
    Open("a.txt", NumberedLines(static_cast<int>(2 * rows)));
    // `ElementsAre` also checks the number of pages, so an empty third one would fail here.
    EXPECT_THAT(Print(), ElementsAre(LinesFromTo(1, rows), LinesFromTo(rows + 1, 2 * rows)));
}

TEST_F(Printing, APageRangeEndsWithTheText)
{
    const std::size_t rows = RowsPerPage();
    Open("a.txt", NumberedLines(static_cast<int>(2 * rows + 5)));
    const Page second = LinesFromTo(rows + 1, 2 * rows);
    EXPECT_THAT(Print({.fromPage = 2, .toPage = 2}), ElementsAre(second));
    EXPECT_THAT(Print({.fromPage = 2, .toPage = 9}),
                ElementsAre(second, LinesFromTo(2 * rows + 1, 2 * rows + 5)));
}

TEST_F(Printing, TheMarkedLinesAreOfferedAndCopiesRepeatThem)
{
    Open("a.txt", NumberedLines(9));
    Doc().MarkColumnBlock(Cell(4, 1), Cell(6, 2));
    EXPECT_THAT(Print({.all = true}), ElementsAre(LinesFromTo(1, 9)));
    EXPECT_THAT(Print({.copies = 2}), ElementsAre(LinesFromTo(5, 7), LinesFromTo(5, 7)));

    Doc().ClearMark();
    // No number of copies is given here, yet two are expected: the 2 of the print before still
    // holds.
    EXPECT_THAT(Print(), ElementsAre(LinesFromTo(1, 9), LinesFromTo(1, 9)));
}

TEST_F(Printing, AFoldedLineKeepsBothRowsOnOnePage)
{
    const std::size_t rows = RowsPerPage();
    const std::string longLine(120, 'x');
    // One row stays free on the first page. The long line needs two, so it has to move to the
    // second page as a whole.
    Open("a.txt", NumberedLines(static_cast<int>(rows - 1)) + longLine + '\n');
    const std::vector<Page> pages = Print();
    ASSERT_THAT(pages, ElementsAre(LinesFromTo(1, rows - 1), testing::SizeIs(2)));
    EXPECT_EQ(pages[1][0] + pages[1][1], longLine);

    // The fold width is taken from the print before. Two full rows and "cut" would need a third
    // row, and the expected result ends after the second.
    const std::string row(pages[1][0].size(), 'y');
    Open("b.txt", row + row + "cut\n");
    EXPECT_THAT(Print(), ElementsAre(ElementsAre(row, row)));
}

TEST_F(Printing, TheFilterMakesTabsSingleBlanks)
{
    Open("a.txt", "0123456789\na\tb\xE9\n");
    EXPECT_THAT(Print(), ElementsAre(ElementsAre("0123456789", "a bé")));
    TheOptions->PrintFilter = false;
    TheOptions->TabSize = 8;
    // With tabs of 8 columns, "a" stands in column 0 and the tab reaches to column 8, which makes
    // seven blanks.
    EXPECT_THAT(Print(), ElementsAre(ElementsAre("0123456789", "a       bé")));
}

TEST_F(Printing, TheSetUpHoldsForOnePrint)
{
    const std::size_t rows = RowsPerPage();
    user.ExpectPrintSetupDialog();
    Run(CommandId::FilePrintSetup);
    // The document is still measure.txt, long enough to fill the first page in both prints.
    EXPECT_LT(Print().front().size(), rows);
    EXPECT_EQ(Print().front().size(), rows);
}

TEST_F(Printing, TheProgressShowsTheWholeTitleAndACancelWritesNothingAndSaysNothing)
{
    const std::string path = Open("projects/editor/src/modules/printing/a-long-name.txt", NumberedLines(500));
    user.ExpectPrintDialog({});
    Run(CommandId::FilePrint);

    user.ExpectPrintDialog({.pdfFile = sandbox.Path("out.pdf")});
    user.ExpectProgressDialog("Print", [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.TextOf(PrintAbortControl::Title), path);
        EXPECT_TRUE(dialog.ShowsAllOf(PrintAbortControl::Title));
        user.Press("F1");
        EXPECT_TRUE(user.Dialog("Jarv Help").IsOpen());
        // The cancel comes last because the checks before it need the progress dialog open.
        dialog.Click(DialogButton::Cancel);
    });
    Run(CommandId::FilePrint);
    EXPECT_EQ(sandbox.Read("out.pdf"), "<missing>");
}

TEST_F(Printing, AJobThatFailsIsReported)
{
    const std::string path = Open("a.txt", NumberedLines(5));
    user.ExpectPrintDialog({.pdfFile = sandbox.Path("out.pdf")});
    // Writing below out.pdf makes a directory of that name, so no file can take its place. It
    // happens after the print dialog has already accepted the name.
    user.ExpectProgressDialog("Print", [&](DialogDriver&) { sandbox.Write("out.pdf/in-the-way", ""); });
    user.ExpectMessageBox("'" + path + "' not printed. Error encountered during printing.");
    Run(CommandId::FilePrint);
}

} // namespace
} // namespace jarv::test
