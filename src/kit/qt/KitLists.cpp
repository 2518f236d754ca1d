/*
 * Puts one interface over list views and combo boxes: items, selection, handlers and, for lists,
 * drawing by the caller. Both kinds keep their items in a `qt::ItemModel`, which holds the texts
 * as bytes. Changes to the items go through `ChangeItems`, which puts the selection and the edit
 * text right afterwards. A selection is an index from 0, or nothing.
 */
#include "kit/qt/Canvas.h"
#include "kit/qt/Control.h"
#include "kit/qt/Convert.h"
#include "kit/qt/Font.h"
#include "kit/qt/LayoutBuilder.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace jarv {
namespace {

using qt::ControlImpl;
using qt::ImplOf;

using ItemPainter = std::function<void(KitCanvas&, const Rect&, int index, bool selected, bool focused)>;

// Lets a function draw the items of a list: for each item it wraps Qt's painter in a canvas and
// passes on the rectangle, row and state.
class OwnerDrawing : public QStyledItemDelegate {
public:
    OwnerDrawing(QObject* parent, ItemPainter draw) : QStyledItemDelegate(parent), draw_(std::move(draw)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        KitCanvas::Impl native{*painter, option.rect};
        KitCanvas canvas(native);
        // Qt goes on to use the same painter for other items, and the canvas leaves its pen and
        // font set.
        painter->save();
        draw_(canvas, qt::FromQt(option.rect), index.row(), option.state & QStyle::State_Selected,
              option.state & QStyle::State_HasFocus);
        painter->restore();
    }

private:
    ItemPainter draw_;
};

qt::ItemModel& ModelOf(const KitItemList& list)
{
    const auto* combo = ImplOf(list).As<QComboBox>();
    // The cast needs the widget to have been given an `ItemModel`; another model here would be
    // undefined behaviour.
    return *static_cast<qt::ItemModel*>(combo ? combo->model() : ImplOf(list).As<QListView>()->model());
}

/// Qt would select an item by itself when the items change, and put it in the edit field.
void ChangeItems(KitItemList& list, std::optional<int> selection, const std::function<void()>& change)
{
    ControlImpl& impl = ImplOf(list);
    const auto quietly = impl.Quietly();
    auto* combo = impl.As<QComboBox>();
    // The text is saved before the change and put back last, because `Select` overwrites it with
    // the selected item's. What the user has typed thus survives a new set of items.
    const QString text = combo ? combo->currentText() : QString();
    change();
    if (list.Selection() != selection)
        list.Select(selection);
    if (combo && combo->currentText() != text)
        combo->setEditText(text);
}

} // namespace

int KitItemList::Count() const
{
    return ModelOf(*this).rowCount();
}

std::string KitItemList::ItemText(int index) const
{
    // An index out of range gives an empty string, which `Select` uses to empty the edit field for
    // row -1.
    return index >= 0 && index < Count() ? ModelOf(*this).Texts()[index] : std::string();
}

std::vector<std::string> KitItemList::Items() const
{
    return ModelOf(*this).Texts();
}

void KitItemList::SetItems(const std::vector<std::string>& texts)
{
    ChangeItems(*this, std::nullopt, [&] { ModelOf(*this).Reset(texts); });
}

void KitItemList::Add(std::string_view text)
{
    Insert(Count(), text);
}

void KitItemList::Insert(int index, std::string_view text)
{
    // An index beyond the end appends: 99 in a list of three becomes 3.
    index = std::clamp(index, 0, Count());
    std::optional<int> selection = Selection();
    // The selection follows its item: inserting at 1 moves a selection of 2 to 3. An empty
    // optional compares less than any number, so without a selection nothing is moved.
    if (selection >= index)
        ++*selection;
    ChangeItems(*this, selection, [&] { ModelOf(*this).Insert(index, text); });
}

void KitItemList::Remove(int index)
{
    if (index < 0 || index >= Count())
        return;
    std::optional<int> selection = Selection();
    // Removing item 1 clears a selection of 1 and turns one of 3 into 2. One of 0, or none, stays.
    if (selection == index)
        selection.reset();
    else if (selection > index)
        --*selection;
    ChangeItems(*this, selection, [&] { ModelOf(*this).Remove(index); });
}

void KitItemList::Clear()
{
    SetItems({});
}

std::optional<int> KitItemList::Selection() const
{
    const auto* combo = ImplOf(*this).As<QComboBox>();
    // With nothing selected, `value(0)` yields an invalid index, whose row is -1, just as a combo
    // box reports it.
    const int row = combo ? combo->currentIndex()
                          : ImplOf(*this).As<QListView>()->selectionModel()->selectedIndexes().value(0).row();
    return row < 0 ? std::nullopt : std::optional(row);
}

