#pragma once

#include "controls/DialogBase.h"

#include <deque>
#include <string>
#include <vector>

namespace jarv {

/// Asks the one or two questions of a script. A question without a prompt cannot be answered.
class UserInputDialog : public DialogBase {
public:
    UserInputDialog(KitWindow& parent, const std::vector<std::string>& prompts);

    std::string AnswerText(int question) const;

private:
    void Ask(const std::string& prompt, int promptId, int answerId);

    std::deque<KitStatic> prompts_;
    std::deque<KitEdit> answers_;
    KitButton ok_{*this, DialogButton::Ok};
};

} // namespace jarv
