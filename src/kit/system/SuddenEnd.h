#pragma once

#include <atomic>

namespace jarv {

/// While it lives, a program that ends in any way but through `main` runs the rescue first, once: at a fatal
/// signal, at every other signal whose default is to end the process (SIGTERM, SIGHUP, SIGXCPU, SIGUSR1, the
/// real-time ones…), at `std::terminate`, and at an `exit` from elsewhere, as when the display is lost. Then
/// it ends as it would have ended: by the signal's own default action, with the core dump and the exit status
/// that come with it. The rescue may allocate nothing and take no lock; a fault inside it ends the program at
/// once. A write beyond the limit of file size fails, the rescue's too, and ends nothing.
class SuddenEnd {
public:
    using Rescue = void (*)() noexcept;

    explicit SuddenEnd(Rescue rescue);
    ~SuddenEnd();
    SuddenEnd(const SuddenEnd&) = delete;
    SuddenEnd& operator=(const SuddenEnd&) = delete;
};

/// From here on, a write to a pipe or a socket whose reader has gone fails as any other write that fails, and
/// ends nothing: not when a launcher's log reader has died, nor when the toolkit says on standard error that
/// the display is lost. A child gets the signal's default back before it runs its program.
void IgnoreBrokenPipes();

/// Tells whether something that a rescue writes is being changed, so that the rescue does not take it half
/// made.
class ChangeMark {
public:
    bool IsSet() const noexcept { return depth_.load(std::memory_order_relaxed) > 0; }

private:
    friend class ChangeInProgress;
    std::atomic<int> depth_{0};
};

/// Brackets a piece of work made of many changes, such as a command, of which a rescue must hold all or
/// nothing. A request to end that comes meanwhile does not wait for it, for the work may wait for a user who
/// is gone: it is taken back first, by a function that takes and frees no memory, and the rescue holds what
/// was there before. A fault meanwhile leaves the rescue what there is.
class WorkInProgress {
public:
    using TakeBack = void (*)() noexcept;

    explicit WorkInProgress(TakeBack takeBack) noexcept : outer_(takeBack_.exchange(takeBack)) {}
    ~WorkInProgress() { takeBack_.store(outer_); }
    WorkInProgress(const WorkInProgress&) = delete;
    WorkInProgress& operator=(const WorkInProgress&) = delete;

private:
    friend class ChangeInProgress;

    TakeBack outer_;
    static inline std::atomic<TakeBack> takeBack_{nullptr};
};

/// Brackets a change of what a rescue writes. A request to end that comes meanwhile waits for the end of the
/// last change; a fault meanwhile leaves the rescue what can be had. It costs a few stores, and no system
/// call.
class ChangeInProgress {
public:
    explicit ChangeInProgress(ChangeMark& mark) noexcept : mark_(mark)
    {
        // The one thread that changes anything is the one that a rescue interrupts, so plain stores will do,
        // as long as the compiler keeps them in order with the change.
        Step(mark_.depth_, 1);
        Step(changes_, 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }
    ~ChangeInProgress()
    {
        std::atomic_signal_fence(std::memory_order_seq_cst);
        Step(mark_.depth_, -1);
        Step(changes_, -1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        if (changes_.load(std::memory_order_relaxed) == 0 && deferred_.load(std::memory_order_relaxed) != 0)
            EndAsAsked();
    }
    ChangeInProgress(const ChangeInProgress&) = delete;
    ChangeInProgress& operator=(const ChangeInProgress&) = delete;

    static bool AnyInProgress() noexcept { return changes_.load(std::memory_order_relaxed) > 0; }
    /// Ends the program as a request to end by that signal asks, with the work in progress taken back where
    /// `takeBackWork` says so: at once, or at the end of the last change when one is being made. Once the end
    /// has begun, a further request changes nothing.
    static void EndWhenUnchanged(int signal, bool takeBackWork) noexcept;

private:
    static void Step(std::atomic<int>& count, int by) noexcept
    {
        count.store(count.load(std::memory_order_relaxed) + by, std::memory_order_relaxed);
    }
    /// Runs the rescue for the request that waited, and ends the program as the request asked.
    static void EndAsAsked() noexcept;

    ChangeMark& mark_;
    static inline std::atomic<int> changes_{0};
    static inline std::atomic<int> deferred_{0}; ///< The signal that asked to end while a change was made.
    static inline std::atomic<bool> takeBackWork_{false};
    static inline std::atomic<bool> ending_{false};
};

} // namespace jarv
