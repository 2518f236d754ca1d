#pragma once

#include "controls/DialogBase.h"
#include "controls/HistoryComboBox.h"

#include <string>

namespace jarv {

/// Asks for the command line of a script, whose file is looked for from the current directory.
class ScriptDialog : public DialogBase {
public:
    /// The dialog starts with that command line, and changes it with Run and with Find.
    ScriptDialog(KitWindow& parent, std::string& commandLine);

private:
    void OnRun();
    void OnFind();
    void LimitText(int characters);
    void ShowCommandLine();
    void UpdateRunButton();

    std::string& commandLine_;
    HistoryComboBox field_;
    KitButton run_;
};

} // namespace jarv
