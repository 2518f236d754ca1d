/*
 * Runs long random sequences of edits, undos and redos, and holds the document to two independent
 * accounts. One is a history of snapshots, one for each group that can be undone, which each undo
 * must match in reverse order. The other is a plain recount of comment delimiters, compared after
 * each step with what the document says of its lines. All choices come from one generator seeded
 * by the test parameter, so a failing seed can be run again with the same choices.
 */
#include "text/store/BlockOperations.h"
#include "text/store/Clipboard.h"
#include "text/store/ClipboardTransfer.h"
#include "text/store/StoreTest.h"

#include <algorithm>
#include <functional>
#include <random>

namespace jarv::test {
namespace {

constexpr std::string_view LoadedText = "int a; /* one\n\ttwo */ b\n\n/*/ c\n  three *\n/ d */\nlast\n";

/// Everything that Undo has to bring back.
struct Snapshot {
    std::string drawing;
    bool marking = false;
    bool modified = false;

    bool operator==(const Snapshot&) const = default;
};

class RandomEditsTest : public StoreTest, public testing::WithParamInterface<unsigned> {
protected:
    // The setting is static and outlives the document, so it would otherwise carry over into later
    // tests of the same process.
    ~RandomEditsTest() override { Document::SetKeyPressRemovesMark(false); }

    // Gives 0 up to limit - 1; the limit must be above 0, since it is a divisor.
    int Below(int limit) { return static_cast<int>(random_() % limit); }
    bool Chance() { return Below(2) == 0; }
    MarkKind SomeKind() { return static_cast<MarkKind>(1 + Below(5)); }
    Remark SomeRemark() { return Chance() ? Remark::Yes : Remark::No; }

    std::string SomeText()
    {
        std::string text(Below(4), ' ');
        // Four of the seven characters are slashes or stars, so that edits often make or break a
        // delimiter.
        for (char& character : text)
            character = "//**a \t"[Below(7)];
        return text;
    }

    void MoveSomewhere()
    {
        // The line may be the virtual one below the last, and the index may lie past the end of
        // the text.
        document.PlaceCursor(LineNumber{Below(document.LineCount() + 1)}, CharIndex{Below(12)});
    }

    void MarkSomething()
    {
        document.SetMarkKind(SomeKind());
        document.SetMarkAnchorAtCursor();
        MoveSomewhere();
        // In half of the cases the end is not set here, so later edits also meet a mark in that
        // state.
        if (Chance())
            document.SetMarkEndAtCursor();
    }

    /// The characters of the document other than white space, in no order.
    std::string Ink() const
    {
        std::string ink = Content();
        std::erase_if(ink, [](char character) { return character <= ' '; });
        std::ranges::sort(ink);
        return ink;
    }

    void MoveMark()
    {
        options.InsertMode = true;
        // A move may add or drop white space, but each visible character must still be there, and
        // just once.
        const std::string ink = Ink();
        const std::string before = Draw(document);
        MoveMarkToCursor(document, clipboard_, SomeRemark());
        EXPECT_EQ(Ink(), ink) << before;
    }

