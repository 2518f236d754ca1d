#include "kit/qt/KeyRouter.h"

#include "kit/qt/Application.h"
#include "kit/qt/Keys.h"
#include "kit/qt/Modal.h"
#include "kit/qt/Window.h"
#include "kit/ui/KitMdi.h"

#include <QDialog>
#include <QMenu>

namespace jarv::qt {
namespace {

/// The lock keys whose state comes with every key event.
constexpr std::pair<Key, quint32> LockMasks[] = {{Key::CapsLock, 0x02}, {Key::NumLock, 0x10}};

void Set(std::set<Key>& keys, Key key, bool member)
{
    if (member)
        keys.insert(key);
    else
        keys.erase(key);
}

bool FrameHasKeyboard()
{
    const KitMdiFrame* frame = App().mainWindow;
    return frame && !QApplication::activePopupWidget() &&
           QApplication::activeWindow() == frame->Native().widget;
}

bool OfferToFocusedWindows(const KeyEvent& key)
{
    const QWidget* focus = QApplication::focusWidget();
    for (const auto& window : WindowsAround(focus ? focus : QApplication::activeWindow())) {
        // A copy, because the handler may destroy its window.
        if (const auto handler = window ? window->onKey : nullptr; handler && handler(key))
            return true;
    }
    return false;
}

bool AskForMenuHelp(QMenu& menu)
{
    const int id = menu.activeAction() ? menu.activeAction()->data().toInt() : 0;
    menu.close();
    App().mainWindow->Post([id] { App().mainWindow->OnMenuHelp(id); });
    return true;
}

/// A character typed with Alt held, which Qt would type into a field when it is no mnemonic. With Ctrl as
/// well it is AltGr on some desktops, and types.
bool IsAltCharacter(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    return held & Qt::AltModifier && !(held & (Qt::ControlModifier | Qt::MetaModifier)) &&
           !event.text().isEmpty() && event.text().front().isPrint();
}

/// F1 in a menu, or in a dialog of the desktop's.
bool AskForHelp(const KeyEvent& key)
{
    if (key.key != FunctionKey(1) || !App().mainWindow)
        return false;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        return AskForMenuHelp(*menu);
    const auto* dialog = qobject_cast<QDialog*>(QApplication::activeWindow());
    if (!dialog)
        return false;
    App().mainWindow->Post([number = HelpNumberOf(*dialog)] { App().mainWindow->OnDialogHelp(number); });
    return true;
}

} // namespace

bool KeyRouter::Route(QKeyEvent& event)
{
    const KeyEvent key = FromQt(event);
    if (event.type() == QEvent::KeyPress && std::exchange(pressIsUsedUp_, false))
        return true;
    if (event.type() != QEvent::ShortcutOverride)
        Track(event, key);
    if (!FrameHasKeyboard())
        return RouteInDialog(event, key);

    if (event.type() == QEvent::ShortcutOverride) {
        event.accept();
        return true;
    }
    return RouteInFrame(key);
}

void KeyRouter::Track(const QKeyEvent& event, const KeyEvent& key)
{
    if (key.repeat && !key.down)
        return;
    Set(down_, key.key, key.down);

    const bool isLock = key.key == Key::CapsLock || key.key == Key::NumLock || key.key == Key::ScrollLock;
    if (isLock && key.down && !key.repeat)
        SetToggled(key.key, !IsToggled(key.key));
    for (const auto& [lock, mask] : LockMasks) {
        if (!isLock && event.nativeScanCode() != 0)
            SetToggled(lock, event.nativeModifiers() & mask);
    }
}

void KeyRouter::SetToggled(Key lock, bool on)
{
    if (IsToggled(lock) == on)
        return;
    Set(toggled_, lock, on);
    if (onToggled)
        onToggled();
}

bool KeyRouter::RouteInFrame(const KeyEvent& key)
{
    if (key.key == Key::None || (key.repeat && !key.down))
        return false;

    if (const auto filter = filter_) {
        // Shift may have gone up or down while another window had the keyboard.
        const bool shift = key.key == Key::Shift ? key.down : Has(key.modifiers, Modifiers::Shift);
        if (std::exchange(filterSawShiftDown_, shift) != shift && key.key != Key::Shift)
            filter({.key = Key::Shift, .down = shift});
        if (filter(key))
            return true;
    }
    return key.down && OfferToFocusedWindows(key);
}

/// Qt announces each press to find out whether it is a shortcut, so that is the moment to come first.
bool KeyRouter::RouteInDialog(QKeyEvent& event, const KeyEvent& key)
{
    // By now a mnemonic would have taken the key: without one, it does nothing.
    if (event.type() == QEvent::KeyPress)
        return IsAltCharacter(event) && !QApplication::activePopupWidget();
    if (event.type() != QEvent::ShortcutOverride || key.key == Key::None)
        return false;
    const bool used = (!QApplication::activePopupWidget() && OfferToFocusedWindows(key)) || AskForHelp(key);
    pressIsUsedUp_ = used;
    if (used)
        event.accept();
    return used;
}

} // namespace jarv::qt
