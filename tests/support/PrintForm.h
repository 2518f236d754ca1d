#pragma once

#include <string>

class QWidget;

namespace jarv::test {

/// What to change in the print dialog. The rest stays as the dialog offers it.
struct PrintForm {
    std::string pdfFile; ///< Empty cancels the dialog.
    bool all = false;
    int fromPage = 0;
    int toPage = 0;
    int copies = 0;
};

void FillPrintDialog(QWidget& dialog, const PrintForm& form);
void ChooseLandscape(QWidget& setupDialog);

} // namespace jarv::test
