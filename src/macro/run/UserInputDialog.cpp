#include "macro/run/UserInputDialog.h"

#include "resources/dialogs/MacroDialogs.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr int MaxAnswer = 121;

} // namespace

UserInputDialog::UserInputDialog(KitWindow& parent, const std::vector<std::string>& prompts)
    : DialogBase(parent, prompts.size() == 1 ? UserInputLayout() : UserInputPairLayout(),
                 HelpNumber::UserInput)
{
    Ask(prompts.front(), UserInputControl::Prompt, UserInputControl::Answer);
    if (prompts.size() > 1)
        Ask(prompts.back(), UserInputControl::SecondPrompt, UserInputControl::SecondAnswer);

    const auto first = std::ranges::find_if(answers_, &KitEdit::IsEnabled);
    ok_.SetEnabled(first != answers_.end());
    if (first != answers_.end())
        first->SetFocus();
}

std::string UserInputDialog::AnswerText(int question) const
{
    return answers_[static_cast<std::size_t>(question)].GetText();
}

void UserInputDialog::Ask(const std::string& prompt, int promptId, int answerId)
{
    prompts_.emplace_back(*this, promptId).SetText(prompt);
    KitEdit& answer = answers_.emplace_back(*this, answerId, TextEncoding::Document);
    answer.LimitText(MaxAnswer);
    answer.SetEnabled(!prompt.empty());
}

} // namespace jarv
