// The history file of a combo box.

#include "controls/HistoryComboBox.h"
#include "kit/ui/KitDialog.h"
#include "kit/ui/KitMdi.h"
#include "resources/dialogs/SearchDialogs.h"
#include "support/Fuzzer.h"
#include "text/services/Options.h"

#include <algorithm>

namespace jarv::fuzz {
namespace {

constexpr const char* FileName = "Fuzz.his";

std::string HistoryPath()
{
    // The same directory and name that the box is given, so that Put and ContentOf reach the file
    // the box works with.
    return TheOptions->Directory(ProgramDirectory::Configuration) + FileName;
}

/// Opens a box on the file, enters the text, and gives what the box then offers.
std::vector<std::string> Enter(std::string_view text, TextEncoding encoding)
{
    KitMdiFrame frame("Jarv");
    KitResourceDialog dialog(frame, FindLayout());
    HistoryComboBox box(dialog, SearchControl::FindText, FileName, encoding);
    box.AddEntry(text);
    return box.Items();
}

} // namespace

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds;
    // Each box opens on the file the last one left, so the seeds hold a growing history. The
    // fourth text comes when three slots are already taken.
    for (const char* text : {"one", "caf\xE9", "three", "four"}) {
        Enter(text, TextEncoding::Document);
        seeds.push_back(ContentOf(HistoryPath()));
    }
    return seeds;
}

void Try(std::string_view input)
{
    // The length picks the encoding, so no byte of the file has to be given up for a switch.
    const TextEncoding encoding = input.size() % 2 ? TextEncoding::Names : TextEncoding::Document;
    Put(HistoryPath(), input);
    const std::vector<std::string> entries = Enter("new", encoding);
    // The size alone is not enough: a full history must give up an old entry for the new one.
    Require(entries.size() <= 3 && std::ranges::count(entries, "new") > 0,
            "a new text gets one of three slots");
    // Entering an empty text adds nothing, so this second box shows just what the first one left
    // in the file.
    Require(Enter("", encoding).size() == entries.size(), "the entries are there the next time");
}

} // namespace jarv::fuzz
