#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace jarv {

/// The start's side of a folder of rescues: what is listed there, read in bounded room, since the list is
/// added to by every rescue and may be long, and taken off only once the user has been told.
struct RescueListing {
    std::string folder;
    /// The first lines, each cut short where it is too long to show.
    std::vector<std::string> lines;
    /// The lines listed after those.
    std::size_t more = 0;
    /// The bytes of the lines shown, by which a list that another instance changed meanwhile is known.
    std::size_t shownBytes = 0;
    std::string shownHash;
};

/// Removes what rescues that were cut short left, unless one is under way, and reads the list. Nothing is
/// read that is not Jarv's own.
RescueListing ReadRescueList(const std::string& folder, std::size_t lines, std::size_t lineLength);
/// Takes the lines shown off the list, unless the list is no longer what was read. Later lines stay.
void AcknowledgeRescueList(const RescueListing& listing);

} // namespace jarv
