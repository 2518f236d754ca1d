#pragma once

#include "controls/DialogBase.h"
#include "resources/dialogs/ToolDialogs.h"
#include "tools/dialogs/DisplayButtons.h"

namespace jarv {

struct BatchSettings;

/// What the Compiler Options and the Project Options have in common: the batch settings and a command line.
class BatchOptionsDialog : public DialogBase {
protected:
    BatchOptionsDialog(KitWindow& parent, const DialogLayout& layout, HelpNumber helpNumber,
                       BatchSettings& settings);

    /// Sets the controls to the chosen mode. The last thing that a constructor does.
    void ShowChosenMode();
    bool UsesJarvFile() const { return useJarvFile_.IsChecked(); }

    std::string CommandLine() const { return commandLine_.GetText(); }
    void SetCommandLine(std::string_view line);
    /// Selects the command line and gives it the focus.
    void EditCommandLine();
    /// Whether its program can be found, or the user vouches for it.
    bool CheckCommandLine();
    /// False when they cannot be used, and the dialog must stay.
    bool StoreSettings();

    /// What the command line starts as, each time that the Jarv file is chosen.
    virtual std::string FirstCommandLine() const { return {}; }
    virtual void OnCommandLineChanged() {}
    virtual void ReportMissingHelper() = 0;

private:
    void OnCapture();
    void CommandLineChanged();
    bool CheckProgram(KitEdit& field);

    BatchSettings& settings_;
    std::string keptRunFile_; ///< What the run file's field held before the Jarv file took it over.
    KitRadioButton useJarvFile_{*this, BatchOptionsControl::UseJarvFile};
    KitRadioButton useOtherFile_{*this, BatchOptionsControl::UseOtherFile};
    KitEdit runFile_{*this, BatchOptionsControl::RunFile};
    KitCheckBox debug_{*this, BatchOptionsControl::Debug};
    DisplayButtons display_{*this, RunDisplay::MinimizedInactive};
    KitEdit commandLine_{*this, BatchOptionsControl::CommandLine};
    KitCheckBox capture_{*this, BatchOptionsControl::CaptureErrors};
};

} // namespace jarv
