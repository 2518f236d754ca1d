#pragma once

#include "kit/system/SuddenEnd.h"
#include "text/store/CursorLine.h"
#include "text/store/DocumentFile.h"
#include "text/store/TextMark.h"
#include "text/store/UndoStore.h"
#include "text/store/Words.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

class DocumentState;

enum class BookmarkResult { Done = 0, BadNumber = 1, NotSet = 2 };

/// The text of one open file, with its cursor, its mark and its bookmarks. After the last line comes an empty
/// virtual line on which the cursor may stand. Every change of text, cursor or mark can be undone, and the
/// text of a read-only document does not change.
///
/// Work within a line goes through `CurrentLine`, reading and writing through `File`. What works on a whole
/// mark is in BlockOperations.h, MarkedText.h and ClipboardTransfer.h.
class Document {
public:
    /// Has no lines until its `File` loads some.
    Document();
    ~Document();

    DocumentFile& File() { return file_; }
    const DocumentFile& File() const { return file_; }
    UndoStore& GetUndoStore() { return undoStore_; }

    bool IsModified() const;
    /// The changes are to be dropped with the document: it no longer counts as modified.
    void DiscardChanges();
    bool IsReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // The language.

    const WordRules& GetWordRules() const { return wordRules_; }
    void SetQuoteChars(std::string_view wordDelimiters, char quote, char escape);
    /// Of block comments. The state of every line follows by itself.
    void SetCommentDelimiters(std::string_view start, std::string_view end);
    /// For a line that starts inside a block comment: the index after the comment's end, or the line's end.
    std::optional<CharIndex> CommentPrefixEnd(LineNumber line) const;

    // The lines.

    int LineCount() const;
    LineNumber VirtualLine() const { return LineNumber{LineCount()}; }
    /// Empty from the virtual line on. Costs the same for any line.
    TextLine LineAt(LineNumber line) const;
    /// The greatest length that a line has had, and at least 80.
    int LongestLine() const;

    /// The lines to paint again since the last call. The range may run far past the last line.
    std::optional<LineRange> TakeLinesToRedraw();

    // The cursor. Each move takes the end of a growing mark along, or removes a mark that does not last.

    LineNumber CurrentLineNumber() const;
    CharIndex CursorIndex() const;
    Column CursorColumn() const;
    Position CursorPosition() const { return {CursorColumn(), CurrentLineNumber()}; }

    /// An edit through it makes the virtual line a real one.
    CursorLine CurrentLine() { return CursorLine{*this}; }
    /// Makes the virtual line a real one at once, a change as any other.
    CursorLine CurrentLineForEdit();

    /// Keeps the column, and goes no further than the virtual line. False from an empty last line downwards.
    bool GotoLine(LineNumber line);
    bool LineUp();
    bool LineDown() { return GotoLine(CurrentLineNumber() + 1); }
    void GotoTop() { GotoLine(LineNumber{0}); }
    void GotoEnd() { GotoLine(VirtualLine()); }
    /// A move like the others: the virtual line stays virtual.
    void GotoPosition(LineNumber line, Column column);
    /// The move that all others are made of. It is never refused, and knows no end of virtual space.
    void PlaceCursor(LineNumber line, CharIndex index);
    void PlaceCursor(Position at) { PlaceCursor(at.line, LineAt(at.line).ColumnToIndex(at.column)); }

    static constexpr int BookmarkCount = 10;
    BookmarkResult SetBookmark(int number);
    BookmarkResult GotoBookmark(int number);

    // Changes at the cursor.

    /// Puts the text in the place of up to `count` characters of the line. The cursor stays; it must not be
    /// in virtual space.
    void ReplaceAtCursor(int count, std::string_view text);
    /// The current line moves down, and the cursor stands at the start of the first new one.
    void InsertLines(std::vector<std::string> lines);
    void InsertEmptyLine() { InsertLines({std::string{}}); }
    /// Above the current line, which stays current; with the option `InsertAfterCursor`, below it, and the
    /// last new line becomes current. The cursor goes to the start of its line. Gives the new lines.
    LineRange InsertLinesBeside(std::vector<std::string> lines);
    /// From the current line on. The cursor keeps its column.
    void DeleteLines(int count);
    /// Appends the next line to the current one; false when there is none.
    bool JoinLine();
    /// Breaks the line and goes to the start of the next. In overwrite mode, unless forced, it only goes
    /// there, as `LineDown` does: not from an empty last line. Either way the virtual line becomes real.
    void NewLine(bool forced = false);

    // The mark.

    const TextMark& Mark() const;
    bool HasMark() const { return Mark().Exists(); }
    bool HasCuaMark() const { return Mark().kind == MarkKind::CuaStream && HasMark(); }
    bool IsMarking() const { return Mark().marking; }

    void SetMark(const TextMark& mark);
    void ClearMark() { SetMark({}); }
    void SetMarkKind(MarkKind kind);
    /// Lets the end of the mark follow the cursor again.
    void StartMarking(MarkKind kind);
    /// Puts both points at the cursor and starts marking.
    void SetMarkAnchorAtCursor();
    /// Stops marking; false when no mark is left.
    bool SetMarkEndAtCursor();
    void ExtendMarkToCursor();
    void MarkColumnBlock(Position anchor, Position end);

    /// The keymap's flag, for all documents: a move of the cursor removes any finished mark.
    static void SetKeyPressRemovesMark(bool removes);

    // For a rescue at a sudden end, which can allocate nothing.

    /// Every document there is, in the order of making.
    static const Document* First() noexcept { return first_; }
    const Document* Next() const noexcept { return next_; }
    /// While its text or its name is being changed, a rescue cannot count on them being whole.
    bool IsChanging() const noexcept;

    /// One command, key or button at work. What it changes makes one undo group in each document, which a
    /// request to end that comes meanwhile takes back, so that a rescue holds all of the work or none.
    class Work {
    public:
        Work() noexcept : underWay_(TakeBackOpenGroups) {}
        ~Work() { CloseOpenGroups(); }
        Work(const Work&) = delete;
        Work& operator=(const Work&) = delete;

    private:
        WorkInProgress underWay_;
    };

    /// While it lives, moves of the cursor leave the mark alone.
    class BlockOperation {
    public:
        explicit BlockOperation(Document& document) : document_(document) { ++document_.blockOperations_; }
        ~BlockOperation() { --document_.blockOperations_; }
        BlockOperation(const BlockOperation&) = delete;
        BlockOperation& operator=(const BlockOperation&) = delete;

    private:
        Document& document_;
    };

private:
    /// Taking and freeing no memory, for a request to end may come in the middle of that.
    static void TakeBackOpenGroups() noexcept;
    static void CloseOpenGroups() noexcept;

    void Edit(EditAction action);
    void ApplyMarkRule();

    std::unique_ptr<DocumentState> state_;
    UndoStore undoStore_;
    DocumentFile file_;
    WordRules wordRules_;
    std::array<std::optional<LineNumber>, BookmarkCount> bookmarks_;
    int blockOperations_ = 0;
    bool readOnly_ = false;
    Document* previous_ = nullptr;
    Document* next_ = nullptr;
    static inline Document* first_ = nullptr;
    static inline Document* last_ = nullptr;
};

} // namespace jarv
