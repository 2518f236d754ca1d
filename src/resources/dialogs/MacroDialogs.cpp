/*
 * Describes the dialogs for running a script, for asking the user one or two questions, and for
 * the macros in the menu. The two question dialogs are put together from Question and
 * UserInputContent, so they differ only in their dialog id and in the number of questions.
 */
#include "resources/dialogs/MacroDialogs.h"

#include <utility>

namespace jarv {

using namespace layout;

namespace {

// The prompt is a label with an id, so that its text can be set once the question is known; the
// answer field stands below it.
LayoutItem Question(int prompt, int answer)
{
    return Stack({Label(prompt, ""), Edit(answer, 50)});
}

// Takes the questions by value, adds the button row as the last item and moves the result into the
// stack. The stretch at the front of the row pushes the buttons to the right.
LayoutItem UserInputContent(Items questions)
{
    questions.push_back(Row({Stretch(), DefaultButton(DialogButton::Ok, "OK"),
                             Button(DialogButton::Cancel, "Cancel"), Button(DialogButton::Help, "&Help")}));
    return Stack(std::move(questions));
}

} // namespace

DialogLayout ScriptLayout()
{
    using namespace ScriptControl;
    return {4000, "Execute Macro Script",
            Stack({
                Label("&Script and Arguments:"),
                ComboBox(CommandLine, 56),
                Row({Stretch(), DefaultButton(Run, "&Run"), Button(Find, "&Find..."),
                     Button(DialogButton::Cancel, "Cancel"), Button(DialogButton::Help, "&Help")}),
            })};
}

DialogLayout UserInputLayout()
{
    using namespace UserInputControl;
    return {4100, "User Input", UserInputContent({Question(Prompt, Answer)})};
}

// The first question has the same ids as in UserInputLayout, so code that fills in Prompt and
// reads Answer fits both dialogs; only the second pair is additional.
DialogLayout UserInputPairLayout()
{
    using namespace UserInputControl;
    return {4200, "User Input",
            UserInputContent({Question(Prompt, Answer), Question(SecondPrompt, SecondAnswer)})};
}

// Add is the default button here, and there is no OK button: the dialog offers Cancel as its only
// DialogButton besides Help.
DialogLayout MacroOptionsLayout()
{
    using namespace MacroOptionsControl;
    return {3300, "Macro Options",
            Row({
                Stack({
                    Label("Menu &Items:"),
                    ListBox(List, 44, 8),
                    Grid(2, {Label("Macro &Name:"), Edit(MacroFile, 34), Label("&Menu Text:"),
                             Edit(MenuText, 34)}),
                }),
                Stack({Button(Find, "&Find..."), DefaultButton(Add, "&Add"), Button(Update, "&Update"),
                       Button(Delete, "&Delete"), Stretch(), Button(DialogButton::Cancel, "Cancel"),
                       Button(DialogButton::Help, "&Help")}),
            })};
}

} // namespace jarv
