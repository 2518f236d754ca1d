/*
 * Keeps recent entries in a ring of slots mirrored by a small binary file. The constructor loads
 * the file and hooks the loss of focus, which hands the edit text to AddEntry; a new text takes a
 * slot and the whole file is rewritten. Load and Save must agree on the layout: next slot, count,
 * then a length byte and a field one byte longer than the text for each entry.
 */
#include "controls/HistoryComboBox.h"

#include "kit/system/FileSystem.h"
#include "text/files/Bytes.h"
#include "text/services/Options.h"

#include <algorithm>
#include <tuple>

namespace jarv {
namespace {

constexpr int SlotCount = 3;
constexpr std::size_t LongestEntry = 254;

} // namespace

HistoryComboBox::HistoryComboBox(KitResourceDialog& dialog, int id, std::string_view fileName,
                                 TextEncoding encoding)
    : KitComboBox(dialog, id, encoding), path_(TheOptions->OwnFile(ProgramDirectory::Configuration, fileName))
{
    Load();
    OnFocusLost([this] { AddEntry(GetEditText()); });
}

void HistoryComboBox::AddEntry(std::string_view text)
{
    if (text.empty())
        return Select(std::nullopt);

    const std::vector<std::string> entries = Items();
    if (const auto known = std::ranges::find(entries, text); known != entries.end())
        return Select(static_cast<int>(known - entries.begin()));

    // Free slots fill first, then nextSlot_ goes round: the 3 left after filling slot 2 becomes 0.
    // The comparison also catches a larger value read from the file.
    const int slot = Count() < SlotCount ? Count() : nextSlot_ < SlotCount ? nextSlot_ : 0;
    Remove(slot);
    Insert(slot, text);
    Select(slot);
    nextSlot_ = slot + 1;
    Save();
}

void HistoryComboBox::Load()
{
    const std::string content = ReadFile(path_).value_or("");
    ByteReader reader(content);
    nextSlot_ = reader.U8();
    for (int left = std::min<int>(reader.U8(), SlotCount); left > 0; --left) {
        const std::size_t length = reader.U8();
        if (length == 0)
            continue;
        const std::string entry = reader.Field(length + 1);
        if (reader.Ok() && !entry.empty())
            Add(entry);
    }
}

void HistoryComboBox::Save() const
{
    ByteWriter writer;
    writer.U8(nextSlot_);
    writer.U8(Count());
    for (const std::string& entry : Items()) {
        // The length is written as one byte, so a longer text is cut in the file.
        const std::string kept = entry.substr(0, LongestEntry);
        writer.U8(static_cast<unsigned>(kept.size()));
        writer.Field(kept, kept.size() + 1);
    }
    // A history that cannot be kept is not worth interrupting the user for.
    std::ignore = WriteFile(path_, writer.Content());
}

} // namespace jarv
