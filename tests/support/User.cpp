/*
 * Plays the user of the program inside the test process: it sends key, mouse and wheel events to
 * the real widgets and reads back pixels, dialogs and the clipboard. Most input methods end in
 * Settle, so that a test sees the finished effect of one action before it starts the next. The
 * Expect methods act on nothing themselves; they queue a description, a test that recognises a
 * window, and the work to do in it, and must be called before the window opens. The held mouse
 * buttons and the chords for a busy loop are kept in Impl between calls.
 */
#include "support/User.h"

#include "kit/qt/Application.h"
#include "kit/qt/Convert.h"
#include "kit/qt/Timers.h"
#include "kit/qt/Window.h"
#include "kit/ui/KitApplication.h"
#include "support/Expectations.h"
#include "support/Keystrokes.h"
#include "support/Offscreen.h"
#include "support/PrintForm.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace jarv::test {
namespace {

// In milliseconds of real time, unlike the argument of Wait.
constexpr int Patience = 30'000;

Qt::MouseButton ToQt(MouseButton button)
{
    return button == MouseButton::Left    ? Qt::LeftButton
           : button == MouseButton::Right ? Qt::RightButton
                                          : Qt::MiddleButton;
}

Qt::KeyboardModifiers ToQt(Modifiers modifiers)
{
    return Qt::KeyboardModifiers()
        .setFlag(Qt::ShiftModifier, Has(modifiers, Modifiers::Shift))
        .setFlag(Qt::ControlModifier, Has(modifiers, Modifiers::Ctrl))
        .setFlag(Qt::AltModifier, Has(modifiers, Modifiers::Alt));
}

QMessageBox::StandardButton ToQt(Answer answer)
{
    // The value of the answer is the index, so this table must keep the order of the enumerators
    // of Answer.
    constexpr QMessageBox::StandardButton Buttons[] = {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes,
                                                       QMessageBox::No};
    return Buttons[static_cast<int>(answer)];
}

auto IsMessageBox(std::string_view partOfText)
{
    // The lambda owns a converted copy of the text, because the caller's view may be gone by the
    // time a box opens.
    return [part = qt::ToQt(partOfText)](QWidget& window) {
        const auto* box = qobject_cast<QMessageBox*>(&window);
        return box && box->text().contains(part);
    };
}

QWidget& Client(KitWindow& window)
{
    return *window.Native().client;
}

auto HasTitle(std::string_view title)
{
    return [wanted = qt::ToQt(title)](QWidget& window) { return window.windowTitle() == wanted; };
}

auto IsFileDialog(std::string_view title)
{
    return [hasTitle = HasTitle(title)](QWidget& window) {
        return qobject_cast<QFileDialog*>(&window) && hasTitle(window);
    };
}

DialogDriver Drive(QWidget& dialog)
{
    // The cast gives a null pointer for a widget that is no QDialog.
    return DialogDriver(std::make_shared<DialogDriver::Impl>(qobject_cast<QDialog*>(&dialog)));
}

Expectations::Expectation DialogExpectation(std::string_view title, std::function<void(DialogDriver&)> work)
{
    return {"dialog \"" + std::string(title) + '"', HasTitle(title), [work](QWidget& dialog) {
                DialogDriver driver = Drive(dialog);
                work(driver);
            }};
}

void ChooseFiles(QFileDialog& dialog, const std::vector<std::string>& names, bool readOnly)
{
    if (names.empty())
        return dialog.reject();

    // Several names go into the one edit field in quotes, so a and b become "a" "b". A single name
    // is entered as it is.
    QStringList texts;
    for (const std::string& name : names)
        texts << qt::ToQt(names.size() > 1 ? '"' + name + '"' : name);
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(texts.join(' '));
    if (auto* box = dialog.findChild<QCheckBox*>())
        box->setChecked(readOnly);
    // QFileDialog makes accept protected, but the virtual call through the base class still
    // reaches its version.
    static_cast<QDialog&>(dialog).accept();
}

void ChooseItem(QMenu& menu, const std::string& choice, std::vector<std::string>* shown)
{
    QAction* chosen = nullptr;
    for (QAction* action : menu.actions()) {
        const std::string text = PlainText(action->text());
        // A separator is listed as "-", an enabled item as Save and a disabled one as (Save).
        if (shown)
            shown->push_back(action->isSeparator() ? "-" : action->isEnabled() ? text : '(' + text + ')');
        if (text == choice && action->isEnabled() && !action->isSeparator())
            chosen = action;
    }
    // Only an expectation, so that the code goes on to send Escape. Without a key the menu would
    // stay open and the test would hang in it.
    EXPECT_TRUE(chosen || choice.empty()) << "the menu does not offer " << choice;

    menu.setActiveAction(chosen);
    QKeyEvent key(QEvent::KeyPress, chosen ? Qt::Key_Return : Qt::Key_Escape, {});
    QCoreApplication::sendEvent(&menu, &key);
}

} // namespace

