/*
 * Walks a document once, from the cursor's line round to the line before it, and stops at each
 * misspelt word. FindNext drives FindInLine, which moves range_ from word to word, and
 * ShowMisspelling, which marks the hit. line_, range_ and word_ together describe that hit;
 * replacing acts on all three, so a search must have succeeded first. The next search goes on from
 * range_.end. When no lines are left, FindNext itself calls Finish.
 */
#include "language/spelling/SpellCheck.h"

#include "kit/ui/KitApplication.h"
#include "language/spelling/SpellChecker.h"
#include "language/spelling/SpellTarget.h"
#include "language/spelling/SpellWords.h"
#include "text/services/StatusReporter.h"
#include "text/store/Document.h"
#include "text/store/MarkedText.h"

namespace jarv {

SpellCheck::SpellCheck(SpellChecker& checker, SpellTarget& target)
    : checker_(checker),
      target_(target),
      linesLeft_(target.GetDocument().LineCount()),
      line_(target.GetDocument().CurrentLineNumber())
{
    checker_.LoadDictionaries();
}

bool SpellCheck::Accepts(std::string_view word) const
{
    return checker_.Accepts(word) || target_.WordList().Accepts(word, checker_.Settings().rules);
}

bool SpellCheck::FindNext()
{
    const WaitCursor wait;
    // A hit returns before the loop's step, so its line is not yet counted as done and the next
    // call continues in it. range_ must be emptied with each change of line, or the search would
    // begin in the middle of the new one.
    for (; linesLeft_ > 0; --linesLeft_, ++line_, range_ = {}) {
        if (line_ >= target_.GetDocument().LineCount())
            line_ = LineNumber{0};
        if (FindInLine()) {
            ShowMisspelling();
            return true;
        }
    }
    Report(Text::SpellingComplete, ReportKind::Refusal);
    Finish();
    return false;
}

bool SpellCheck::FindInLine()
{
    const TextLine line = target_.GetDocument().LineAt(line_);
    while (true) {
        const std::string_view word =
            NextWordToSpell(line.From(range_.end), target_.Profile(), checker_.Settings().html);
        if (word.empty())
            return false;
        // The index is the distance between two pointers, so the word must be a view into this
        // same line's text, not a copy.
        range_.start = CharIndex{static_cast<int>(word.data() - line.Text().data())};
        range_.end = range_.start + static_cast<int>(word.size());
        if (!Accepts(word)) {
            word_ = word;
            return true;
        }
    }
}

bool SpellCheck::FindAtCursor(std::string_view word)
{
    if (Accepts(word)) {
        Report(Text::SpellingOk, ReportKind::Information, word);
        return false;
    }
    const Document& document = target_.GetDocument();
    if (document.HasMark()) {
        line_ = document.Mark().anchor.line;
        range_ = MarkedRange(document.Mark(), line_, document.LineAt(line_));
    } else {
        range_ =
            WordAt(document.LineAt(line_), document.CursorIndex(), document.GetWordRules()).value_or(range_);
    }
    word_ = word;
    return true;
}

void SpellCheck::ShowMisspelling()
{
    Document& document = target_.GetDocument();
    const TextLine line = document.LineAt(line_);
    // Marks and scrolling go by column, but range_ holds character indexes, so both ends are
    // converted.
    const Position start{line.IndexToColumn(range_.start), line_};
    const Position end{line.IndexToColumn(range_.end), line_};
    target_.ScrollToSpan(start, end.column - start.column);
    document.ClearMark();
    document.PlaceCursor(line_, range_.start);
    document.MarkColumnBlock(start, end);
    target_.Refresh();
}

bool SpellCheck::MayReplace() const
{
    return !target_.GetDocument().IsReadOnly() || Refuse(Text::ReadOnlyDocument);
}

void SpellCheck::ReplaceWord(std::string_view text)
{
    Document& document = target_.GetDocument();
    // The file may have been reloaded behind the dialog.
    if (!document.LineAt(line_).Padded(range_.start, range_.end).starts_with(word_))
        return;
    document.ClearMark();
    document.PlaceCursor(line_, range_.start);
    document.CurrentLine().ReplaceChars(range_.end - range_.start, text);
    // The next search starts behind the new text, which is therefore not checked itself. If "alot"
    // at 4 to 8 becomes "a lot", the end moves to 9.
    range_.end = range_.start + static_cast<int>(text.size());
    target_.Refresh();
}

void SpellCheck::IgnoreText(std::string_view word)
{
    if (!target_.WordList().AddWord(word))
        Refuse(Text::ListBoxFull);
}

void SpellCheck::AddWordToCustom()
{
    if (!checker_.AddWordToCustom(word_))
        Refuse(Text::ListBoxFull);
}

void SpellCheck::Finish()
{
    if (target_.GetDocument().HasMark()) {
        target_.GetDocument().ClearMark();
        target_.Refresh();
    }
    checker_.SaveAddedWords();
}

} // namespace jarv
