#pragma once

#include <functional>
#include <memory>
#include <string>

namespace jarv {

class ChildProcess;
class KitTimer;
class ToolVariables;
struct ToolRecord;

/// A run with everything filled in.
struct Launch;

enum class SpawnStatus {
    Started,
    Failed,
    Busy,
    FileNotFound,
    PathNotFound,
    NoDirectory,
    NoMemory,
    AccessDenied
};

/// Starts one program at a time and watches for its end. A program outlives its spawner.
class Spawner {
public:
    explicit Spawner(int pollMilliseconds);
    ~Spawner();

    bool IsBusy() const { return process_ != nullptr; }

private:
    int pollMilliseconds_;
    std::unique_ptr<ChildProcess> process_;
    std::unique_ptr<KitTimer> timer_;
};

} // namespace jarv
