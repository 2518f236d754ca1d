#pragma once

#include "kit/ui/Geometry.h"
#include "kit/ui/Keyboard.h"

#include <functional>
#include <memory>

namespace jarv {

class KitMdiFrame;

/// The connection to the desktop and its event loop. There is one, made before any window.
class KitApplication {
public:
    explicit KitApplication(const char* programName);
    ~KitApplication();

    /// Handles events until `Quit`, and gives the exit code.
    int Run();
    void Quit();
    /// From `Quit` until there is a new main window.
    bool IsQuitting() const;
    /// Whether a call that was posted to a window is still waiting for the event loop.
    bool HasPostedCalls() const;

    /// Null while there is none.
    KitMdiFrame* MainWindow() const;

    /// Sees every key first, unless a dialog or a menu has the keyboard; true consumes the key.
    void SetKeyFilter(std::function<bool(const KeyEvent&)> filter);

    /// Runs whenever the main loop is about to sleep, but not inside a pump or a modal dialog.
    void SetIdleHandler(std::function<void()> handler);
    /// Called when `IsKeyToggled` has a new answer.
    void SetLockKeyHandler(std::function<void()> handler);
    /// The last resort when the handler of an event runs out of memory: the event is dropped, and the program
    /// goes on. Without one, the program ends.
    void SetOutOfMemoryHandler(std::function<void()> handler);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Set for the life of the application object.
extern KitApplication* TheApplication;

/// Lets a long operation stay responsive: handles what is pending, but keeps keys and clicks for later.
/// True when the program is quitting, and the caller must stop.
bool PumpMessages();

/// As `PumpMessages`, but keys and clicks are handled too, so any command may run.
bool PumpMessagesKeymap();

/// Whether some command is waiting for the answer to a dialog or a message box.
bool IsModalDialogOpen();

/// Sounds the desktop's bell.
void RingBell();

/// Shows the hourglass while it lives. Scopes nest.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace jarv
