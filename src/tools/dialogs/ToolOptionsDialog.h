#pragma once

#include "controls/DeleteKeyListBox.h"
#include "controls/DialogBase.h"
#include "resources/dialogs/ToolDialogs.h"
#include "tools/ToolRecord.h"
#include "tools/dialogs/DisplayButtons.h"

#include <vector>

namespace jarv {

/// Edits the list of tools in place: however it ends, the changes stay.
class ToolOptionsDialog : public DialogBase {
public:
    ToolOptionsDialog(KitWindow& parent, std::vector<ToolRecord>& tools);

private:
    void OnKind();
    void OnSelect();
    void OnFind();
    void OnAdd();
    void OnUpdate();
    void OnDelete();

    /// Lists the tools and empties the fields.
    void StartAfresh();
    void UpdateButtons();
    ToolRecord ReadControls() const;
    /// Also completes the program's path and finds out its kind.
    bool Validate(ToolRecord& tool);
    bool RejectProgram(std::string_view reason);

    std::vector<ToolRecord>& tools_;
    std::string keptProgram_; ///< What the program field held before a command line took it over.
    DeleteKeyListBox list_{*this, ToolOptionsControl::Tools};
    KitEdit program_{*this, ToolOptionsControl::Program};
    KitEdit menuText_{*this, ToolOptionsControl::MenuText};
    KitEdit arguments_{*this, ToolOptionsControl::Arguments};
    KitEdit directory_{*this, ToolOptionsControl::Directory};
    KitRadioButton dos_{*this, ToolOptionsControl::Dos};
    KitRadioButton windows_{*this, ToolOptionsControl::Windows};
    KitRadioButton commandLine_{*this, ToolOptionsControl::CommandLine};
    DisplayButtons display_{*this, RunDisplay::Minimized};
    KitCheckBox captureOutput_{*this, ToolOptionsControl::CaptureOutput};
    KitCheckBox captureErrors_{*this, ToolOptionsControl::CaptureErrors};
    KitCheckBox askArguments_{*this, ToolOptionsControl::AskArguments};
    KitCheckBox saveFirst_{*this, ToolOptionsControl::SaveFirst};
    KitButton add_{*this, ToolOptionsControl::Add};
    KitButton update_{*this, ToolOptionsControl::Update};
    KitButton delete_{*this, ToolOptionsControl::Delete};
};

} // namespace jarv