struct User::Impl {
    // Declared first, because the members below need the application to exist before them and to
    // go after them. PrepareOffscreen runs before the application is constructed.
    KitApplication application{PrepareOffscreen()};
    Expectations expectations;
    // The buttons that are down between calls, which a MouseMove reports as a drag.
    Qt::MouseButtons buttons;
    std::string chordsWhileBusy;
};

User::User() : impl_(std::make_unique<Impl>())
{
    // A caret that does not blink keeps the result of Pixel independent of the moment.
    QApplication::setCursorFlashTime(0);
    QObject::connect(QCoreApplication::eventDispatcher(), &QAbstractEventDispatcher::awake,
                     &impl_->expectations, [this] {
                         // The dispatcher wakes inside the busy loop as well, which is where the
                         // chords have to arrive. The exchange empties the store before sending,
                         // so they go out once even if sending wakes the dispatcher again. Nothing
                         // settles between them, as the program is still in the middle of its
                         // work.
                         if (qt::App().typeAhead.IsPeeking())
                             SendChords(std::exchange(impl_->chordsWhileBusy, {}), [] {});
                     });
}

User::~User()
{
    // The offscreen clipboard would outlive the application.
    QApplication::clipboard()->clear();
}

void User::Press(std::string_view chords)
{
    Settle();
    SendChords(chords, [this] { Settle(); });
    Settle();
}

void User::Type(std::string_view text)
{
    Settle();
    // The text goes byte by byte, and each key has had its whole effect before the next one is
    // sent.
    for (const char character : text) {
        SendCharacter(character);
        Settle();
    }
}

void User::PressWhileBusy(std::string chords)
{
    // Only stores the chords for the handler set up in the constructor; chords still waiting there
    // are replaced.
    impl_->chordsWhileBusy = std::move(chords);
}

void User::MouseDown(KitWindow& window, Point at, Modifiers modifiers, MouseButton button)
{
    HandlePendingEvents();
    GoTo(Client(window));
    // Qt counts a button as down in its own press event and as up in its own release event, so the
    // state changes before sending, here and in MouseUp.
    impl_->buttons |= ToQt(button);
    SendMouse(Client(window), QEvent::MouseButtonPress, qt::ToQt(at), ToQt(button), impl_->buttons,
              ToQt(modifiers));
    Settle();
}

void User::MouseMove(KitWindow& window, Point to, Modifiers modifiers)
{
    SendMouse(Client(window), QEvent::MouseMove, qt::ToQt(to), Qt::NoButton, impl_->buttons, ToQt(modifiers));
    Settle();
}

void User::MouseUp(KitWindow& window, Point at, MouseButton button)
{
    impl_->buttons.setFlag(ToQt(button), false);
    SendMouse(Client(window), QEvent::MouseButtonRelease, qt::ToQt(at), ToQt(button), impl_->buttons);
    Settle();
}

void User::Click(KitWindow& window, Point at, MouseButton button)
{
    const WindowPointer clicked(&window);
    MouseDown(window, at, {}, button);
    // The press may have destroyed the window, and then no release follows. Clearing the state
    // here keeps the button from seeming held in later moves.
    impl_->buttons = {};
    if (clicked)
        MouseUp(window, at, button);
}

void User::DoubleClick(KitWindow& window, Point at)
{
    const WindowPointer clicked(&window);
    Click(window, at);
    // Completes the order Qt itself delivers: press, release, double-click, release. The
    // double-click event stands in for the second press.
    SendMouse(Client(window), QEvent::MouseButtonDblClick, qt::ToQt(at), Qt::LeftButton, Qt::LeftButton);
    if (clicked)
        MouseUp(window, at);
}

void User::Wheel(KitWindow& window, int notchesDown)
{
    const QPoint centre = Client(window).rect().center();
    // A negative delta turns the wheel towards the user: 3 notches down give -360, at 120 a step.
    QWheelEvent event(centre, Client(window).mapToGlobal(centre), {},
                      {0, -notchesDown * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&Client(window), &event);
    Settle();
}

void User::Settle()
{
    HandlePendingEvents();
    // While a dialog is being answered or the program pumps events itself, this call is nested in
    // the program's own code. Idle work and deletions then have to wait for the outer level.
    if (impl_->expectations.IsAnswering() || qt::App().IsPumping())
        return;
    qt::App().RunIdle();
    // Outside a running event loop, processing events leaves objects given to deleteLater alive,
    // so their deletion is sent explicitly. The last pass handles what the idle handler and the
    // deletions have set off.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HandlePendingEvents();
}

void User::Wait(int milliseconds)
{
    while (milliseconds > 0) {
        // Goes from tick to tick and settles after each, so that a timer started by one tick can
        // still fall due within the same wait. The loop relies on each skip returning the time it
        // used up.
        milliseconds -= qt::SkipToNextTick(milliseconds);
        Settle();
    }
}

void User::WaitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(Patience);
    for (Settle(); !condition(); Settle()) {
        // FAIL returns from this function only; the test itself runs on.
        if (deadline.hasExpired())
            FAIL() << "waited in vain";
        QThread::msleep(2);
        QCoreApplication::processEvents();
    }
}

