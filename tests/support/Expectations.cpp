/*
 * Lets a test say beforehand how dialogs and popup menus that would block it are to be answered.
 * An event filter on the whole application notices such a window being shown and posts a call to
 * Answer, which takes the next expectation, checks that it fits and plays its answer. Expectations
 * form a stack of queues, with one more level for each answer in progress, so that a dialog opened
 * from another dialog finds its own first. What is left in the end fails the test.
 */
#include "support/Expectations.h"

#include "kit/qt/Application.h"
#include "support/Offscreen.h"

#include <QAbstractEventDispatcher>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <algorithm>

namespace jarv::test {
namespace {

bool BlocksTheTest(QObject& object)
{
    // Modeless dialogs do not hold up the test, nor do menus that hang from a menu bar, so neither
    // needs an expectation.
    if (const auto* dialog = qobject_cast<QDialog*>(&object))
        return dialog->isModal();
    const auto* menu = qobject_cast<QMenu*>(&object);
    const auto isMenuBar = [](QObject* holder) { return qobject_cast<QMenuBar*>(holder) != nullptr; };
    return menu && std::ranges::none_of(menu->menuAction()->associatedObjects(), isMenuBar);
}

std::string Describe(QWidget& window)
{
    if (const auto* box = qobject_cast<QMessageBox*>(&window))
        return "message box \"" + box->text().toStdString() + '"';
    return qobject_cast<QMenu*>(&window) ? "popup menu"
                                         : "dialog \"" + window.windowTitle().toStdString() + '"';
}

void Dismiss(QWidget& window)
{
    // The qualified call passes by any override of done, so a dialog that would validate or ask
    // again closes all the same.
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->QDialog::done(QDialog::Rejected);
    else
        window.close();
}

} // namespace

Expectations::Expectations()
{
    qApp->installEventFilter(this);
}

Expectations::~Expectations()
{
    for (const Expectation& left : levels_.front())
        ADD_FAILURE() << "never saw the " << left.description;
}

void Expectations::Add(Expectation expectation)
{
    levels_.back().push_back(std::move(expectation));
}

bool Expectations::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && BlocksTheTest(*watched)) {
        // Show arrives before the dialog's own loop runs, so the answer is posted for that loop to
        // pick up. By then the window may be deleted or hidden, hence the QPointer and the check.
        const auto answer = [this, window = QPointer(static_cast<QWidget*>(watched))] {
            if (window && window->isVisible())
                Answer(*window);
            // Handling events in here has made the dialog's loop forget that it is to end.
            QCoreApplication::eventDispatcher()->interrupt();
        };
        qt::App().Post(answer);
    }
    return false;
}

std::deque<Expectations::Expectation>* Expectations::NextInLine()
{
    // Searched from the innermost level outwards: an inner dialog falls back on outer expectations
    // once its own level is empty.
    const auto level =
        std::find_if(levels_.rbegin(), levels_.rend(), [](auto& line) { return !line.empty(); });
    return level == levels_.rend() ? nullptr : &*level;
}

void Expectations::Answer(QWidget& window)
{
    auto* line = NextInLine();
    // An unexpected window does not use up the expectation, which stays in line for a later one.
    if (!line || !line->front().matches(window)) {
        ADD_FAILURE() << "unexpected " << Describe(window)
                      << (line ? " instead of the " + line->front().description : "");
        Dismiss(window);
        return;
    }
    // Taken out of the queue before anything else runs: the new level may move the queues in
    // memory, and nested answers may take from them.
    const Expectation expectation = std::move(line->front());
    line->pop_front();

    // The level is opened before events are handled, since these may already show another dialog.
    levels_.emplace_back();
    HandlePendingEvents();
    expectation.answer(window);
    // Whatever the answer added but did not meet moves to the front of the level below. If C waits
    // there and the answer added A and B but met just A, the line becomes B, C.
    const std::deque<Expectation> forLater = std::move(levels_.back());
    levels_.pop_back();
    levels_.back().insert(levels_.back().begin(), forLater.begin(), forLater.end());

    if (window.isVisible() && !expectation.endsByItself) {
        ADD_FAILURE() << "the " << Describe(window) << " is still open";
        Dismiss(window);
    }
}

} // namespace jarv::test
