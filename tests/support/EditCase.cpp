/*
 * Plays each row of a table of edits on a live editor, twice. The first pass works on a writable
 * document, compares what the steps lead to with the row, then walks all the way back through Undo
 * and forward through Redo. The second pass plays the same steps on a read-only document, whose
 * text must stay as it was. Both passes go through OpenCase, which opens the drawing as a file and
 * puts the settings back when it is destroyed, so no row depends on the one before it.
 */
#include "support/EditCase.h"

#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "editor/keys/KeyBindingMap.h"
#include "editor/view/DocumentWindow.h"
#include "text/services/StatusReporter.h"
#include "text/store/Document.h"

#include <gtest/gtest.h>

namespace jarv::test {
namespace {

void SetKeymapFlags(Editor& editor, KeymapFlags flags)
{
    editor.Context().Keymap().SetFlags(flags);
    // Document keeps a setting of its own for this flag, shared by all documents, so it is set
    // together with the keymap's.
    Document::SetKeyPressRemovesMark(flags.keyPressRemovesMark);
}

/// The document of one row, open while this lives; afterwards the settings are as they were.
class OpenCase {
public:
    OpenCase(Editor& editor, const EditCase& row, std::string_view fileName)
        : editor_(editor), row_(row), flags_(editor.Context().Keymap().Flags()), options_(*TheOptions)
    {
        editor.Open(fileName, TextOfDrawing(row.before));
        PlaceAsDrawn(editor.Doc(), row.before);
        editor.Pane().Refresh();
        Report("");
    }

    ~OpenCase()
    {
        // Discarding comes first, so that closing the window finds no unsaved changes to ask
        // about.
        editor_.Doc().DiscardChanges();
        editor_.Frame().CloseChildWindow(editor_.Pane().Window());
        static_cast<OptionValues&>(*TheOptions) = options_;
        SetKeymapFlags(editor_, flags_);
    }

    /// Whether a step was refused because the document is read-only.
    bool Play()
    {
        bool refused = false;
        for (const Step& step : row_.steps) {
            if (const CommandId* id = std::get_if<CommandId>(&step))
                editor_.Run(*id);
            else
                std::get<EditorStep>(step)(editor_);
            // Looked at after each step, since a later step may replace the message. One refusal
            // is enough for the whole row.
            refused = refused || editor_.StatusLine() == LoadMessage(Text::ReadOnlyDocument);
        }
        return refused;
    }

private:
    Editor& editor_;
    // Held by reference: the row must outlive this object, whose destructor still needs the editor
    // as well.
    const EditCase& row_;
    KeymapFlags flags_;
    OptionValues options_;
};

void CheckUndoAndRedo(Document& document, const EditCase& row)
{
    const std::string reached = Draw(document);
    // Undo groups need not match the row's steps, so they are counted while undoing: after three
    // successful Undos, Redo runs exactly three times.
    int groups = 0;
    while (document.GetUndoStore().Undo())
        ++groups;
    // The drawing includes the cursor and the mark, so Undo has to bring those back too, not just
    // the text.
    EXPECT_EQ(Draw(document), row.before) << "after Undo";
    EXPECT_FALSE(document.IsModified());

    while (groups-- > 0)
        document.GetUndoStore().Redo();
    EXPECT_EQ(Draw(document), reached) << "after Redo";
}

/// Whether the row modifies its document.
bool CheckOutcome(Editor& editor, const EditCase& row, std::string_view fileName)
{
    OpenCase open{editor, row, fileName};
    open.Play();
    EXPECT_EQ(Draw(editor.Doc()), row.after);
    // Checked in one direction only: a row may type a character and delete it again, which leaves
    // the text equal but the document possibly modified.
    if (editor.DocumentText() != TextOfDrawing(row.before)) {
        EXPECT_TRUE(editor.Doc().IsModified()) << "a change that Save would not write";
    }
    // Without a status in the row both sides are nullopt and the check passes. The clipboard works
    // the same way.
    EXPECT_EQ(row.status ? std::optional{editor.StatusLine()} : std::nullopt, row.status);
    EXPECT_EQ(row.clipboard ? std::optional{editor.user.ClipboardText()} : std::nullopt, row.clipboard);
    CheckUndoAndRedo(editor.Doc(), row);
    // Asked after Redo, so it tells of the state that the steps reached, not of the undone one.
    return editor.Doc().IsModified();
}

void CheckReadOnly(Editor& editor, const EditCase& row, std::string_view fileName, bool modifies)
{
    OpenCase open{editor, row, fileName};
    editor.Doc().SetReadOnly(true);
    const bool refused = open.Play();
    // A row that modifies nothing, such as one that just moves the cursor, may pass without a
    // refusal.
    EXPECT_TRUE(refused || !modifies) << "nothing said that the document is read-only";
    EXPECT_EQ(editor.DocumentText(), TextOfDrawing(row.before)) << "read-only";
}

} // namespace

Step Keys(std::string chords)
{
    return [chords = std::move(chords)](Editor& editor) { editor.user.Press(chords); };
}

Step Typed(std::string text)
{
    return [text = std::move(text)](Editor& editor) { editor.user.Type(text); };
}

Step LastingMarks()
{
    // Flags not named here take their defaults, not their present values. OpenCase restores them
    // all after the row.
    return [](Editor& editor) {
        SetKeymapFlags(editor, {.keyPressRemovesMark = false, .cutCopyRemovesMark = false});
    };
}

void RunEditCases(Editor& editor, const std::vector<EditCase>& cases, std::string_view fileName)
{
    int number = 0;
    for (const EditCase& row : cases) {
        SCOPED_TRACE("row " + std::to_string(++number) + ": " + row.before);
        // The inner call finishes first, and its OpenCase closes the document before CheckReadOnly
        // opens the same file again.
        CheckReadOnly(editor, row, fileName, CheckOutcome(editor, row, fileName));
    }
}

} // namespace jarv::test
