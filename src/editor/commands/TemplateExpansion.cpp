#include "editor/commands/TemplateExpansion.h"

#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "editor/commands/Typing.h"
#include "editor/view/EditorPane.h"
#include "language/syntax/ExtensionProfile.h"
#include "language/templates/TemplateManager.h"
#include "text/services/Ascii.h"
#include "text/store/Braces.h"
#include "text/store/Document.h"

#include <algorithm>

namespace jarv {

namespace {

/// The last word of a text, with any delimiters that follow it.
std::string_view LastWord(std::string_view text, const ExtensionSettings& settings)
{
    const auto isBreak = [&](char c) { return settings.IsDelimiter(c); };
    const auto wordEnd = std::find_if_not(text.rbegin(), text.rend(), isBreak);
    return {std::find_if(wordEnd, text.rend(), isBreak).base(), text.end()};
}

/// Types the text of a template, and obeys its escapes.
class TemplateTypist {
public:
    TemplateTypist(CommandContext& context, Document& document) : context_(context), document_(document) {}

    void Type(std::string_view text)
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size() && RunEscape(text[i + 1]))
                ++i;
            else
                document_.CurrentLine().TypeChar(text[i]);
        }
        if (cursor_)
            document_.PlaceCursor(cursor_->line, cursor_->index);
    }

private:
    bool RunEscape(char letter)
    {
        switch (ToLower(letter)) {
        case 'b':
            context_.RunHandler(CommandId::TabBack);
            return true;
        case 'c':
            cursor_ = {document_.CurrentLineNumber(), document_.CursorIndex()};
            return true;
        case 'n':
            NewIndentedLine(document_);
            return true;
        case 't':
            context_.RunHandler(CommandId::Tab);
            return true;
        default:
            return false;
        }
    }

    CommandContext& context_;
    Document& document_;
    std::optional<CharPlace> cursor_;
};

} // namespace

bool ExpandTemplate(EditorPane& pane)
{
    CursorLine line = pane.GetDocument().CurrentLine();
    if (!line.IsAtNonWordChar())
        return false;

    const std::string head = line.Line().Padded(CharIndex{0}, line.CursorIndex());
    const std::string_view word = LastWord(head, pane.Profile().Settings());
    const std::string_view keyword = word.substr(0, TemplateEntry::MaxKeyword);
    if (keyword.empty())
        return false;
    const std::optional<std::string> expansion = pane.Frame().GetTemplateManager().FindExpansion(keyword);
    if (!expansion)
        return false;

    line.CursorLeft(static_cast<int>(word.size()));
    line.ReplaceChars(static_cast<int>(keyword.size()), {});
    TemplateTypist{pane.Context(), pane.GetDocument()}.Type(*expansion);
    return true;
}

} // namespace jarv
