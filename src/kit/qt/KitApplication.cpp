#include "kit/ui/KitApplication.h"

#include "kit/qt/Application.h"
#include "kit/qt/FontConfiguration.h"

#include <clocale>
#include <optional>
#include <string>

#ifdef JARV_SANITIZE
/// These libraries keep some memory to the end without a pointer to it that LeakSanitizer can see.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}
#endif

namespace jarv {

KitApplication* TheApplication = nullptr;

struct KitApplication::Impl {
    explicit Impl(const char* programName) : name(programName) {}

    std::string name;
    int argc = 1;
    char* argv[2] = {name.data(), nullptr};
    std::optional<qt::Application> application;
};

KitApplication::KitApplication(const char* programName) : impl_(std::make_unique<Impl>(programName))
{
    // Only Qt's own event dispatcher can leave the sockets alone while a busy loop looks at the keyboard.
    constexpr const char* NoGlib = "QT_NO_GLIB";
    const bool wasSet = qEnvironmentVariableIsSet(NoGlib);
    qputenv(NoGlib, "1");
    {
        // The environment stays as it is until this thread has ended.
        const std::jthread fonts = qt::LoadFontConfiguration();
        impl_->application.emplace(impl_->argc, impl_->argv);
    }
    if (!wasSet)
        qunsetenv(NoGlib);

    // Qt has switched to the user's locale, but numbers and dates in files must not follow it.
    for (const int category : {LC_NUMERIC, LC_TIME, LC_COLLATE})
        std::setlocale(category, "C");
    TheApplication = this;
}

KitApplication::~KitApplication()
{
    qt::App().FreeWindows();
    TheApplication = nullptr;
}

int KitApplication::Run()
{
    if (IsQuitting())
        return 0;
    qt::App().running = true;
    const int exitCode = QApplication::exec();
    qt::App().running = false;
    return exitCode;
}

void KitApplication::Quit()
{
    qt::App().quitting = true;
    if (qt::App().running)
        QApplication::exit();
}

bool KitApplication::HasPostedCalls() const
{
    return qt::App().postedCalls > 0;
}

bool KitApplication::IsQuitting() const
{
    return qt::App().quitting;
}

KitMdiFrame* KitApplication::MainWindow() const
{
    return qt::App().mainWindow;
}

void KitApplication::SetKeyFilter(std::function<bool(const KeyEvent&)> filter)
{
    qt::App().keys.SetFilter(std::move(filter));
}

void KitApplication::SetIdleHandler(std::function<void()> handler)
{
    qt::App().idleHandler = std::move(handler);
}

void KitApplication::SetLockKeyHandler(std::function<void()> handler)
{
    qt::App().keys.onToggled = std::move(handler);
}

void KitApplication::SetOutOfMemoryHandler(std::function<void()> handler)
{
    qt::App().outOfMemory = std::move(handler);
}

bool PumpMessages()
{
    return TheApplication && qt::App().Pump(QEventLoop::ExcludeUserInputEvents);
}

bool PumpMessagesKeymap()
{
    return TheApplication && qt::App().Pump(QEventLoop::AllEvents);
}

bool IsKeyDown(Key key)
{
    return TheApplication && (qt::App().typeAhead.Peek(key) || qt::App().keys.IsDown(key));
}

bool IsKeyToggled(Key key)
{
    return TheApplication && qt::App().keys.IsToggled(key);
}

bool IsModalDialogOpen()
{
    return QApplication::activeModalWidget() != nullptr;
}

void RingBell()
{
    if (!TheApplication)
        return;
    ++qt::App().bellsRung;
    QApplication::beep();
}

WaitCursor::WaitCursor()
{
    if (TheApplication && qt::App().waitCursors++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    if (TheApplication && --qt::App().waitCursors == 0)
        QApplication::restoreOverrideCursor();
}

} // namespace jarv
