/*
 * Plays a random user from inside the program's own event loop. Whenever that loop is about to
 * block, a Step is queued; it inspects the editor and then works a popup, a dialog or the frame.
 * Because dialogs run loops of their own, steps also happen while a command is still executing.
 * Play starts the editor anew until Note has counted enough deeds, after which Leave closes what
 * is open, layer by layer.
 */
#include "support/monkey/Monkey.h"

#include "editor/CommandContext.h"
#include "editor/view/DocumentWindow.h"
#include "kit/qt/Application.h"
#include "kit/qt/Convert.h"
#include "kit/qt/Timers.h"
#include "kit/qt/Window.h"
#include "kit/system/Clock.h"
#include "kit/system/LocalSocket.h"
#include "kit/ui/KitApplication.h"
#include "resources/dialogs/NumberDialogs.h"
#include "shell/frame/MainFrame.h"
#include "support/Offscreen.h"
#include "support/monkey/Enclosure.h"
#include "support/monkey/Hands.h"
#include "support/monkey/Inspector.h"
#include "support/monkey/Playground.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QMenuBar>

namespace jarv::test {
namespace {

// WorkFrame closes a window once there are more than this, so the eighth one triggers it.
constexpr std::size_t MostWindows = 7;

/// What the other commands need in order to have something to work on.
constexpr CommandId Favourites[] = {CommandId::Undo,
                                    CommandId::Undo,
                                    CommandId::Undo,
                                    CommandId::Redo,
                                    CommandId::Redo,
                                    CommandId::MarkLineToggle,
                                    CommandId::MarkBlockToggle,
                                    CommandId::MarkColumnToggle,
                                    CommandId::MarkCopyEx,
                                    CommandId::MarkPasteEx,
                                    CommandId::MoveLineDown,
                                    CommandId::MoveWordNext,
                                    CommandId::MovePageDown,
                                    CommandId::WindowNext};

/// Takes a step whenever the program waits for its user, in the main loop or in that of a dialog.
class Monkey : public QObject {
public:
    Monkey(const Enclosure& enclosure, unsigned seed, int steps);
    // The body runs before the members are destroyed, so application_ still exists for the
    // clipboard.
    ~Monkey() override { QApplication::clipboard()->clear(); }

    void Play();

private:
    void Note(const std::string& deed);
    void Step();
    void Leave();
    QWidget* WindowToWork();

    void WorkDialog(QWidget& dialog);
    void WorkFrame();
    void Run(CommandId id);
    CommandId CommandInFashion();
    void OpenFile();
    void UseMouse();
    void OpenMenu();
    void ChangeFrame();

    void Meanwhile();
    void Wait();

    QWidget& FrameWidget() const { return *frame_->Native().widget; }

