#pragma once

#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv::test {

/// A program that a test has started. It is ended with the test, however that ends.
class Process {
public:
    explicit Process(const std::vector<std::string>& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    int Id() const { return id_; }
    /// Nothing while it runs; 128 and the number of the signal when one ended it.
    std::optional<int> ExitStatus();
    /// Stops it and lets it go on, as if it were busy meanwhile.
    void Suspend();
    void Resume();

private:
    int id_;
    std::optional<int> status_;
};

/// The fixture of the tests that run the built program on an X server of their own, under a window manager,
/// and work it with real key presses. Everything that waits gives false when it has waited in vain.
class DesktopTest : public testing::Test {
protected:
    void SetUp() override;

    /// The command that starts the editor of the sandbox.
    std::vector<std::string> Jarv(std::vector<std::string> arguments = {}) const;

    /// Chords as xdotool spells them, separated by blanks: "ctrl+s alt+F4".
    void Press(std::string_view chords);
    void Type(std::string_view text);
    /// Runs a shell command on this desktop and gives its output.
    std::string Shell(const std::string& command);

    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
    /// Until the window that has the keyboard has this text in its title.
    [[nodiscard]] testing::AssertionResult WaitForTitle(std::string_view part);
    [[nodiscard]] testing::AssertionResult WaitForFile(std::string_view name, std::string_view content);
    /// Until the process has ended without an error.
    [[nodiscard]] testing::AssertionResult WaitForExit(Process& process);

    /// Ends the X server under whatever runs on it, and the window manager with it. `SetUp` brings a new one.
    void LoseDisplay();

    Sandbox sandbox;

private:
    std::optional<Process> server_;
    std::optional<Process> windowManager_;
};

} // namespace jarv::test