    void DoSomething()
    {
        for (bool* option :
             {&options.InsertMode, &options.UseTabs, &options.InsertAfterCursor, &options.BriefCursor})
            *option = Chance();
        Document::SetKeyPressRemovesMark(Below(4) == 0);

        CursorLine line = document.CurrentLine();
        // One entry is picked and run. Marking is listed twice, which makes it twice as likely,
        // because many of the others work on a mark.
        const std::function<void()> edits[] = {
            [&] { MoveSomewhere(); },
            [&] { MarkSomething(); },
            [&] { MarkSomething(); },
            [&] { line.TypeText(SomeText()); },
            [&] { line.DeleteChars(Below(6)); },
            [&] { line.Backspace(); },
            [&] { line.DeleteToStart(); },
            [&] { document.CurrentLineForEdit(); },
            [&] { document.NewLine(); },
            [&] { document.JoinLine(); },
            [&] {
                document.InsertLinesBeside({SomeText(), SomeText()});
            },
            [&] { document.DeleteLines(Below(3)); },
            [&] { CutMark(document, clipboard_); },
            [&] { CopyMarkToClipboard(document, clipboard_); },
            [&] { Paste(document, clipboard_, Chance() ? SomeKind() : MarkKind::None); },
            [&] { PasteOverMark(document, clipboard_); },
            [&] { MoveMark(); },
            [&] { CopyMarkToCursor(document, clipboard_, SomeRemark()); },
            [&] { ChangeMarkCase(document, CaseChange::Toggle); },
            [&] { FillMarkWithBlanks(document, FillExtent::WholeArea); },
            [&] { Chance() ? IndentMark(document) : OutdentMark(document); },
        };
        edits[Below(std::size(edits))]();
    }

    Snapshot Take() const { return {Draw(document), document.IsMarking(), document.IsModified()}; }

    /// Against a count of its own, and only down to a random line, as a window would ask.
    void CheckComments()
    {
        bool inside = false;
        // The highest value is the line count plus 1, so the loop can get as far as the virtual
        // line.
        const int lines = Below(document.LineCount() + 2);
        for (LineNumber line; line < lines; ++line) {
            ASSERT_EQ(document.CommentPrefixEnd(line).has_value(), inside) << line.Value() << "\n"
                                                                           << Content();
            for (std::string_view text = document.LineAt(line).Text(); !text.empty();) {
                const bool delimiter = text.starts_with("/*") || text.starts_with("*/");
                inside = delimiter ? text.front() == '/' : inside;
                text.remove_prefix(delimiter ? 2 : 1);
            }
        }
    }

private:
    std::mt19937 random_{GetParam()};
    Clipboard clipboard_;
};

TEST_P(RandomEditsTest, UndoRetracesEveryStepAndCommentsEqualARecount)
{
    UndoStore& undo = document.GetUndoStore();
    for (int round = 0; round < 40; ++round) {
        Load(LoadedText);
        std::vector<Snapshot> history;
        // Undo must succeed exactly when the history has an entry. A failed ASSERT only leaves
        // this lambda, so callers wrap it to stop the test as well.
        const auto undoOne = [&] {
            ASSERT_EQ(undo.Undo(), !history.empty());
            if (!history.empty()) {
                ASSERT_EQ(Take(), history.back()) << Draw(document) << "\nwas\n" << history.back().drawing;
                history.pop_back();
            }
        };

        for (int step = 0; step < 80; ++step) {
            const Snapshot before = Take();
            // Of ten choices, 0 and 1 undo, 2 redoes and the rest edit. When there is nothing to
            // redo, 2 becomes an edit too. A redo that succeeds adds a group, so it is recorded
            // like an edit.
            if (const int choice = Below(10); choice < 2) {
                ASSERT_NO_FATAL_FAILURE(undoOne());
            } else if (choice > 2 || !undo.Redo()) {
                // A move there and back makes sure that there is a group, whatever else happens.
                undo.NextGroup();
                const CharIndex index = document.CursorIndex();
                document.PlaceCursor(document.CurrentLineNumber(), index + 1);
                document.PlaceCursor(document.CurrentLineNumber(), index);
                DoSomething();
                history.push_back(before);
            } else {
                history.push_back(before);
            }
            ASSERT_NO_FATAL_FAILURE(CheckComments());
        }

        while (!history.empty())
            ASSERT_NO_FATAL_FAILURE(undoOne());
        // With every group undone, the text and the unmodified state of the load must both be
        // back.
        ASSERT_EQ(Content(), LoadedText);
        ASSERT_FALSE(document.IsModified());
    }
}

// The end of the range is excluded: the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditsTest, testing::Range(1U, 5U));

} // namespace
} // namespace jarv::test
