#include "macro/script/ScriptCompiler.h"

#include "macro/script/ScriptGrammar.h"
#include "text/services/Messages.h"

#include <algorithm>
#include <utility>

namespace jarv {
namespace {

constexpr int MaxCaretColumn = 1024;

std::string WithPlainLineEnds(std::string_view text)
{
    std::string plain;
    for (; !text.empty(); text.remove_prefix(1))
        if (!text.starts_with("\r\n"))
            plain += text.front();
    return plain;
}

} // namespace

ScriptCompiler::ScriptCompiler(std::string fileName, std::string_view source, Printer print)
    : fileName_(std::move(fileName)), source_(WithPlainLineEnds(source)), print_(std::move(print))
{
}

ScriptNode* ScriptCompiler::Parse()
{
    scriptparse(*this, tree_);
    return failed_ ? nullptr : program_;
}

const ScriptToken& ScriptCompiler::NextToken()
{
    const ScriptToken& token = scanner_.Next();
    if (token.unterminated)
        ReportScanError("Unterminated string!");
    return token;
}

void ScriptCompiler::ReportParseError(std::string_view reason)
{
    failed_ = true;
    if (scanner_.Current().text.empty())
        PrintListing(1, FormatMessageText("Line %s: Reason: 'Unexpected EOF found while looking for input.'",
                                          {std::to_string(scanner_.Line())}));
    else
        ReportScanError(reason);
}

void ScriptCompiler::ReportScanError(std::string_view reason) const
{
    PrintListing(scanner_.Column(),
                 FormatMessageText("Line: %s:  Reason: '%s' ", {ZeroPadded(scanner_.Line(), 4), reason}));
}

void ScriptCompiler::PrintListing(int caretColumn, const std::string& placeAndReason) const
{
    const std::string indent(std::clamp(caretColumn, 1, MaxCaretColumn) - 1, ' ');
    print_(FormatMessageText("%s\n%s^\nFile: %s  %s\n",
                             {scanner_.SourceLine(), indent, fileName_, placeAndReason}));
}

} // namespace jarv
