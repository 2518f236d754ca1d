/*
 * Implements the functions by which a script reads and changes the editor, and finds them by name.
 * A call comes in through the table at the end, where the template wrapped around a function
 * fetches the active or the editable document and gives 0 when there is none. The function then
 * checks its arguments, works on the document or the frame, and returns a number. Some also pass
 * results back by writing into their argument nodes, so a script gets those through the variables
 * it passed.
 */
#include "macro/run/EditorBuiltIns.h"

#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "editor/FileLocator.h"
#include "editor/search/SearchEngine.h"
#include "kit/ui/KitApplication.h"
#include "kit/ui/KitMdi.h"
#include "macro/run/UserInputDialog.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/StatusReporter.h"
#include "text/store/Document.h"
#include "tools/ToolManager.h"

namespace jarv {
namespace {

/// A built-in that does nothing without a document.
using DocumentBuiltIn = ScriptInt (*)(const BuiltInCall&, Document&);

// The built-in is a template argument, so each instance is a plain function that fits the
// EditorBuiltIn pointer in the table.
template <DocumentBuiltIn BuiltIn>
ScriptInt OnDocument(const BuiltInCall& call)
{
    Document* document = call.Context().ActiveDocument();
    return document ? BuiltIn(call, *document) : 0;
}

template <DocumentBuiltIn BuiltIn>
ScriptInt OnWritableDocument(const BuiltInCall& call)
{
    // Asks for a document that may be changed, where OnDocument takes whichever is active.
    Document* document = call.Context().DocumentForEdit();
    return document ? BuiltIn(call, *document) : 0;
}

// Reading and moving.

/// The number is the result, however many arguments there are, and goes into the first one.
ScriptInt GiveNumber(const BuiltInCall& call, int number)
{
    // Narrowed to the range of a script number, so a large line count can come out negative;
    // LineOf turns it back.
    const ScriptInt result = Wrapped(number);
    if (call.arguments.Count() > 0)
        call.arguments[0].value = result;
    return result;
}

ScriptInt GetChar(const BuiltInCall& call, Document& document)
{
    // Through unsigned char, so that 0xE9 gives 233 and not a negative number.
    return GiveNumber(call, static_cast<unsigned char>(document.CurrentLineForEdit().CharAtCursor()));
}

ScriptInt GetColumnPos(const BuiltInCall& call, Document& document)
{
    return GiveNumber(call, document.CursorIndex().Value());
}

ScriptInt GetLineCount(const BuiltInCall& call, Document& document)
{
    return GiveNumber(call, document.LineCount());
}

ScriptInt GetLinePos(const BuiltInCall& call, Document& document)
{
    return GiveNumber(call, document.CurrentLineNumber().Value());
}

/// A line number that has wrapped below 0 still names its line, up to 65535.
LineNumber LineOf(const ScriptNode& argument)
{
    return LineNumber{static_cast<std::uint16_t>(argument.value)};
}

ScriptInt GetLine(const BuiltInCall& call, Document& document)
{
    if (!call.Takes(1, 2))
        return 0;
    // Without a second argument the line is the one the cursor is on. The text goes into the first
    // argument, and the result only tells that it was done.
    const LineNumber line =
        call.arguments.Count() == 2 ? LineOf(call.arguments[1]) : document.CurrentLineNumber();
    call.arguments[0].SetText(std::string(document.LineAt(line).Text()));
    return 1;
}

ScriptInt SetColumnPos(const BuiltInCall& call, Document& document)
{
    if (!call.Takes(1))
        return 0;
    // The result is the position that SetCursor gives back, which need not be the one asked for.
    return Wrapped(document.CurrentLine().SetCursor(CharIndex{call.arguments[0].value}).Value());
}

ScriptInt SetLinePos(const BuiltInCall& call, Document& document)
{
    return call.Takes(1) && document.GotoLine(LineOf(call.arguments[0]));
}

// Writing.

ScriptInt Type(Document& document, std::string_view text)
{
    document.CurrentLine().TypeText(text);
    return 1;
}

/// The first argument filled in with the others; nothing, after a warning, when it is no text.
std::optional<std::string> Formatted(const BuiltInCall& call, std::string_view function)
{
    // The first argument is the format, and the values for it start at argument 1. The number of
    // arguments is not checked here.
    if (call.arguments.IsText(0))
        return call.arguments.Format(call.arguments[0].ValueText(), 1);
    call.Warn(LoadFormattedMessage(Text::BadArgument, function));
    return std::nullopt;
}

ScriptInt InsertLine(const BuiltInCall& call, Document& document)
{
    if (!call.Takes(1))
        return 0;
    // Has to come before Type, which writes into whatever line is current at that moment.
    document.InsertEmptyLine();
    return Type(document, call.arguments[0].ValueText());
}

ScriptInt PutChar(const BuiltInCall& call, Document& document)
{
    if (!call.Takes(1))
        return 0;
    // A NUL in the text would make the saved file a binary one.
    const char character = static_cast<char>(call.arguments[0].value);
    return character ? Type(document, {&character, 1}) : 0;
}

ScriptInt PutNumber(const BuiltInCall& call, Document& document)
{
    return call.Takes(1) ? Type(document, std::to_string(call.arguments[0].value)) : 0;
}

ScriptInt PutString(const BuiltInCall& call, Document& document)
{
    const auto text = Formatted(call, "put_string");
    return text ? Type(document, *text) : 0;
}

// Files.

void WarnNotFound(const BuiltInCall& call, const std::string& name)
{
    call.Warn(LoadFormattedMessage(Text::FileOpenFailed, name));
}

ScriptInt LocateFileBuiltIn(const BuiltInCall& call)
{
    if (!call.arguments.IsText(0))
        return 0;
    // When nothing is found, the argument keeps its text and the script sees 0, without a warning.
    const auto path = LocateFile(call.arguments[0].TextAsWritten(), {});
    if (path)
        call.arguments[0].SetText(*path);
    return path.has_value();
}

ScriptInt OpenFile(const BuiltInCall& call)
{
    if (!call.Takes(1, 2))
        return 0;
    const std::string name = call.arguments[0].ValueText();
    const int line = call.arguments.Count() == 2 ? LineOf(call.arguments[1]).Value() : 0;
    if (LocateAndOpenFile(call.editor.frame, name, {}, line))
        call.Context().RunHandler(CommandId::FileName);
    else
        WarnNotFound(call, name);
    // The result is 0 whether or not the file was opened, so a script can't tell from it; a
    // failure shows only as a warning.
    return 0;
}

ScriptInt ReadFileBuiltIn(const BuiltInCall& call, Document&)
{
    if (!call.Takes(1))
        return 0;
    const std::string name = call.arguments[0].ValueText();
    const auto path = LocateFile(name, {});
    if (!path)
        WarnNotFound(call, name);
    return path && call.Context().InsertFileAtCursor(*path, true);
}

ScriptInt SetFileName(const BuiltInCall& call, Document& document)
{
    if (!call.Takes(1))
        return 0;
    const std::string name = call.arguments[0].ValueText();
    // A file that can't be located still gets a name, built from the short form of the one given.
    document.File().SetName(LocateFile(name, {}).value_or(FullPathName(ShortName(name))));
    return 1;
}

// The rest of the editor.

ScriptInt SetFindText(const BuiltInCall& call)
{
    return call.Takes(1) && call.editor.search.SetFindText(call.arguments[0].ValueText());
}

ScriptInt SetReplaceText(const BuiltInCall& call)
{
    return call.Takes(1) && call.editor.search.SetReplaceText(call.arguments[0].ValueText());
}

ScriptInt Message(const BuiltInCall& call, Document&)
{
    if (const auto text = Formatted(call, "message"))
        Report(*text, ReportKind::HeldError);
    return 1;
}

/// The command goes on as written: its $-variables are filled in, safely, when the program is started.
ScriptInt Spawn(const BuiltInCall& call)
{
    // The values are bits that scripts add up: 19 is 16 + 2 + 1, which runs the command through
    // the command processor, captures its output and saves first. They are part of the script
    // language, so they must keep their values.
    enum Flag { Save = 1, CaptureOutput = 2, CaptureErrors = 4, AskArguments = 8, CommandProcessor = 16 };

    if (!call.Takes(1, 3))
        return 0;
    const ScriptArguments& arguments = call.arguments;
    const std::string command = arguments[0].TextAsWritten();
    if (command.empty())
        return 0;

    // Flags count only as the third argument, so a script that wants them must give a directory
    // too.
    const int flags = arguments.Count() == 3 ? arguments[2].value : 0;
    ToolRecord record =
        flags & CommandProcessor ? ToolRecord::ForCommandLine(command) : ToolRecord::ForProgram(command);
    if (arguments.Count() >= 2)
        record.directory = arguments[1].TextAsWritten();
    record.saveFirst = flags & Save;
    record.captureOutput = flags & CaptureOutput;
    record.captureErrors = flags & CaptureErrors;
    record.askArguments = flags & AskArguments;
    call.editor.tools.RunRecord(record);
    return 0;
}

ScriptInt UserInput(const BuiltInCall& call)
{
    const ScriptArguments& arguments = call.arguments;
    // Two arguments are one prompt and its variable, four are two such pairs. The test for two
    // comes first, so that Takes warns only about other counts.
    if (arguments.Count() != 2 && !call.Takes(4))
        return 0;

    const std::vector<std::string> prompts =
        arguments.Count() == 2 ? std::vector{arguments[0].TextAsWritten()}
                               : std::vector{arguments[0].ValueText(), arguments[2].ValueText()};
    UserInputDialog dialog(call.editor.frame.Window(), prompts);
    // Cancelling leaves the script's variables as they were.
    if (!dialog.RunModal())
        return 0;

    // Answers go to the odd arguments: argument 1 gets answer 0, and argument 3 gets answer 1.
    for (int i = 1; i < arguments.Count(); i += 2) {
        const std::string answer = dialog.AnswerText(i / 2);
        // Only a string variable gets the text, but the number read from the answer is set for
        // both kinds.
        if (arguments[i].type == ValueType::StringVariable)
            arguments[i].SetText(answer);
        arguments[i].value = ScriptNumber(answer);
    }
    return 1;
}

ScriptInt Yield(const BuiltInCall& call)
{
    // A tap of Escape is left for the end of the loop to see: the pump would use it up.
    return call.Takes(0) && !IsKeyDown(Key::Escape) && PumpMessagesKeymap();
}

struct NamedBuiltIn {
    std::string_view name;
    EditorBuiltIn function;
};

// The wrapper in each row decides what the function needs: a document, one that can be edited, or
// neither. A function that takes a Document must have one of the two wrappers to fit the pointer
// type.
constexpr NamedBuiltIn BuiltIns[] = {
    {"get_char", OnDocument<GetChar>},
    {"get_column_pos", OnDocument<GetColumnPos>},
    {"get_line", OnDocument<GetLine>},
    {"get_line_count", OnDocument<GetLineCount>},
    {"get_line_pos", OnDocument<GetLinePos>},
    {"insert_line", OnWritableDocument<InsertLine>},
    {"locate_file", LocateFileBuiltIn},
    {"message", OnWritableDocument<Message>},
    {"open_file", OpenFile},
    {"put_char", OnWritableDocument<PutChar>},
    {"put_number", OnWritableDocument<PutNumber>},
    {"put_string", OnWritableDocument<PutString>},
    {"read_file", OnDocument<ReadFileBuiltIn>},
    {"set_column_pos", OnDocument<SetColumnPos>},
    {"set_file_name", OnWritableDocument<SetFileName>},
    {"set_find_text", SetFindText},
    {"set_line_pos", OnDocument<SetLinePos>},
    {"set_replace_text", SetReplaceText},
    {"spawn", Spawn},
    {"user_input", UserInput},
    {"yield", Yield},
};

} // namespace

EditorBuiltIn FindEditorBuiltIn(std::string_view name)
{
    // A plain search from the top, so the rows may stand in any order as long as no two names
    // differ only in case.
    for (const NamedBuiltIn& builtIn : BuiltIns)
        if (EqualsNoCase(builtIn.name, name))
            return builtIn.function;
    return nullptr;
}

} // namespace jarv
