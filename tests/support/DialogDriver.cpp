/*
 * Reads and works the controls of an open Qt dialog for the tests, by number. `Find` looks a
 * control up by its object name and reports a missing one as a failed test. The actions go through
 * `Reach`, which also insists that a user could get at the control, and they handle pending events
 * at the end so that the next look sees their effect. The queries give a neutral value when there
 * is nothing to read.
 */
#include "kit/qt/Convert.h"
#include "support/Offscreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>

namespace jarv::test {
namespace {

/// Null, and a failed test, when the dialog has no such control.
template <typename Control = QWidget>
Control* Find(const DialogDriver::Impl& driven, int id)
{
    // The object name is the number as text, so 12 looks for "12". A control of another type than
    // `Control` is not found either.
    Control* control = driven.dialog ? driven.dialog->findChild<Control*>(QString::number(id)) : nullptr;
    // The check does not leave the function, so callers go on and must cope with null.
    // `qobject_cast` passes a null on as null.
    EXPECT_TRUE(control) << (driven.dialog ? "no such control: " : "the dialog is not open for control ")
                         << id;
    return control;
}

/// Moves the focus to a control, as a click on it would.
QWidget* Reach(const DialogDriver::Impl& driven, int id)
{
    QWidget* control = Find(driven, id);
    if (!control)
        return nullptr;
    // A test must not work a control that a user could not.
    if (!control->isEnabled() || !control->isVisible()) {
        ADD_FAILURE() << "control " << id << " is disabled or hidden";
        return nullptr;
    }
    GoTo(*control);
    // Widgets can tell a click from the Tab key. An edit field, for example, selects its whole
    // text on Tab but not on a click.
    control->setFocus(Qt::MouseFocusReason);
    return control;
}

const QAbstractItemModel* ItemsOf(QWidget* control)
{
    if (const auto* combo = qobject_cast<QComboBox*>(control))
        return combo->model();
    const auto* list = qobject_cast<QListView*>(control);
    return list ? list->model() : nullptr;
}

void ClickItem(QListView& list, int row, QEvent::Type press)
{
    const QModelIndex item = list.model()->index(row, 0);
    // `visualRect` is relative to the visible part of the list, so the item has to be scrolled
    // into view before its centre is taken.
    list.scrollTo(item);
    const QPoint centre = list.visualRect(item).center();
    // The press can close the dialog and delete the list with it. The guarded pointer then becomes
    // null and the release is left out.
    const QPointer viewport(list.viewport());
    SendMouse(*viewport, press, centre, Qt::LeftButton, Qt::LeftButton);
    if (viewport)
        SendMouse(*viewport, QEvent::MouseButtonRelease, centre, Qt::LeftButton, {});
}

} // namespace

std::string DialogDriver::Title() const
{
    return impl_->dialog ? impl_->dialog->windowTitle().toStdString() : "";
}

bool DialogDriver::IsOpen() const
{
    return impl_->dialog && impl_->dialog->isVisible();
}

// Tries the known kinds of control in turn. One that is none of them gives an empty text, as a
// missing one does.
std::string DialogDriver::TextOf(int id) const
{
    QWidget* control = Find(*impl_, id);
    if (const auto* label = qobject_cast<QLabel*>(control))
        return label->text().toStdString();
    if (const auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text().toStdString();
    if (const auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text().toStdString();
    if (const auto* area = qobject_cast<QPlainTextEdit*>(control))
        return area->toPlainText().toStdString();
    if (const auto* page = qobject_cast<QTextEdit*>(control))
        return page->toPlainText().toStdString();
    const auto* combo = qobject_cast<QComboBox*>(control);
    return combo ? combo->currentText().toStdString() : "";
}

bool DialogDriver::ShowsAllOf(int id) const
{
    HandlePendingEvents(); // A new text is laid out later.
    QWidget* control = Find(*impl_, id);
    // Measures the text as a single line.
    if (const auto* label = qobject_cast<QLabel*>(control))
        return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit) {
        ADD_FAILURE() << "control " << id << " is no label or edit field";
        return false;
    }
    // With the cursor at the end, a text that is too long scrolls to the left. The place at the
    // left edge is then no longer 0, which tells that the beginning is cut off.
    edit->end(false);
    edit->grab(); // An edit field scrolls its text to the cursor as it paints.
    return edit->cursorPositionAt({1, edit->height() / 2}) == 0;
}

// An empty `item` asks for the tooltip of the control itself, another one for that of the list
// item with exactly this text.
std::string DialogDriver::ToolTipOf(int id, std::string_view item) const
{
    QWidget* control = Find(*impl_, id);
    if (!control)
        return "";
    QPoint place = control->rect().center();
    if (auto* list = qobject_cast<QListView*>(control); list && !item.empty()) {
        const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                           qt::ToQt(item), 1, Qt::MatchExactly);
        if (found.isEmpty()) {
            ADD_FAILURE() << "no item " << item << " in control " << id;
            return "";
        }
        // Item views get their tooltip events through the viewport, and `visualRect` counts in its
        // coordinates.
        control = list->viewport();
        place = list->visualRect(found.front()).center();
    }
    QHelpEvent event(QEvent::ToolTip, place, control->mapToGlobal(place));
    // The event is delivered before the call returns, so the tooltip can be read at once, without
    // the delay of a real mouse.
    QCoreApplication::sendEvent(control, &event);
    const std::string tip = QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
    // Qt's own hiding of a tooltip waits for a timer, which would leave it for the next look.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // This is the name that Qt gives its own tooltip window.
        if (window->objectName() == QLatin1String("qtooltip_label"))
            window->hide();
    }
    return tip;
}