void User::LeaveAndComeBack()
{
    // Only the signal is emitted. The state that Qt itself reports stays as it was.
    for (const auto state : {Qt::ApplicationInactive, Qt::ApplicationActive})
        Q_EMIT qt::App().applicationStateChanged(state);
    Settle();
}

void User::ExpectDialog(std::string_view title, std::function<void(DialogDriver&)> work)
{
    impl_->expectations.Add(DialogExpectation(title, std::move(work)));
}

void User::ExpectMessageBox(std::string_view partOfText, Answer answer)
{
    const auto click = [answer](QWidget& box) {
        // Null when the box lacks that standard button.
        QAbstractButton* button = static_cast<QMessageBox&>(box).button(ToQt(answer));
        ASSERT_TRUE(button) << "the message box has no button for that answer";
        button->click();
    };
    impl_->expectations.Add(
        {"message box \"" + std::string(partOfText) + '"', IsMessageBox(partOfText), click});
}

void User::ExpectMessageBoxEscaped(std::string_view partOfText)
{
    impl_->expectations.Add({"message box \"" + std::string(partOfText) + "\" for Escape",
                             IsMessageBox(partOfText),
                             [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); }});
}

void User::ExpectFileDialog(std::string_view title, std::vector<std::string> names, bool readOnly)
{
    impl_->expectations.Add(
        {"file dialog \"" + std::string(title) + '"', IsFileDialog(title),
         [=](QWidget& dialog) { ChooseFiles(static_cast<QFileDialog&>(dialog), names, readOnly); }});
}

void User::ExpectRefusedFileChoice(std::string_view title, std::string name)
{
    impl_->expectations.Add({"file dialog \"" + std::string(title) + "\" that refuses " + name,
                             IsFileDialog(title), [=](QWidget& dialog) {
                                 ChooseFiles(static_cast<QFileDialog&>(dialog), {name}, false);
                                 // Checked before the cancel, which would hide the dialog in
                                 // either case.
                                 EXPECT_TRUE(dialog.isVisible()) << "the dialog took " << name;
                                 static_cast<QDialog&>(dialog).reject();
                             }});
}

void User::ExpectProgressDialog(std::string_view title, std::function<void(DialogDriver&)> work)
{
    Expectations::Expectation expectation = DialogExpectation(title, std::move(work));
    // Tells the queue that the program closes this dialog, not the work done in it.
    expectation.endsByItself = true;
    impl_->expectations.Add(std::move(expectation));
}

void User::ExpectPrintDialog(const PrintForm& form)
{
    impl_->expectations.Add({"print dialog", [](QWidget& window) { return window.inherits("QPrintDialog"); },
                             [form](QWidget& dialog) { FillPrintDialog(dialog, form); }});
}

void User::ExpectPrintSetupDialog()
{
    impl_->expectations.Add({"print set-up dialog",
                             [](QWidget& window) { return window.inherits("QPageSetupDialog"); },
                             ChooseLandscape});
}

void User::ExpectPopupMenu(std::string_view choice, std::vector<std::string>* shown)
{
    // The vector behind shown is filled when the menu opens, so it must live until then. Items are
    // appended to what it already holds.
    impl_->expectations.Add({"popup menu",
                             [](QWidget& window) { return qobject_cast<QMenu*>(&window) != nullptr; },
                             [text = std::string(choice), shown](QWidget& menu) {
                                 ChooseItem(static_cast<QMenu&>(menu), text, shown);
                             }});
}

DialogDriver User::Dialog(std::string_view title)
{
    Settle();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && HasTitle(title)(*window))
            return Drive(*window);
    }
    return DialogDriver(std::make_shared<DialogDriver::Impl>());
}

Rgb User::Pixel(KitWindow& window, Point at)
{
    Settle();
    QWidget& top = *Client(window).window();
    // The grab takes coordinates of the top-level window. With the client area at 4,20 in it, the
    // point 1,1 becomes 5,21.
    const QPoint place = Client(window).mapTo(&top, qt::ToQt(at));
    const QImage shown = top.screen()->grabWindow(top.winId(), place.x(), place.y(), 1, 1).toImage();
    return qt::FromQt(shown.pixelColor(0, 0));
}

std::string User::ClipboardText() const
{
    return QApplication::clipboard()->text().toStdString();
}

void User::SetClipboardText(std::string_view text)
{
    QApplication::clipboard()->setText(qt::ToQt(text));
}

int User::TakeBells()
{
    return std::exchange(qt::App().bellsRung, 0);
}

} // namespace jarv::test
