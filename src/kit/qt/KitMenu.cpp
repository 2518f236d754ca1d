/*
 * Keeps a list of MenuItem beside a QMenu, where the item and the action at the same index belong
 * together. Changes go into the list first, and Update then copies that one item to its action. In
 * the other direction, Qt's signals report highlighted ids to the main frame and call the opening
 * handler, while Track returns the chosen id.
 */
#include "kit/qt/Application.h"
#include "kit/qt/Convert.h"
#include "kit/qt/Menu.h"
#include "kit/ui/KitMdi.h"

#include <algorithm>

namespace jarv {
namespace {

void ReportHighlight(std::optional<int> id)
{
    if (KitMdiFrame* frame = qt::App().mainWindow)
        frame->OnMenuSelect(id);
}

// Changes the first item with this id and touches Qt only if the value differs. An unknown id is
// ignored.
template <typename Field, typename Value>
void Change(KitMenu::Impl& impl, int id, Field MenuItem::*field, const Value& value)
{
    const auto item = std::ranges::find(impl.items, id, &MenuItem::id);
    if (item == impl.items.end() || (*item).*field == value)
        return;
    (*item).*field = value;
    impl.Update(static_cast<int>(item - impl.items.begin()));
}

} // namespace

// Doubles each ampersand: "R&D" becomes "R&&D", which Qt shows as "R&D" instead of underlining the
// D.
std::string EscapeMnemonics(std::string_view text)
{
    std::string escaped;
    for (const char character : text)
        escaped.append(character == '&' ? 2 : 1, character);
    return escaped;
}

void KitMenu::Impl::Update(int index)
{
    const MenuItem& item = items[index];
    QAction& action = *menu.actions().at(index);
    // An id of 0 stands for a separator, so no command can use it.
    action.setSeparator(item.id == 0);
    // The handlers for highlighting and choosing get the id back from here.
    action.setData(item.id);
    action.setText(qt::ToQt(item.text));
    action.setEnabled(item.enabled);
    // Checkable only while ticked, so that choosing an item without a tick cannot give it one.
    action.setCheckable(item.checked);
    action.setChecked(item.checked);
}

KitMenu::KitMenu(const std::vector<MenuItem>& items) : impl_(std::make_unique<Impl>())
{
    SetItems(items);
    QMenu* menu = &impl_->menu;
    // Where the separators stand is the program's to say, as with the ticks: one at the end can be meant.
    menu->setSeparatorsCollapsible(false);
    // The handler is looked up at each opening, so it can be set or replaced later. The menu is
    // part of Impl, so the captured pointer lasts as long as the signal can come.
    QObject::connect(menu, &QMenu::aboutToShow, [impl = impl_.get()] {
        if (impl->onOpening)
            impl->onOpening();
    });
    QObject::connect(menu, &QMenu::hovered,
                     [](const QAction* action) { ReportHighlight(action->data().toInt()); });
    // No id tells the frame that nothing is highlighted any more.
    QObject::connect(menu, &QMenu::aboutToHide, [] { ReportHighlight(std::nullopt); });
    // Qt takes the tick from an item that is chosen, but that is for the program to decide.
    QObject::connect(menu, &QMenu::triggered, [](QAction* action) { action->setChecked(true); });
}

KitMenu::~KitMenu() = default;

std::vector<MenuItem> KitMenu::Items() const
{
    return impl_->items;
}

void KitMenu::SetItems(const std::vector<MenuItem>& items)
{
    QMenu& menu = impl_->menu;
    // Actions are reused and only their number is adjusted: going from 5 items to 3 drops the last
    // two, and the others are filled anew below.
    while (menu.actions().size() > std::ssize(items)) {
        // It may be the one whose command is running.
        QAction* last = menu.actions().constLast();
        menu.removeAction(last);
        last->deleteLater();
    }
    while (menu.actions().size() < std::ssize(items))
        menu.addAction(QString());

    // Must come before the updates, which read the new items by index.
    impl_->items = items;
    for (int index = 0; index < std::ssize(items); ++index)
        impl_->Update(index);
}

void KitMenu::SetText(int id, std::string_view text)
{
    Change(*impl_, id, &MenuItem::text, text);
}

void KitMenu::Enable(int id, bool enabled)
{
    Change(*impl_, id, &MenuItem::enabled, enabled);
}

void KitMenu::Check(int id, bool checked)
{
    Change(*impl_, id, &MenuItem::checked, checked);
}

std::optional<int> KitMenu::Track(KitWindow& window, Point point)
{
    // Blocks until the menu closes, and gives null if the user chose nothing.
    const QAction* chosen = impl_->menu.exec(qt::ToQt(window.ClientToScreen(point)));
    return chosen ? std::optional(chosen->data().toInt()) : std::nullopt;
}

void KitMenu::OnOpening(std::function<void()> handler)
{
    impl_->onOpening = std::move(handler);
}

} // namespace jarv