int DialogDriver::TextRows() const
{
    // Qt gives the text label of its message boxes this name.
    const auto* label =
        impl_->dialog ? impl_->dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
    EXPECT_TRUE(label) << "the dialog is not a message box";
    if (!label)
        return 0;
    const QFontMetrics metrics(label->font());
    // The height is left open so that only the width of the label wraps the text. A wrapped height
    // of 48 with a line spacing of 16 gives 3 rows.
    const QRect room(0, 0, label->contentsRect().width(), QWIDGETSIZE_MAX);
    return metrics.boundingRect(room, Qt::TextWordWrap, label->text()).height() / metrics.lineSpacing();
}

bool DialogDriver::FitsScreen() const
{
    // `frameGeometry` includes the title bar and borders, so these must fit as well.
    return impl_->dialog &&
           impl_->dialog->screen()->availableGeometry().contains(impl_->dialog->frameGeometry());
}

bool DialogDriver::IsChecked(int id) const
{
    const auto* button = Find<QAbstractButton>(*impl_, id);
    return button && button->isChecked();
}

bool DialogDriver::IsEnabled(int id) const
{
    const QWidget* control = Find(*impl_, id);
    return control && control->isEnabled();
}

std::vector<std::string> DialogDriver::Items(int id) const
{
    std::vector<std::string> items;
    // A control that is no combo box or list has no model here and gives no items.
    const QAbstractItemModel* model = ItemsOf(Find(*impl_, id));
    for (int row = 0; model && row < model->rowCount(); ++row)
        items.push_back(model->index(row, 0).data(Qt::EditRole).toString().toStdString());
    return items;
}

std::optional<int> DialogDriver::Selection(int id) const
{
    QWidget* control = Find(*impl_, id);
    // Both kinds give -1 when nothing is chosen: the combo box as its index, the list through the
    // invalid index that `value(0)` returns for an empty selection. Row 0 is thus a real choice.
    int row = -1;
    if (const auto* combo = qobject_cast<QComboBox*>(control))
        row = combo->currentIndex();
    else if (const auto* list = qobject_cast<QListView*>(control))
        row = list->selectionModel()->selectedIndexes().value(0).row();
    return row < 0 ? std::nullopt : std::optional(row);
}

int DialogDriver::FocusedControl() const
{
    // `focusWidget` also answers while the window is not active. A focused widget whose name is no
    // number gives 0, like no focus at all.
    const QWidget* focus = impl_->dialog ? impl_->dialog->focusWidget() : nullptr;
    return focus ? focus->objectName().toInt() : 0;
}

void DialogDriver::Focus(int id)
{
    Reach(*impl_, id);
    HandlePendingEvents();
}

void DialogDriver::Fill(int id, std::string_view text)
{
    EXPECT_TRUE(ReplaceText(Reach(*impl_, id), text)) << "control " << id << " takes no text";
    HandlePendingEvents();
}

void DialogDriver::Click(int id)
{
    auto* button = qobject_cast<QAbstractButton*>(Reach(*impl_, id));
    // Leaves the method on failure, so `button` is not null below.
    ASSERT_TRUE(button) << "control " << id << " cannot be clicked";
    button->click();
    HandlePendingEvents();
}

void DialogDriver::Select(int id, std::string_view item)
{
    QWidget* control = Reach(*impl_, id);
    const std::vector<std::string> items = Items(id);
    const auto found = std::ranges::find(items, item);
    ASSERT_TRUE(control && found != items.end()) << "control " << id << " does not offer " << item;

    const int row = static_cast<int>(found - items.begin());
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentIndex(row);
        // Qt sends `activated` only when a user chooses, not for `setCurrentIndex`, so handlers of
        // that signal would otherwise miss the choice.
        Q_EMIT combo->activated(row);
    } else {
        // The cast holds because `Items` finds entries only in combo boxes and list views, and the
        // combo box is dealt with above.
        ClickItem(static_cast<QListView&>(*control), row, QEvent::MouseButtonPress);
    }
    HandlePendingEvents();
}

// A real double click begins with a plain click, which `Select` supplies. The list is looked up
// again afterwards because that click may have changed the dialog.
void DialogDriver::DoubleClick(int id, std::string_view item)
{
    Select(id, item);
    auto* list = Find<QListView>(*impl_, id);
    if (list && Selection(id))
        ClickItem(*list, *Selection(id), QEvent::MouseButtonDblClick);
    HandlePendingEvents();
}

} // namespace jarv::test
