/*
 * Reads the list of rescued files in bounded room, and later takes off the part that was shown.
 * ReadRescueList gives a listing with the byte count and hash of that part; AcknowledgeRescueList
 * reads the list again and removes nothing unless both still match. Each takes an exclusive lock
 * on the folder before it removes files, against the shared one that RescueFolder::Open asks for.
 */
#include "kit/system/RescueList.h"

#include "kit/system/Descriptor.h"
#include "kit/system/OwnFile.h"
#include "kit/system/OwnFolder.h"
#include "kit/system/RescueFile.h"
#include "kit/system/StableHash.h"

#include <array>
#include <cerrno>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jarv {
namespace {

/// How long the start waits for a rescue of another instance to end before it takes lines off the list.
constexpr int SecondsToWaitForRescues = 2;
/// Beyond this, the lines of a list are not counted, nor is the list rewritten.
constexpr std::size_t MostRead = 64 << 20;

// Makes up to 200 tries, 10 ms apart. A lock that was got is not released here: it lasts as long
// as the caller's folder stays open.
bool LockAlone(const Descriptor& folder)
{
    timespec pause{.tv_sec = 0, .tv_nsec = 10'000'000};
    for (int waited = 0; waited < SecondsToWaitForRescues * 100; ++waited) {
        // Where the file system has no locks to give, no rescue can hold one either.
        if (flock(folder.Number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            return true;
        nanosleep(&pause, nullptr);
    }
    return false;
}

void RemoveDrafts(const Descriptor& folder)
{
    // closedir closes the descriptor that the stream was given, so the stream gets a duplicate and
    // the caller's stays open. Closing the duplicate does not end the lock, which both share.
    // Where fdopendir fails, the duplicate still has to be closed by hand.
    const int listed = dup(folder.Number());
    DIR* entries = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return;
    }
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(RescueDraftPrefix) && name.ends_with(RescueDraftSuffix))
            unlinkat(folder.Number(), entry->d_name, 0);
    }
    closedir(entries);
}

Descriptor OpenList(const Descriptor& folder)
{
    return Descriptor(OpenOwnFileAt(folder.Number(), RescueListName.data(), O_RDONLY));
}

/// Hands the bytes of the file to the taker, a block at a time, as long as it asks for more.
template <typename Taker>
void ReadBlocks(const Descriptor& file, Taker&& take)
{
    std::array<char, 64 * 1024> block;
    for (std::size_t total = 0; total < MostRead;) {
        const std::optional<std::size_t> count = file.Read(block);
        if (!count || *count == 0 || !take(std::string_view{block.data(), *count}))
            return;
        total += *count;
    }
}

bool IsFollowingByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

RescueListing ReadRescueList(const std::string& folder, std::size_t lines, std::size_t lineLength)
{
    RescueListing listing{.folder = folder};
    const Descriptor opened = OpenOwnFolder(folder);
    if (!opened.IsOpen())
        return listing;
    // One try, without waiting: while a rescue holds its lock, its draft may still be in use, so
    // drafts are left for another start.
    if (flock(opened.Number(), LOCK_EX | LOCK_NB) == 0) {
        RemoveDrafts(opened);
        flock(opened.Number(), LOCK_UN);
    }
    const Descriptor list = OpenList(opened);
    if (!list.IsOpen())
        return listing;

    StableHash hash;
    std::string line;
    bool cut = false;
    bool moreCutShort = false;
    ReadBlocks(list, [&](std::string_view bytes) {
        for (const char byte : bytes) {
            // Once enough lines are kept, the rest is only counted, and enters neither the hash
            // nor shownBytes. With lines at 2, "a\nb\nc\nd" gives shownBytes 4; the newline after
            // c makes more 1, and the unended d adds another at the end.
            if (listing.lines.size() == lines) {
                listing.more += byte == '\n';
                moreCutShort = byte != '\n';
                continue;
            }
            // Bytes that are cut from the shown text count here too, since the acknowledgement
            // compares what the file holds, not what was displayed.
            hash.Add(std::string_view{&byte, 1});
            ++listing.shownBytes;
            if (byte == '\n') {
                listing.lines.push_back(cut ? line + "\u2026" : line);
                line.clear();
                cut = false;
            } else if (!cut && line.size() < lineLength) {
                line += byte;
            } else if (!cut) {
                cut = true;
                // Before the character that does not fit, not inside it.
                if (IsFollowingByte(byte)) {
                    // With a lineLength of 4, "abcé" fills the line up to the first byte of é. Its
                    // second byte arrives here, the first is taken off again, and "abc…" is shown.
                    while (!line.empty() && IsFollowingByte(line.back()))
                        line.pop_back();
                    if (!line.empty())
                        line.pop_back();
                }
            }
        }
        return true;
    });
    // What a full disk cut short still counts as a line.
    if (!line.empty() && listing.lines.size() < lines)
        listing.lines.push_back(cut ? line + "\u2026" : line);
    listing.more += moreCutShort;
    listing.shownHash = hash.Hex();
    return listing;
}

void AcknowledgeRescueList(const RescueListing& listing)
{
    const Descriptor folder = OpenOwnFolder(listing.folder);
    if (listing.shownBytes == 0 || !folder.IsOpen() || !LockAlone(folder))
        return;
    const Descriptor list = OpenList(folder);
    if (!list.IsOpen())
        return;
    StableHash hash;
    std::size_t read = 0;
    std::string rest;
    bool whole = true;
    ReadBlocks(list, [&](std::string_view bytes) {
        // A block need not end where the shown part does. With shownBytes at 100 and a first block
        // of 130, 100 bytes are hashed and 30 go to rest; later blocks go there entirely.
        const std::string_view shown = bytes.substr(0, listing.shownBytes - read);
        hash.Add(shown);
        read += shown.size();
        rest += bytes.substr(shown.size());
        // At the limit ReadBlocks stops, so rest may lack the end of the list, and writing it back
        // would lose lines.
        whole = read + rest.size() < MostRead;
        return whole;
    });
    // Lines added since the reading leave the first bytes as they were, so they pass this check
    // and are kept in rest.
    if (read != listing.shownBytes || hash.Hex() != listing.shownHash || !whole)
        return;
    if (rest.empty()) {
        unlinkat(folder.Number(), RescueListName.data(), 0);
        return;
    }
    // The remainder is on the disk under the draft name before the rename puts it in the list's
    // place, so a failure on the way leaves the old list whole. O_EXCL needs the name free, hence
    // the removal first.
    const std::string draft = RescueDraftName();
    unlinkat(folder.Number(), draft.c_str(), 0);
    Descriptor remaining(OpenOwnFileAt(folder.Number(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL));
    if (remaining.IsOpen() && remaining.Write(rest) && fsync(remaining.Number()) == 0 && remaining.Close() &&
        renameat(folder.Number(), draft.c_str(), folder.Number(), RescueListName.data()) == 0)
        return;
    unlinkat(folder.Number(), draft.c_str(), 0);
}

} // namespace jarv
