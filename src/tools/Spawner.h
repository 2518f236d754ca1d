#pragma once

#include "kit/system/ChildProcess.h"
#include "kit/ui/KitTimer.h"
#include "resources/StringTable.h"

#include <functional>
#include <optional>
#include <string>

namespace jarv {

struct ToolRecord;

/// Starts one program at a time and watches for its end. The program outlives its spawner.
class Spawner {
public:
    using EndHandler = std::function<void(bool succeeded)>;

    explicit Spawner(int pollMilliseconds) : pollMilliseconds_(pollMilliseconds) {}
    ~Spawner();
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;

    /// Gives the message that says why, when the program does not start. The record's arguments are taken as
    /// they stand: its variables must have been expanded. The handler is called from the event loop, but
    /// never under a modal dialog, so it is free to change the active window.
    std::optional<Text> Run(const ToolRecord& record, EndHandler onEnd);
    /// As `Run`, for a program whose end and output are of no interest.
    static std::optional<Text> RunUnwatched(const ToolRecord& record);

    bool IsBusy() const { return process_.has_value(); }
    /// Where the output of the last captured run went: a file of its own, which no other run or editor
    /// shares. It goes with the next captured run, or with the spawner.
    const std::string& OutputFile() const { return outputFile_; }

private:
    bool RenewOutputFile();
    void PollAfter(int milliseconds);
    void Poll();

    int pollMilliseconds_;
    std::optional<ChildProcess> process_;
    std::optional<KitTimer> timer_;
    EndHandler onEnd_;
    std::string outputFile_;
};

} // namespace jarv
