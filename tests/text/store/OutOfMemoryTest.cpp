/*
 * Shows that edits, undo and redo can fail at each of their allocations and still be taken back.
 * The first test sends a table of edits through FailEachAllocation three times: forwards, undone
 * and redone. A snapshot before and one after are the measure for all three. The other two tests
 * look at the checkpoint alone: what a rollback must leave in place, and what becomes of an undo
 * made after it.
 */
#include "support/AllocationLimit.h"
#include "text/store/BlockOperations.h"
#include "text/store/StoreTest.h"

#include <functional>
#include <new>

namespace jarv::test {
namespace {

/// What a failed edit must leave as it found it.
struct Snapshot {
    std::string drawing;
    bool marking = false;
    bool modified = false;

    // The defaulted comparison covers all three members and also supplies the != that ASSERT_NE
    // needs.
    bool operator==(const Snapshot&) const = default;
};

struct EditCase {
    const char* name;
    std::string_view drawing;
    std::function<void(Document&)> edit;
};

class OutOfMemoryTest : public StoreTest {
protected:
    Snapshot Take() const { return {Draw(document), document.IsMarking(), document.IsModified()}; }

    /// Runs the work with one allocation after another failing, until it gets through. Each time that it
    /// fails, the checkpoint taken before must bring back what was there.
    void FailEachAllocation(const char* name, const std::function<void()>& work)
    {
        UndoStore& undo = document.GetUndoStore();
        const Snapshot before = Take();
        // The count grows by one each round. Work that allocates three times fails with 0, 1 and 2
        // allowed and gets through with 3.
        for (long allowed = 0;; ++allowed) {
            // Each round needs a checkpoint of its own, taken while memory is still plentiful.
            const UndoStore::Checkpoint checkpoint = undo.Mark();
            bool failed = false;
            try {
                // The limit lives inside the try block, so it has ended before the handler runs.
                const AllocationLimit limit{{.after = allowed}};
                work();
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            // The successful round is not rolled back: callers go on with the work done.
            if (!failed)
                return;
            {
                // Memory has run out: taking the work back must need none.
                const AllocationLimit none{{.fromSize = 0}};
                undo.RollBack(checkpoint);
            }
            ASSERT_EQ(Take(), before) << name << ", with allocation " << allowed << " failing";
        }
    }
};

TEST_F(OutOfMemoryTest, AnEditThatRunsOutOfMemoryCanBeTakenBackWholeAndSoCanItsUndoAndRedo)
{
    // Several drawings hold comment delimiters, so that breaking, joining or inserting lines also
    // touches the comment state of the lines around them.
    const EditCase cases[] = {
        {"typing", "ab|c\nd\n", [](Document& d) { d.CurrentLine().TypeText("xyz"); }},
        {"typing on the virtual line", "ab\n|", [](Document& d) { d.CurrentLine().TypeText("x"); }},
        {"breaking a line", "/* ab|c\nd */\n", [](Document& d) { d.NewLine(); }},
        {"breaking the virtual line", "ab\n|", [](Document& d) { d.NewLine(); }},
        {"joining lines", "ab|c\n/* d\ne */\n", [](Document& d) { d.JoinLine(); }},
        {"inserting lines", "a\n|b\n",
         [](Document& d) {
             d.InsertLinesBeside({"one", "/* two"});
         }},
        {"deleting lines", "a\n|b\nc\nd\n", [](Document& d) { d.DeleteLines(2); }},
        {"deleting a mark", "a«b\nc\nd|»e\n", [](Document& d) { DeleteMark(d); }},
        {"indenting a mark", "⟦a\nb\n|c⟧\n", [](Document& d) { IndentMark(d); }},
        {"changing the case of a mark", "⌜ab\ncd|⌟\n",
         [](Document& d) { ChangeMarkCase(d, CaseChange::Upper); }},
        {"one edit after another", "a|b\nc\nd\ne\n",
         [](Document& d) {
             // No group is closed between these six edits, so the single undo below has to take
             // them all back.
             d.JoinLine();
             d.NewLine();
             d.CurrentLine().TypeText("a longer text than fits in a string's own room");
             d.InsertLinesBeside({"one"});
             d.DeleteLines(2);
             d.JoinLine();
         }},
    };
    UndoStore& undo = document.GetUndoStore();
    for (const EditCase& edit : cases) {
        Given(edit.drawing);
        const Snapshot before = Take();
        FailEachAllocation(edit.name, [&] { edit.edit(document); });
        // Closes the edit's group, which makes it one unit for the undo and the redo that follow.
        undo.NextGroup();
        const Snapshot after = Take();
        // An edit that changed nothing would pass the checks below without proving anything.
        ASSERT_NE(after, before) << edit.name;

        FailEachAllocation(edit.name, [&] { undo.Undo(); });
        ASSERT_EQ(Take(), before) << edit.name << ", undone";
        FailEachAllocation(edit.name, [&] { undo.Redo(); });
        ASSERT_EQ(Take(), after) << edit.name << ", redone";
    }
}

TEST_F(OutOfMemoryTest, RollingBackTakesBackOnlyWhatCameAfterTheCheckpoint)
{
    Given("a|b\n");
    UndoStore& undo = document.GetUndoStore();
    document.CurrentLine().TypeText("1");
    const Snapshot typed = Take();
    const UndoStore::Checkpoint checkpoint = undo.Mark();
    document.CurrentLine().TypeText("2");
    // The closed group and the new line both come after the checkpoint, so the rollback has to
    // reopen the one and join the other.
    undo.NextGroup();
    document.NewLine();
    undo.RollBack(checkpoint);
    EXPECT_EQ(Take(), typed);

    // The group that was open goes on, so one undo takes back all that was typed before.
    document.CurrentLine().TypeText("3");
    undo.Undo();
    EXPECT_EQ(Draw(document), "a|b\n");
    // A second undo finding nothing shows that "1" and "3" shared one group.
    EXPECT_FALSE(undo.Undo());
}

TEST_F(OutOfMemoryTest, WhatWasUndoneSinceTheCheckpointStaysUndone)
{
    Given("a|b\n");
    UndoStore& undo = document.GetUndoStore();
    document.CurrentLine().TypeText("1");
    undo.NextGroup();
    const UndoStore::Checkpoint checkpoint = undo.Mark();
    // This leaves "a|b" and the next line makes it "a2|b". The rollback removes the "2" but
    // doesn't bring back the "1", which only the redo returns.
    undo.Undo();
    document.CurrentLine().TypeText("2");
    undo.RollBack(checkpoint);
    EXPECT_EQ(Draw(document), "a|b\n");
    EXPECT_TRUE(undo.Redo());
    EXPECT_EQ(Draw(document), "a1|b\n");
}

} // namespace
} // namespace jarv::test
