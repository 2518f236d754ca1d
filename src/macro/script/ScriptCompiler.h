#pragma once

#include "macro/script/ScriptScanner.h"
#include "macro/script/ScriptTree.h"

#include <functional>
#include <string>
#include <string_view>

namespace jarv {

/// Turns the text of a script into its syntax tree, which it owns, and lists the errors that it finds.
class ScriptCompiler {
public:
    /// Takes one or more lines, each with its line end.
    using Printer = std::function<void(std::string_view lines)>;

    ScriptCompiler(std::string fileName, std::string_view source, Printer print);
    ScriptCompiler(const ScriptCompiler&) = delete;
    ScriptCompiler& operator=(const ScriptCompiler&) = delete;

    /// The program node; null after a syntax error. Throws `ScriptLimit` for a script that is too large.
    ScriptNode* Parse();

    // For the grammar.
    const ScriptToken& NextToken();
    void ReportParseError(std::string_view reason);
    void SetProgram(ScriptNode* program) { program_ = program; }

private:
    void ReportScanError(std::string_view reason) const;
    void PrintListing(int caretColumn, const std::string& placeAndReason) const;

    std::string fileName_;
    std::string source_;
    Printer print_;
    ScriptScanner scanner_{source_};
    ScriptTree tree_{scanner_};
    ScriptNode* program_ = nullptr;
    bool failed_ = false;
};

} // namespace jarv
