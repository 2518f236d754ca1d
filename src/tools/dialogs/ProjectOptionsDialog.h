#pragma once

#include "tools/dialogs/BatchOptionsDialog.h"

namespace jarv {

class ToolVariables;
struct SampleCommand;

/// Edits the make command and the settings of its run.
class ProjectOptionsDialog : public BatchOptionsDialog {
public:
    ProjectOptionsDialog(KitWindow& parent, BatchSettings& settings, SampleCommand& command,
                         const ToolVariables& variables);

private:
    std::string FirstCommandLine() const override;
    void ReportMissingHelper() override;

    void OnUpdate();
    bool StoreCommand();

    SampleCommand& command_;
    const ToolVariables& variables_;
};

} // namespace jarv