void KitItemList::Select(std::optional<int> index)
{
    ControlImpl& impl = ImplOf(*this);
    const auto quietly = impl.Quietly();
    // No selection becomes row -1, for which the model gives an invalid index. The branches below
    // use it to clear the selection.
    const QModelIndex item = ModelOf(*this).index(index.value_or(-1));
    if (auto* combo = impl.As<QComboBox>()) {
        combo->setCurrentIndex(item.row());
        // The text is set explicitly, so it matches the item even if the current index was the
        // same already and Qt had nothing to update.
        combo->setEditText(impl.Characters(ItemText(item.row())));
    } else if (auto* list = impl.As<QListView>(); item.isValid()) {
        // `scrollTo` may also move the list sideways to show the item, so the horizontal position
        // is put back.
        const int left = list->horizontalScrollBar()->value();
        list->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
        list->scrollTo(item);
        list->horizontalScrollBar()->setValue(left);
    } else {
        list->selectionModel()->clear();
    }
}

void KitItemList::OnSelect(std::function<void()> handler)
{
    ControlImpl& impl = ImplOf(*this);
    // `activated` comes only from the user, and also when the same item is chosen again.
    // `selectionChanged` comes for changes by the program too, but not for a choice that changes
    // nothing.
    if (auto* combo = impl.As<QComboBox>())
        impl.OnUserSignal(combo, &QComboBox::activated, std::move(handler));
    else
        impl.OnUserSignal(impl.As<QListView>()->selectionModel(), &QItemSelectionModel::selectionChanged,
                          std::move(handler));
}

KitListBox::KitListBox(KitResourceDialog& dialog, int id, TextEncoding encoding)
    : KitItemList(std::make_unique<ControlImpl>(dialog, id, encoding))
{
    ModelOf(*this).encoding = encoding;
    // The viewport is the part inside the frame and scroll bars, where the items are drawn.
    Native().client = ImplOf(*this).As<QListView>()->viewport();
}

KitListBox::KitListBox(KitWindow& parent)
    : KitItemList(std::make_unique<ControlImpl>(qt::MakeListView(parent.Native().client)))
{
    QListView& list = *ImplOf(*this).As<QListView>();
    Native().client = list.viewport();
    list.setFrameShape(QFrame::NoFrame);
    // Long items keep their full width instead of ending in dots, and are reached by scrolling
    // sideways.
    list.setTextElideMode(Qt::ElideNone);
    list.setHorizontalScrollMode(QListView::ScrollPerPixel);
    // Qt does not show a child by itself when it is added to a parent that is already visible.
    list.show();
}

void KitListBox::SetFont(const KitFont& font)
{
    Native().widget->setFont(font.Native().font);
}

void KitListBox::ScrollSideways(bool toTheEnd)
{
    QScrollBar& bar = *ImplOf(*this).As<QListView>()->horizontalScrollBar();
    bar.setValue(toTheEnd ? bar.maximum() : bar.minimum());
}

void KitListBox::OnDoubleClick(std::function<void()> handler)
{
    ImplOf(*this).OnUserSignal(ImplOf(*this).As<QListView>(), &QListView::doubleClicked, std::move(handler));
}

void KitListBox::OnDrawItem(ItemPainter handler)
{
    QListView& list = *ImplOf(*this).As<QListView>();
    // The delegate belongs to the Qt view, which may outlive this control. The lifetime is checked
    // at each call, so the handler is not run for a control that is gone.
    list.setItemDelegate(new OwnerDrawing(&list, [lifetime = Lifetime(), handler](auto&&... arguments) {
        if (!lifetime.expired())
            handler(arguments...);
    }));
}

KitComboBox::KitComboBox(KitResourceDialog& dialog, int id, TextEncoding encoding)
    : KitItemList(std::make_unique<ControlImpl>(dialog, id, encoding))
{
    ModelOf(*this).encoding = encoding;
}

std::string KitComboBox::GetEditText() const
{
    return ImplOf(*this).Bytes(ImplOf(*this).As<QComboBox>()->currentText());
}

void KitComboBox::SetEditText(std::string_view text)
{
    ImplOf(*this).As<QComboBox>()->setEditText(ImplOf(*this).Characters(text));
}

void KitComboBox::LimitText(int characters)
{
    // A combo box that cannot be edited has no line edit, so this does nothing there, as in
    // `SelectAll` and `OnEditChange`.
    if (QLineEdit* field = ImplOf(*this).As<QComboBox>()->lineEdit())
        field->setMaxLength(characters);
}

void KitComboBox::SelectAll()
{
    if (QLineEdit* field = ImplOf(*this).As<QComboBox>()->lineEdit())
        field->selectAll();
}

void KitComboBox::OnEditChange(std::function<void()> handler)
{
    if (QLineEdit* field = ImplOf(*this).As<QComboBox>()->lineEdit())
        ImplOf(*this).OnUserSignal(field, &QLineEdit::textEdited, std::move(handler));
}

void KitComboBox::OnFocusLost(std::function<void()> handler)
{
    ControlImpl& impl = ImplOf(*this);
    // The signal reports focus changes in the whole application, hence the test for this widget.
    // With `impl` as its context, the connection ends when the control does.
    QObject::connect(qApp, &QApplication::focusChanged, &impl, [&impl, handler](const QWidget* old) {
        // Opening the drop-down list also takes the focus, but the user has not left the control
        // then, so an open popup does not count.
        if (old && old == impl.widget && impl.IsAlive() && !QApplication::activePopupWidget())
            handler();
    });
}

} // namespace jarv