    const Enclosure& enclosure_;
    const int steps_;
    // Counts noted deeds, not calls of Step: one Step may note several or none, so it can pass
    // steps_.
    int taken_ = 0;
    // The order of the members matters. playground_ and hands_ keep references to dice_, and
    // frame_ comes after application_ so that it is destroyed first.
    Dice dice_;
    Playground playground_{dice_};
    KitApplication application_{PrepareOffscreen()};
    Hands hands_{dice_, playground_, [this](const std::string& deed) { Note(deed); }};
    Inspector inspector_;
    std::unique_ptr<MainFrame> frame_;
    // Typed into the next dialog that is neither a file nor a print dialog; when empty, dialogs
    // are worked at random.
    std::string nextAnswer_;
    std::vector<CommandId> fashion_;
};

Monkey::Monkey(const Enclosure& enclosure, unsigned seed, int steps)
    : enclosure_(enclosure), steps_(steps), dice_(seed)
{
    QApplication::setCursorFlashTime(0);
    // Queued, so that Step runs as an ordinary event of whichever loop is innermost, and not
    // within the dispatcher's signal. The posted event also keeps the loop from sleeping.
    connect(QCoreApplication::eventDispatcher(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { QMetaObject::invokeMethod(this, &Monkey::Step, Qt::QueuedConnection); });
}

void Monkey::Play()
{
    // "start" is itself a counted deed, so the loop ends even if the editor exits at once each
    // time.
    while (taken_ < steps_) {
        playground_.Rearrange();
        const Arguments arguments{playground_.AnyFile(), playground_.AnyFile()};
        Note("start");
        // frame_ stays null until the constructor returns. Steps taken in a dialog during startup
        // therefore find no frame, which is why Step and WindowToWork test for it.
        frame_ = std::make_unique<MainFrame>(playground_.ProgramFile(), arguments, nullptr);
        application_.Run();
        frame_.reset();
        // Drops a Step that is still held, so that it does not leak into the next start.
        qt::App().typeAhead = {};
    }
}

void Monkey::Note(const std::string& deed)
{
    const QWidget* window = QApplication::activeWindow();
    const std::string place = window ? window->windowTitle().toStdString() : "";
    // A deed is numbered and written before it is done, so the last entry names the one that
    // failed. Deeds of hands_ come through here too.
    enclosure_.Note(std::to_string(++taken_) + ": " + deed + "  | " + place);
}

void Monkey::Step()
{
    if (application_.IsQuitting() || qt::App().typeAhead.IsCollecting())
        return;
    if (frame_)
        inspector_.Inspect(*frame_);
    // Comes after the inspection, so the result of the last deed is still checked.
    if (taken_ >= steps_)
        return Leave();

    // A user does not wait: this step is taken as soon as a running macro or print job lets input through.
    if (dice_.OneIn(8))
        qt::App().typeAhead.Hold([this] { Step(); });

    // The order counts: an open popup is worked before any window, and a modal dialog before the
    // frame. Meanwhile needs a frame, since it may drop a file on it.
    if (frame_ && dice_.OneIn(30))
        Meanwhile();
    else if (QWidget* popup = QApplication::activePopupWidget())
        hands_.WorkPopup(*popup);
    else if (QWidget* window = WindowToWork(); window && frame_ && window == &FrameWidget())
        WorkFrame();
    else if (window)
        WorkDialog(*window);
}

void Monkey::Leave()
{
    // Closes one layer per call; the following steps come back here until nothing is open, and
    // only then is the application told to quit.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    else if (QWidget* dialog = QApplication::activeModalWidget())
        dialog->close();
    else
        application_.Quit();
}

/// Null when this step goes to giving another window the keyboard.
QWidget* Monkey::WindowToWork()
{
    QWidget* active = QApplication::activeWindow();
    QWidget* wanted = QApplication::activeModalWidget();
    if (!wanted && frame_) {
        std::vector<QWidget*> others;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != &FrameWidget())
                others.push_back(window);
        }
        // Qt lists top-level widgets in no fixed order. Sorting by title lets the same dice pick
        // the same window in another run.
        std::ranges::sort(others, {}, &QWidget::windowTitle);
        // From the frame, one step in 60 goes to another window; from another visible window, one
        // in 6 goes back.
        if (active == &FrameWidget())
            wanted = !others.empty() && dice_.OneIn(60) ? dice_.Pick(others) : active;
        else
            wanted = active && active->isVisible() && !dice_.OneIn(6) ? active : &FrameWidget();
    }
    // Also null when there is neither a modal dialog nor a frame.
    if (!wanted || wanted == active)
        return wanted;

