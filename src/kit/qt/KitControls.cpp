/*
 * Gives the labels, buttons and edit fields of a dialog the kit's interface. Each control finds
 * its widget by its number in the dialog, and its methods ask `As` which kind of Qt widget that
 * is, since one kit class can stand for several. Text passes through the control's conversions
 * between document bytes and Qt's characters. Handlers are attached through `OnUserSignal`, except
 * those of push buttons, which the dialog keeps.
 */
#include "kit/qt/Control.h"
#include "kit/qt/Convert.h"
#include "kit/qt/LayoutBuilder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace jarv {
namespace {

using qt::ControlImpl;
using qt::ImplOf;

QString RawText(const QPlainTextEdit& area)
{
    // Qt's plain text would turn each no-break space into a blank.
    return area.document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
}

/// Takes back what was just typed or pasted, as far as it is too much.
void KeepWithin(QPlainTextEdit& area, int characters)
{
    // The count includes the separator that ends the last paragraph. With a limit of 10 and 12
    // characters in the field it is 13, and the excess is 2.
    const int excess = area.document()->characterCount() - 1 - characters;
    if (excess <= 0)
        return;
    // After typing or pasting, the cursor stands behind the new text, so the characters just
    // before it are the ones to go.
    QTextCursor cursor = area.textCursor();
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess);
    cursor.removeSelectedText();
}

/// Tab enters a group of radio buttons at the one that is on, as Qt arranges once the user has been there.
void MakeTabStop(const QAbstractButton& on)
{
    for (auto* button : on.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (!button->autoExclusive())
            continue;
        // The other buttons lose only their Tab stop; a click can still give them the focus if it
        // could before.
        const int policy = button->focusPolicy();
        button->setFocusPolicy(
            Qt::FocusPolicy(button == &on ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

} // namespace

void KitControl::OnKey(std::function<bool(const KeyEvent&)> handler)
{
    Native().onKey = std::move(handler);
}

KitStatic::KitStatic(KitResourceDialog& dialog, int id)
    : KitControl(std::make_unique<ControlImpl>(dialog, id))
{
}

void KitStatic::SetText(std::string_view text)
{
    QLabel& label = *ImplOf(*this).As<QLabel>();
    // Without a buddy the label shows an ampersand as it is, instead of underlining the letter
    // after it.
    label.setBuddy(nullptr);
    label.setText(qt::ToQt(text));
}

KitButton::KitButton(KitResourceDialog& dialog, int id)
    : KitControl(std::make_unique<ControlImpl>(dialog, id))
{
}

void KitButton::SetText(std::string_view text)
{
    ImplOf(*this).As<QAbstractButton>()->setText(qt::ToQt(text));
}

void KitButton::MakeDefault()
{
    ImplOf(*this).As<QPushButton>()->setDefault(true);
}

void KitButton::OnClick(std::function<void()> handler)
{
    ControlImpl& impl = ImplOf(*this);
    // The dialog has already connected its push buttons to `Press`, which looks the handler up by
    // number. A handler for OK, Cancel or Help therefore replaces what the dialog does by itself.
    // Check boxes and radio buttons are not in that table and are connected here.
    if (impl.As<QPushButton>())
        impl.dialog->OnClick(impl.widget->objectName().toInt(), std::move(handler));
    else
        impl.OnUserSignal(impl.As<QAbstractButton>(), &QAbstractButton::clicked, std::move(handler));
}

bool KitCheckBox::IsChecked() const
{
    return ImplOf(*this).As<QAbstractButton>()->isChecked();
}

void KitCheckBox::SetChecked(bool checked)
{
    // Qt would not let the one radio button of a group that is on be turned off.
    QAbstractButton& button = *ImplOf(*this).As<QAbstractButton>();
    const bool exclusive = button.autoExclusive();
    // While a button is being turned on, the group stays exclusive, so that Qt turns the others
    // off. Only for turning one off is the rule suspended, and afterwards it is as it was.
    button.setAutoExclusive(exclusive && checked);
    button.setChecked(checked);
    button.setAutoExclusive(exclusive);
    if (exclusive && checked)
        MakeTabStop(button);
}

KitEdit::KitEdit(KitResourceDialog& dialog, int id, TextEncoding encoding)
    : KitControl(std::make_unique<ControlImpl>(dialog, id, encoding))
{
}

std::string KitEdit::GetText() const
{
    const ControlImpl& impl = ImplOf(*this);
    const auto* line = impl.As<QLineEdit>();
    return impl.Bytes(line ? line->text() : RawText(*impl.As<QPlainTextEdit>()));
}

void KitEdit::SetText(std::string_view text)
{
    ControlImpl& impl = ImplOf(*this);
    // The guard lives until the method returns, so it covers the change in either branch.
    const auto quietly = impl.Quietly();
    if (auto* line = impl.As<QLineEdit>())
        line->setText(impl.Characters(text));
    else
        impl.As<QPlainTextEdit>()->setPlainText(impl.Characters(text));
}

void KitEdit::SetNumber(int number)
{
    SetText(std::to_string(number));
}

void KitEdit::LimitText(int characters)
{
    ControlImpl& impl = ImplOf(*this);
    if (auto* line = impl.As<QLineEdit>())
        return qt::LimitField(*line, characters);
    // `QPlainTextEdit` has no limit of its own, so the text is cut back after each change.
    auto* area = impl.As<QPlainTextEdit>();
    impl.OnUserSignal(area, &QPlainTextEdit::textChanged,
                      [area, characters] { KeepWithin(*area, characters); });
}

void KitEdit::SetReadOnly(bool readOnly)
{
    // Both kinds of edit field have this property, so there is no need to ask which one it is. The
    // same goes for the slot in `SelectAll`.
    Native().widget->setProperty("readOnly", readOnly);
}

void KitEdit::SelectAll()
{
    QMetaObject::invokeMethod(Native().widget, "selectAll");
}

void KitEdit::Select(int first, int count)
{
    // This needs a field of one line; `first` counts characters from 0.
    ImplOf(*this).As<QLineEdit>()->setSelection(first, count);
}

void KitEdit::OnChange(std::function<void()> handler)
{
    ControlImpl& impl = ImplOf(*this);
    // `textEdited` leaves out changes made by the program, but `textChanged` reports those as
    // well.
    if (auto* line = impl.As<QLineEdit>())
        impl.OnUserSignal(line, &QLineEdit::textEdited, std::move(handler));
    else
        impl.OnUserSignal(impl.As<QPlainTextEdit>(), &QPlainTextEdit::textChanged, std::move(handler));
}

} // namespace jarv
