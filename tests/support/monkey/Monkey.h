#pragma once

namespace jarv::test {

class Enclosure;

/// Locks this process in, and works the editor at random for that many steps, starting it again whenever it
/// exits. Each step is noted in the journal; a fault aborts the process.
void LetMonkeyLoose(const Enclosure& enclosure, unsigned seed, int steps);

} // namespace jarv::test
