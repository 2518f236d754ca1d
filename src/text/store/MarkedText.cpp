/*
 * Works out which lines and characters a document's mark covers, and copies them to a string or a
 * file. MarkedLines limits the mark to lines that can be used, MarkedRange finds the part of one
 * such line, and MarkedPart turns it into text. Since a mark may outlast its text, loops should
 * run over MarkedLines and not over the mark's own lines.
 */
#include "text/store/MarkedText.h"

#include "text/store/Document.h"
#include "text/store/LineWriter.h"

#include <algorithm>

namespace jarv {

LineRange MarkedLines(const Document& document)
{
    const TextMark& mark = document.Mark();
    // From 0 to -1 is an empty range: its count is 0 and a loop over it does not run.
    if (!mark.Exists() || mark.kind == MarkKind::None || mark.kind == MarkKind::Inert)
        return {LineNumber{0}, LineNumber{-1}};
    const auto [first, last] = mark.Lines();
    // With VirtualLine at 10, a mark from 8 to 12 becomes 8 to 9 for whole lines and 8 to 10 for
    // other kinds. One from 12 to 14 becomes 12 to 11, so the count is 0 and not negative.
    const LineNumber limit = document.VirtualLine() - (mark.kind == MarkKind::Lines ? 1 : 0);
    return {first, std::max(std::min(last, limit), first - 1)};
}

LineRange LinesWithMarkedText(const Document& document)
{
    LineRange lines = MarkedLines(document);
    const TextMark& mark = document.Mark();
    const MarkBounds bounds = mark.Bounds();
    // If MarkedLines has already cut the range short, its last line is not the stop line and must
    // stay.
    if (mark.IsStream() && bounds.stop.column == 0 && lines.last == bounds.stop.line)
        --lines.last;
    return lines;
}

IndexRange MarkedRange(const TextMark& mark, LineNumber number, TextLine line)
{
    if (mark.kind == MarkKind::Lines)
        return {CharIndex{0}, line.End()};
    const auto [start, stop] = mark.Bounds();
    if (!mark.IsStream() || mark.IsOnOneLine())
        return {line.ColumnToIndex(start.column), line.ColumnToIndex(stop.column)};

    const auto withinText = [&](Column column) { return std::min(line.ColumnToIndex(column), line.End()); };
    return {number == start.line ? withinText(start.column) : CharIndex{0},
            number == stop.line ? withinText(stop.column) : line.End()};
}

std::string MarkedPart(const Document& document, LineNumber number)
{
    const TextLine line = document.LineAt(number);
    const auto [start, end] = MarkedRange(document.Mark(), number, line);
    return line.Padded(start, end);
}

std::optional<std::string> WordText(const Document& document)
{
    const TextLine line = document.LineAt(document.CurrentLineNumber());
    const auto word = WordAt(line, document.CursorIndex(), document.GetWordRules());
    if (!word)
        return std::nullopt;
    return std::string{line.Between(word->start, word->end)};
}

std::optional<std::string> MarkedOrWordText(const Document& document)
{
    const TextMark& mark = document.Mark();
    if (!mark.Exists())
        return WordText(document);
    if (mark.kind == MarkKind::Lines || !mark.IsOnOneLine())
        return std::nullopt;

    const TextLine line = document.LineAt(mark.anchor.line);
    const auto [start, end] = MarkedRange(mark, mark.anchor.line, line);
    const std::string_view text = line.Between(start, end);
    // Between leaves out virtual space, so a mark wholly beyond the text comes out empty and gives
    // nothing.
    return text.empty() ? std::nullopt : std::optional{std::string{text}};
}

bool WriteMarkToFile(const Document& document, const std::string& path)
{
    LineWriter writer{path, SafeFile::AnyPermissions, Whose::Users};
    const auto [first, last] = MarkedLines(document);
    for (LineNumber line = first; line <= last; ++line)
        writer.WriteLine(MarkedPart(document, line));
    return writer.Commit();
}

} // namespace jarv
