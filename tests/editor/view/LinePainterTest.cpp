/*
 * Checks painting by reading pixels back from the pane, cell by cell. Backgrounds turns the corner
 * pixels of a block of cells into a small picture of the mark, and InkOf works out which colour
 * class a glyph was drawn in. Both compare with the frame's colour table, so no fixed colour
 * values are needed. The tests cover the shapes of marks, scrolling, syntax colours and the
 * repainting of lines that were not themselves edited.
 */
#include "editor/EditorFrame.h"
#include "language/syntax/ColourTable.h"
#include "support/PaneTest.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace jarv::test {
namespace {

using testing::ElementsAre;

// Adds up the differences of the three channels; zero means the same colour.
int Distance(Rgb a, Rgb b)
{
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

class Painting : public PaneTest {
protected:
    Rgb Colour(ColourClass colourClass) { return Frame().GetColourTable().Colour(colourClass); }

    /// The first cells of the first rows: '#' on the mark's background, '.' on the plain one.
    std::vector<std::string> Backgrounds(int rows, int columns)
    {
        // Pending painting has to be finished before pixels are read.
        user.Settle();
        std::vector<std::string> picture;
        for (int row = 0; row < rows; ++row) {
            std::string& cells = picture.emplace_back();
            for (int column = 0; column < columns; ++column) {
                // Counts from the first visible line and column, so after scrolling the picture
                // shows what is on screen and not the start of the text.
                const Position cell{View().FirstColumn() + column, View().FirstLine() + row};
                const Rgb pixel = user.Pixel(Pane(), View().CellToClient(cell));
                cells += pixel == Colour(ColourClass::Markblock)    ? '#'
                         : pixel == Colour(ColourClass::Background) ? '.'
                                                                    : '?';
            }
        }
        return picture;
    }

    /// The class whose colour the glyph in a cell has: `Background` for an empty cell.
    ColourClass InkOf(Position cell)
    {
        const Point corner = View().CellToClient(cell);
        const Rgb paper = Colour(ColourClass::Background);
        // Starts as the paper colour, so a cell without a glyph ends up as Background.
        Rgb ink = paper;
        for (int y = 0; y < View().Unit().height; ++y) {
            // Leaves out the outermost pixel columns, where a neighbouring glyph might reach in.
            for (int x = 1; x < View().Unit().width - 1; ++x) {
                const Rgb pixel = user.Pixel(Pane(), {corner.x + x, corner.y + y});
                // Keeps the pixel furthest from the paper, because the edges of a smoothed glyph
                // are blends of ink and paper and would point to the wrong class.
                if (Distance(pixel, paper) > Distance(ink, paper))
                    ink = pixel;
            }
        }
        using enum ColourClass;
        // Takes the nearest class instead of an exact match, as even the strongest pixel may be
        // slightly blended. On a tie the class listed first wins.
        return std::ranges::min({Background, Comment, Default, Keyword, Number, String}, {},
                                [&](ColourClass candidate) { return Distance(Colour(candidate), ink); });
    }
};

TEST_F(Painting, EachKindOfMarkCoversItsOwnShape)
{
    Open("a.txt", "aaaa\n\na\tc\n");
    // Keeps the cursor at column 20, outside the eight columns that are compared.
    PutCursor(Cell(2, 20));
    const std::pair<MarkKind, std::vector<std::string>> shapes[] = {
        {MarkKind::Stream, {"....####", "########", "##......", "........"}},
        {MarkKind::Columns, {"..##....", "..##....", "..##....", "........"}},
        {MarkKind::Lines, {"########", "########", "########", "........"}},
    };
    for (const auto& [kind, picture] : shapes) {
        Doc().SetMark({.kind = kind, .anchor = Cell(2, 2), .end = Cell(0, 4)});
        Run(CommandId::ScreenUpdate);
        EXPECT_EQ(Backgrounds(4, 8), picture);
    }
}

TEST_F(Painting, TheMarkScrollsWithTheText)
{
    Open("a.txt", NumberedLines(200));
    PutCursor(Cell(10, 10));
    Doc().MarkColumnBlock(Cell(2, 1), Cell(3, 5));
    Run(CommandId::ScreenUpdate);
    View().ScrollTo(Cell(1, 2));
    EXPECT_THAT(Backgrounds(4, 5), ElementsAre(".....", "###..", "###..", "....."));
}

TEST_F(Painting, TokensHaveTheirColoursAndTabsTheirWidth)
{
    // The tab after "if" fills column 2 only, so the H stands at column 3; in the second line the
    // tab fills columns 1 and 2. The comment runs over the line break, so the H's up to its end
    // are comment and the one at column 8 is not. A backslash leaves the H behind it in the colour
    // of what went before: Default at column 10, Number at column 14.
    Open("a.c", "if\tH 8 \"H\" /* H\n"
                "H\tH */ H\\H 8\\H\n");
    using enum ColourClass;
    const std::pair<Position, ColourClass> cells[] = {
        {Cell(0, 1), Keyword}, {Cell(0, 2), Background}, {Cell(0, 3), Default},  {Cell(0, 5), Number},
        {Cell(0, 8), String},  {Cell(0, 14), Comment},   {Cell(1, 0), Comment},  {Cell(1, 1), Background},
        {Cell(1, 3), Comment}, {Cell(1, 8), Default},    {Cell(1, 10), Default}, {Cell(1, 14), Number},
    };
    for (const auto& [cell, colourClass] : cells)
        EXPECT_EQ(InkOf(cell), colourClass) << testing::PrintToString(cell);
}

// An underscore sits low in its cell, where painting the next row could wipe it out.
TEST_F(Painting, TheRowBelowDoesNotCoverAnUnderscore)
{
    Open("a.txt", "a_\n\n");
    EXPECT_NE(InkOf(Cell(0, 1)), ColourClass::Background);
}

TEST_F(Painting, OpeningACommentRecoloursTheLinesBelow)
{
    Open("a.c", "\n\nH\n");
    user.Type("/*");
    EXPECT_EQ(InkOf(Cell(2, 0)), ColourClass::Comment);
    // Deletes the star, so the slash alone no longer opens a comment and the line two rows down
    // has to get its colour back.
    user.Press("Backspace");
    EXPECT_EQ(InkOf(Cell(2, 0)), ColourClass::Default);
}

} // namespace
} // namespace jarv::test
