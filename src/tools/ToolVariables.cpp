/*
 * Replaces $-variables in a text by values from the editor, the project and the directories. Both
 * ways of expanding go through the text from left to right, ask `ExpandVariable` at each position,
 * and move on by the length of the name or by one character. They differ in what becomes of a
 * value: `Expand` joins it to a plain string, while `ExpandCommand` hands it to a `ShellText`,
 * which keeps it apart from the shell text around it. Values are not searched for variables again.
 */
#include "tools/ToolVariables.h"

#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "kit/system/FileSystem.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"
#include "text/store/Document.h"
#include "tools/ShellText.h"

#include <utility>

namespace jarv {
namespace {

// Holds references, so it is made afresh for each expansion and must not outlive it.
struct EditorState {
    const CommandContext& context;
    const std::function<std::string()>& currentProject;

    PathParts File() const { return PathParts(context.CurrentFileName()); }
    PathParts Project() const { return PathParts(currentProject()); }
};

std::string CursorColumn(const EditorState& state)
{
    const Document* document = state.context.ActiveDocument();
    return document ? std::to_string(document->CursorIndex().Value()) : "";
}

std::string CursorLineNumber(const EditorState& state)
{
    const Document* document = state.context.ActiveDocument();
    // Lines are counted from 0 in the document and from 1 here. Without a document the line is 1,
    // whereas the column is empty.
    return std::to_string(document ? document->CurrentLineNumber().Value() + 1 : 1);
}

std::string ExtensionWithoutDot(const EditorState& state)
{
    // The extension has its dot: ".cpp" gives "cpp", and an empty one stays empty.
    return state.File().ext.erase(0, 1);
}

// The drive names expand to nothing but still have to be known: without its entry, "$FDR" would be
// taken for "$FD" and leave an "R" behind the directory.
std::string NoDrive(const EditorState&)
{
    return {};
}

struct Variable {
    std::string_view name;
    std::string_view shortName;
    // Called when its variable is found, so the marked text or the project is not fetched for a
    // command that does not name it.
    std::string (*value)(const EditorState&);
};

/// No delimiter ends a name, so a name stands before those that it starts with.
constexpr Variable Variables[] = {
    {"$Column", "$C", CursorColumn},
    {"$Dir", "$DIR", [](const EditorState&) { return CurrentDirectory(); }},
    {"$ExtBase", "$EB", ExtensionWithoutDot},
    {"$Ext", "$E", [](const EditorState& state) { return state.File().ext; }},
    {"$FileName", "$FN", [](const EditorState& state) { return state.File().full; }},
    {"$FileBase", "$FB", [](const EditorState& state) { return state.File().name; }},
    {"$FileDrive", "$FDR", NoDrive},
    {"$FileDir", "$FD", [](const EditorState& state) { return state.File().dir; }},
    {"$File", "$F", [](const EditorState& state) { return state.File().nameExt; }},
    {"$Line", "$L", CursorLineNumber},
    {"$ProjectBase", "$PB", [](const EditorState& state) { return state.Project().name; }},
    {"$ProjectDrive", "$PDR", NoDrive},
    {"$ProjectFile", "$PF", [](const EditorState& state) { return state.Project().nameExt; }},
    {"$ProjectDir", "$PD", [](const EditorState& state) { return state.Project().dir; }},
    {"$Word", "$W", [](const EditorState& state) { return state.context.CopyMarkedText(); }},
    {"$JarvDir", "$JD", [](const EditorState&) { return TheOptions->Directory(ProgramDirectory::Program); }},
};

// An empty value is still an expansion, and its name is removed from the text; no expansion at all
// means that the text stays.
struct Expansion {
    std::size_t nameLength;
    std::string value;
};

/// Of the variable that the text starts with, if any.
std::optional<Expansion> ExpandVariable(std::string_view text, const EditorState& state)
{
    if (!text.starts_with('$'))
        return std::nullopt;
    for (const Variable& variable : Variables) {
        // The long name has to be tried first, because the short one may be its beginning: "$C"
        // would match "$Column" and leave "olumn". Near the end of the text `substr` gives a
        // shorter piece, which matches no longer name.
        for (const std::string_view name : {variable.name, variable.shortName}) {
            if (EqualsNoCase(text.substr(0, name.size()), name))
                return Expansion{name.size(), variable.value(state)};
        }
    }
    return std::nullopt;
}

} // namespace

ToolVariables::ToolVariables(EditorFrame& frame, std::function<std::string()> currentProject)
    : frame_(frame), currentProject_(std::move(currentProject))
{
}

std::string ToolVariables::Expand(std::string_view text) const
{
    const EditorState state{frame_.Context(), currentProject_};
    std::string result;
    while (!text.empty()) {
        const auto expansion = ExpandVariable(text, state);
        // With "main.c" as the current file, "$FB.o" gives "main" for the first three characters
        // and then ".o", one character at a time.
        result += expansion ? expansion->value : text.substr(0, 1);
        text.remove_prefix(expansion ? expansion->nameLength : 1);
    }
    return result;
}

ShellText ToolVariables::ExpandCommand(std::string_view command, std::optional<std::string_view> file) const
{
    const EditorState state{frame_.Context(), currentProject_};
    ShellText result;
    while (!command.empty()) {
        // Without a file, "%s" is ordinary text. A '$' that starts no known name is passed on as
        // well, so "$HOME" is left for the shell.
        const auto expansion = file && command.starts_with(FilePlaceholder)
                                   ? Expansion{FilePlaceholder.size(), std::string(*file)}
                                   : ExpandVariable(command, state);
        // The pieces have to be added in their order, since the form a value takes depends on the
        // quotes opened before it. With "my file.c" for "%s", "cc -c %s" passes the name as one
        // argument.
        if (expansion)
            result.AddValue(expansion->value);
        else
            result.AddText(command.substr(0, 1));
        command.remove_prefix(expansion ? expansion->nameLength : 1);
    }
    return result;
}

} // namespace jarv
