#pragma once

#include "support/Sandbox.h"
#include "support/monkey/Dice.h"

#include <string>

namespace jarv::test {

/// A sandbox with things to play with: awkward files, odd options, scripts, keyboard macros and tools.
class Playground {
public:
    explicit Playground(Dice& dice);

    std::string ProgramFile() const { return sandbox_.ProgramPath("Jarv"); }

    /// Lays everything out anew, and differently. Only while no editor runs.
    void Rearrange();

    /// The complete path of a file, which need not exist.
    std::string AnyFile();
    /// Does to a file what another program might, and gives its path.
    std::string DisturbFile();
    /// Writes a new script, and gives the command line that runs it.
    std::string NewScript();
    /// Something to type into a field or to paste.
    std::string AnyText();

private:
    std::string Prose(int lines);
    std::string ContentFor(std::string_view name);
    std::string Statement();
    void WriteOptions();
    void WriteMacrosAndTools();

    Dice& dice_;
    Sandbox sandbox_;
};

} // namespace jarv::test
