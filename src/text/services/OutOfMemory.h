#pragma once

namespace jarv {

/// Tells the user that memory ran out, once for each piece of work that it stopped, and takes back the
/// reserve that kept enough of it for that.
void ReportOutOfMemory();

/// Where memory ran short but no work had to stop, the user is told of it once, when the program is idle.
void ReportMemoryShortage();

} // namespace jarv
