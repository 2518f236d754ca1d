// A file that is read as a WinHelp file, as each of its packed parts, as an index and as Jarv's own manual.

#include "language/help/HelpIndex.h"
#include "language/help/Manual.h"
#include "language/help/WinHelpPacking.h"
#include "language/help/WinHelpPages.h"
#include "language/help/WinHelpText.h"
#include "support/Fuzzer.h"

#include <cstdlib>

namespace jarv::fuzz {
namespace {

// Longer inputs are tried only as whole files. This keeps the extra work on the parts to short
// inputs.
constexpr std::size_t LongestPart = 300;

void FollowLinks(const HelpPage& page)
{
    // Shared by the whole page, so a page with a great many links stays quick. The pages that the
    // links give are dropped and their own links are not followed.
    int linksLeft = 5;
    for (const HelpBlock& block : page.blocks) {
        for (const HelpSpan& span : block.spans) {
            if (span.link && linksLeft-- > 0)
                span.link();
        }
    }
}

void CheckWinHelp(const std::string& path)
{
    const std::optional<HelpPage> page = WinHelpPage(path, "open");
    // A file that is refused is a good outcome. The checks below hold only for one that gave a
    // page.
    if (!page)
        return;
    FollowLinks(page->index());

    WinHelpFile file;
    const std::string indexPath = ScratchPath("Fuzz.JIX");
    // The file is loaded a second time here, to compare its own title and keywords with those that
    // come back from the written index.
    Require(file.Load(path) == HelpFileResult::Ok && BuildHelpIndex(path, indexPath) == HelpFileResult::Ok,
            "a file that has pages can be indexed");
    const std::optional<HelpIndex> index = ReadHelpIndex(indexPath);
    Require(index && index->keywords.size() == file.Keywords().size() &&
                index->title.has_value() == file.Title().has_value(),
            "the index has the title and every keyword");
}

/// The sample file is not packed and has no tables, so these would seldom be reached through it.
void CheckParts(std::string_view bytes)
{
    constexpr std::size_t Limit = 5000;
    // A refusal counts as an empty result, so only output that is too long fails.
    Require(Unpack(bytes, Limit).value_or("").size() <= Limit, "unpacking stops at its limit");
    for (const bool packed : {false, true}) {
        // The phrases are read from the whole input and the text to expand is its second half, so
        // one input feeds both. It is tried with the phrases taken as packed and as plain.
        if (const auto phrases = ReadPhrases(bytes, packed))
            Require(ExpandPhrases(bytes.substr(bytes.size() / 2), *phrases, Limit).value_or("").size() <=
                        Limit,
                    "expanding stops at its limit");
    }
    // There is no result to check here. Each kind of record only has to get through any bytes
    // without a crash.
    for (const TopicRecord kind : {TopicRecord::OldText, TopicRecord::Text, TopicRecord::Table})
        PlainRecordText(kind, bytes, bytes.substr(bytes.size() / 2));
}

} // namespace

std::vector<std::string> Seeds()
{
    Put(ScratchPath("sample.but"), "\\title Sample\n\n\\U Files\n\n\\i{open} and "
                                   "\\e{then} \\i{close}.\n\n\\c open();\n");
    const std::string sample = ScratchPath("sample.hlp");
    const std::string index = ScratchPath("sample.JIX");
    // Needs halibut on the search path. It runs inside the scratch directory because the file
    // names are relative.
    const std::string command = "cd '" + ScratchPath("") + "' && halibut --winhelp=sample.hlp sample.but";
    Require(std::system(command.c_str()) == 0 && BuildHelpIndex(sample, index) == HelpFileResult::Ok,
            "halibut makes a sample");
    // A WinHelp file, an index and a manual, one seed for each way in which Try reads its input.
    // The manual has two topics and links with and without a label.
    return {ContentOf(sample), ContentOf(index),
            "@topic a 1 2\nA\n\n# B\n- `c` [[b]]\n  [[a|d]]\n\n    e\n@topic b\nF\n"};
}

void Try(std::string_view input)
{
    const std::string path = Put(ScratchPath("Fuzz.HLP"), input);
    CheckWinHelp(path);
    if (input.size() <= LongestPart)
        CheckParts(input);
    // Unlike the WinHelp reader, the index reader may not refuse a file, whatever is in it.
    Require(ReadHelpIndex(path).has_value(), "any file reads as an index");
    if (const auto manual = Manual::Load(path))
        FollowLinks(manual->Page(1));
}

} // namespace jarv::fuzz
