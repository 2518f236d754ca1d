/*
 * Tells the user that memory has run out and then renews the reserve; the idle check speaks up
 * only for an unreported shortage.
 */
#include "text/services/OutOfMemory.h"

#include "kit/system/MemoryReserve.h"
#include "text/services/Messages.h"

namespace jarv {

void ReportOutOfMemory()
{
    // Taken before the box appears, so that the idle check does not announce the same shortage
    // again.
    MemoryReserve::TakeUnreportedShortage();
    ShowMessageBox("The system has run out of memory, please exit the system!", "No Memory");
    MemoryReserve::Renew();
}

void ReportMemoryShortage()
{
    if (MemoryReserve::TakeUnreportedShortage())
        ReportOutOfMemory();
    else
        MemoryReserve::Renew();
}

} // namespace jarv
