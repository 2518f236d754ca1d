#pragma once

#include "tools/output/OutputWindow.h"

namespace jarv {

/// The output of a compile. The compiled document is attached to it, and follows the selection from error to
/// error.
class CompilerOutputWindow : public OutputWindow {
public:
    explicit CompilerOutputWindow(EditorFrame& frame);

    void NextError();
    void PreviousError();

private:
    void OnSelect() override;
    bool GotoLine() override;

    void StepToError(int from, int step);
    ErrorLine ParseSelectedLine();
    std::string CompiledFile() const;
    bool OpenOrRefuse(const std::string& name, int lineNumber, const std::string& folder);
};

/// When stepping finds no further error or warning line.
inline constexpr std::string_view NoMoreErrorsText = "No more errors.";

} // namespace jarv