    Note("go to " + wanted->windowTitle().toStdString());
    wanted->activateWindow();
    return nullptr;
}

void Monkey::WorkDialog(QWidget& dialog)
{
    // A macro that is played a million times is no hang, but looks like one.
    if (dialog.windowTitle() == qt::ToQt(RepeatPlaybackLayout().dialog.title))
        nextAnswer_ = std::to_string(dice_.Below(4));

    // File and print dialogs leave nextAnswer_ waiting. Any other dialog uses it up, as the
    // exchange empties it.
    if (nextAnswer_.empty() || dialog.inherits("QFileDialog") || dialog.inherits("QPrintDialog"))
        hands_.WorkDialog(dialog);
    else
        hands_.Answer(dialog, std::exchange(nextAnswer_, {}));
}

void Monkey::WorkFrame()
{
    const std::size_t windows = frame_->Children().size();
    if (windows > MostWindows)
        return Run(CommandId::FileClose);
    // In the other three cases the roll below goes on, so commands are also tried with no window
    // open.
    if (windows == 0 && dice_.OneIn(4))
        return OpenFile();

    // The bounds are cumulative, so each share is the distance to the one before: 50 in 200 for
    // any command, 35 for a key (120 to 154), and one each for a script (198) and the frame (199).
    const int roll = dice_.Below(200);
    if (roll < 50) {
        Run(dice_.Pick(NamedCommands()).id);
    } else if (roll < 100) {
        Run(CommandInFashion());
    } else if (roll < 120) {
        Run(dice_.Pick(Favourites));
    } else if (roll < 155) {
        hands_.PressAnyKey();
    } else if (roll < 172) {
        hands_.TypeWord();
    } else if (roll < 192) {
        UseMouse();
    } else if (roll < 195) {
        OpenMenu();
    } else if (roll < 198) {
        OpenFile();
    } else if (roll < 199) {
        // Set before the command runs: a dialog's own loop would take its steps before Run
        // returns.
        nextAnswer_ = playground_.NewScript();
        Run(CommandId::MacroExecuteScript);
    } else {
        ChangeFrame();
    }
}

void Monkey::Run(CommandId id)
{
    Note(std::string(CommandName(id)));
    frame_->Context().ExecuteCommand(id);
}

/// A few commands are run often for a while, so that they meet in every order.
CommandId Monkey::CommandInFashion()
{
    // The test for empty serves the first call, as there must be something to pick from. The set
    // outlives a restart of the editor.
    if (fashion_.empty() || dice_.OneIn(40)) {
        fashion_.resize(dice_.Between(2, 8));
        std::ranges::generate(fashion_, [this] { return dice_.Pick(NamedCommands()).id; });
    }
    return dice_.Pick(fashion_);
}

void Monkey::OpenFile()
{
    const std::string path = playground_.AnyFile();
    // 100'000 lies far beyond the end of the longest file laid out, which has 600 lines; 0 is
    // listed twice to be drawn more often.
    const int line = dice_.Pick({0, 0, 3, 100'000});
    const bool readOnly = dice_.OneIn(5);
    Note("open " + path + (readOnly ? " read-only" : ""));
    frame_->OpenDocument(path, line, readOnly);
}

void Monkey::UseMouse()
{
    if (const MdiChildWindow* active = frame_->ActiveWindow(); active && !dice_.OneIn(3)) {
        DocumentWindow* document = AsDocumentWindow(frame_->ActiveWindow());
        return hands_.UseMouse(*(document ? document->Pane().Native() : active->Native()).client);
    }
    QList<QWidget*> widgets = FrameWidget().findChildren<QWidget*>() << &FrameWidget();
    // findChildren also returns dialogs that belong to the frame, and their contents. Comparing
    // window() keeps only what lies in the frame itself.
    widgets.removeIf(
        [this](QWidget* widget) { return widget->window() != &FrameWidget() || !widget->isVisible(); });
    if (!widgets.empty())
        hands_.UseMouse(*dice_.Pick(widgets));
}

void Monkey::OpenMenu()
{
    QMenuBar& bar = *FrameWidget().findChild<QMenuBar*>();
    QAction* title = dice_.Pick(bar.actions());
    Note("open the menu " + title->text().toStdString());
    // The menu opens as a popup, which a later Step finds and passes to WorkPopup.
    bar.setActiveAction(title);
}

void Monkey::ChangeFrame()
{
    // One in 10 closes the frame; of the rest a third, 30 in 100, minimizes or maximizes it, and
    // 60 in 100 resize it.
    if (dice_.OneIn(10)) {
        Note("close the frame");
        frame_->Close();
    } else if (dice_.OneIn(3)) {
        Note("minimize or maximize the frame");
        frame_->Show(dice_.Pick({ShowMode::Minimized, ShowMode::Maximized}));
    } else {
        Note("resize the frame");
        frame_->Show(ShowMode::Normal);
        frame_->SetBounds(Rect::At({}, {dice_.Between(1, 700), dice_.Between(1, 500)}));
    }
}

/// What may happen whatever is on the screen.
void Monkey::Meanwhile()
{
    if (dice_.OneIn(2)) {
        Wait();
    } else if (dice_.OneIn(2)) {
        Note("another program changes " + playground_.DisturbFile());
        // Both signals are sent by hand, as if the user had gone to the other program and come
        // back.
        for (const auto state : {Qt::ApplicationInactive, Qt::ApplicationActive})
            Q_EMIT qt::App().applicationStateChanged(state);
    } else if (dice_.OneIn(2)) {
        const std::string text = playground_.AnyText();
        Note("another program copies " + text.substr(0, 80));
        QApplication::clipboard()->setText(qt::ToQt(text));
    } else {
        const std::string path = playground_.AnyFile();
        Note("drop " + path);
        frame_->OnDropFiles({path});
    }
}

void Monkey::Wait()
{
    const int seconds = dice_.Pick({0, 0, 5, 600});
    Note("wait " + std::to_string(seconds) + " s");
    // The clock takes milliseconds, so 600 s become 600'000. It moves before the ticks, which thus
    // run at the later time.
    AdvanceClock(seconds * 1000);
    for (int ticks = dice_.Between(1, 5); ticks > 0; --ticks)
        qt::SkipToNextTick(1000);
}

} // namespace

void LetMonkeyLoose(const Enclosure& enclosure, unsigned seed, int steps)
{
    // Must come first: constructing the Monkey already changes files and sets up the application.
    enclosure.LockIn();
    Monkey(enclosure, seed, steps).Play();
}

} // namespace jarv::test
