#pragma once

#include "kit/ui/KitPane.h"
#include "kit/ui/KitWindow.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

class KitBitmap;
class KitMdiChild;
class KitMenu;

/// The main window: a menu bar, bars along its edges, and the area that holds the MDI children.
class KitMdiFrame : public KitWindow {
public:
    enum class Arrangement { Cascade, SideBySide, Stacked, Icons };

    explicit KitMdiFrame(std::string_view title);
    ~KitMdiFrame() override;

    /// As the desktop shows it: with a maximized child it ends in "[child title]".
    std::string Title() const;
    void SetIcon(const KitBitmap& icon);

    void Show(ShowMode mode);
    ShowMode CurrentShowMode() const;
    /// What is inside the window manager's border when the frame is neither minimized nor maximized. Unlike
    /// `Bounds`, it does not rest on a border whose size only the shown frame knows.
    Rect NormalBounds() const;
    /// Before the frame is first shown; it is kept in sight once its border is known.
    void SetNormalBounds(const Rect& bounds);
    /// Restores a minimized frame, raises it and asks for the keyboard.
    void BringToFront();
    /// As the close box: `OnClose` decides.
    void Close();

    /// Appends a popup to the menu bar. The frame owns it.
    KitMenu& AddMenu(std::string_view title);

    /// Takes ownership of a new, still hidden child.
    template <typename Child>
    Child& Adopt(std::unique_ptr<Child> child)
    {
        Child& adopted = *child;
        AdoptChild(std::move(child));
        return adopted;
    }

    /// In the order of their creation.
    std::vector<KitMdiChild*> Children() const;
    /// Stays the same while a dialog or another program has the keyboard.
    KitMdiChild* ActiveChild() const;
    /// Puts the active child behind all others.
    void ActivateNext();
    /// Brings the hindmost child forward.
    void ActivatePrevious();
    void Arrange(Arrangement arrangement);

    /// True lets the frame close, and the program quit.
    virtual bool OnClose() { return true; }
    /// An item of the menu bar was chosen.
    virtual void OnCommand(int /*id*/) {}
    /// An item of any menu was highlighted; nothing when the menu closed.
    virtual void OnMenuSelect(std::optional<int> /*id*/) {}
    /// F1 was pressed in a menu, which has closed. The id is 0 when no item was highlighted.
    virtual void OnMenuHelp(int /*id*/) {}
    /// Help was asked for in a dialog. The number is 0 for a dialog without a topic, the desktop's among
    /// them.
    virtual void OnDialogHelp(int /*helpNumber*/) {}
    virtual void OnShowModeChanged(ShowMode) {}
    /// The user came back from another program.
    virtual void OnActivateApp() {}
    /// True lets the desktop session end.
    virtual bool OnQueryEndSession() { return true; }
    virtual void OnDropFiles(const std::vector<std::string>& /*paths*/) {}

protected:
    /// Destroys all children at once, for a frame whose children must go before its members do.
    void DestroyChildren();

private:
    void AdoptChild(std::unique_ptr<KitMdiChild> child);
};

/// A window in the frame's area.
class KitMdiChild : public KitWindow {
public:
    KitMdiChild(KitMdiFrame& frame, std::string_view title);

    std::string Title() const;
    void SetTitle(std::string_view title);
    void SetIcon(const KitBitmap& icon);

    /// Makes a window fill the client area and take the focus on this one's behalf.
    void SetContent(KitWindow& content);

    /// Every mode but `NoActivate` also activates the window.
    void Show(ShowMode mode);
    ShowMode CurrentShowMode() const;
    /// Makes this the active child and gives it the focus. `OnMdiActivate` has run on return.
    void Activate();

    /// Takes the window off the screen and out of the frame, and expires the pointers to it and to the
    /// windows in it. The object is freed once no handler is running, so a plain reference that was valid
    /// when a handler began stays safe until it returns.
    void Destroy();

    /// The user asked to close the window.
    virtual void OnClose() { Destroy(); }
    virtual void OnMdiActivate(bool /*active*/) {}
};

enum class Side { Left, Right, Top, Bottom };

/// A pane docked along an edge of the frame. While hidden, it gives its room back.
class KitMdiMargin : public KitPane {
public:
    KitMdiMargin(KitMdiFrame& frame, Side side, int thickness);
};

} // namespace jarv
