/*
 * Calls a function at a fixed interval by a Qt timer, and can also skip time: SkipToNextTick moves
 * the clock and the registered tickers forward by the same amount without waiting.
 */
#include "kit/ui/KitTimer.h"

#include "kit/qt/Timers.h"
#include "kit/system/Clock.h"

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace jarv {
namespace {

class Ticker;
std::vector<Ticker*> AllTickers;

class Ticker : public QObject {
public:
    // An interval below 1 is raised to 1 millisecond.
    Ticker(int interval, std::function<void()> tick)
        : interval_(std::max(interval, 1)), untilTick_(interval_), tick_(std::move(tick))
    {
        AllTickers.push_back(this);
        startTimer(interval_);
    }

    ~Ticker() override { std::erase(AllTickers, this); }

    int UntilTick() const { return untilTick_; }

    void Skip(int milliseconds)
    {
        untilTick_ -= milliseconds;
        if (untilTick_ > 0)
            return;
        // Reset before the tick, which may destroy this object. With an interval of 100 and 30
        // left, skipping 30 sets it back to 100 and then ticks.
        untilTick_ = interval_;
        Tick();
    }

private:
    void timerEvent(QTimerEvent*) override { Tick(); }

    /// Runs a copy, because the function may destroy the timer.
    void Tick() const { std::function{tick_}(); }

    int interval_;
    int untilTick_; ///< In skipped time only.
    std::function<void()> tick_;
};

} // namespace

struct KitTimer::Impl : Ticker {
    using Ticker::Ticker;
};

KitTimer::KitTimer(int milliseconds, std::function<void()> tick)
    : impl_(std::make_unique<Impl>(milliseconds, std::move(tick)))
{
}

KitTimer::~KitTimer() = default;

int qt::SkipToNextTick(int limit)
{
    // A tick may create or destroy timers, so the loops use a copy of the list, in which a
    // destroyed ticker turns null.
    const std::vector<QPointer<Ticker>> tickers(AllTickers.begin(), AllTickers.end());
    for (const auto& ticker : tickers)
        limit = std::min(limit, ticker->UntilTick());

    // The clock moves first, so that the ticks see the new time.
    AdvanceClock(limit);
    for (const auto& ticker : tickers) {
        if (ticker)
            ticker->Skip(limit);
    }
    return limit;
}

} // namespace jarv
