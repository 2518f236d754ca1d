/*
 * Fills in Qt's print dialogs by finding their controls by type and object name, then clicks OK or
 * Cancel.
 */
#include "support/PrintForm.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <stdexcept>

namespace jarv::test {
namespace {

template <typename Control>
Control& Find(QWidget& dialog, const char* name = "")
{
    // Without a name, the first control of that type is taken.
    auto* control = dialog.findChild<Control*>(*name ? QString(name) : QString());
    // A disabled control counts as missing, as a user could not work it either.
    if (!control || !control->isEnabled())
        throw std::logic_error(std::string("the dialog does not offer ") + name);
    return *control;
}

void Press(QWidget& dialog, QDialogButtonBox::StandardButton button)
{
    Find<QDialogButtonBox>(dialog).button(button)->click();
}

} // namespace

void FillPrintDialog(QWidget& dialog, const PrintForm& form)
{
    // An empty file name means that the user cancels; the rest of the form is then ignored.
    if (form.pdfFile.empty())
        return Press(dialog, QDialogButtonBox::Cancel);

    // The printer is chosen first, because Find throws if the file name field is not enabled yet.
    auto& printers = Find<QComboBox>(dialog, "printers");
    printers.setCurrentIndex(printers.findText("PDF", Qt::MatchContains));
    Find<QLineEdit>(dialog, "filename").setText(QString::fromStdString(form.pdfFile));
    if (form.all)
        Find<QRadioButton>(dialog, "printAll").click();
    if (form.fromPage > 0) {
        // The page fields can be used only once the range is selected, so this click has to come
        // before them.
        Find<QRadioButton>(dialog, "printRange").click();
        Find<QSpinBox>(dialog, "from").setValue(form.fromPage);
        Find<QSpinBox>(dialog, "to").setValue(form.toPage);
    }
    if (form.copies > 0)
        Find<QSpinBox>(dialog, "copies").setValue(form.copies);
    Press(dialog, QDialogButtonBox::Ok);
}

void ChooseLandscape(QWidget& setupDialog)
{
    Find<QRadioButton>(setupDialog, "landscape").click();
    Press(setupDialog, QDialogButtonBox::Ok);
}

} // namespace jarv::test
