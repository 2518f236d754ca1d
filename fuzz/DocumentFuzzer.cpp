// A byte of switches, then a text file. What loads cleanly saves back the same; what does not, says so.

#include "support/Fuzzer.h"
#include "text/files/Bytes.h"
#include "text/files/LineReader.h"
#include "text/services/Options.h"
#include "text/store/Document.h"
#include "text/store/state/LoadedText.h"

#include <algorithm>

namespace jarv::fuzz {
namespace {

/// `AcrossBlocks` is slow, so it takes several bits.
enum Switch : char { UnixLines = 1, Oem = 2, AcrossBlocks = 0x7C };

constexpr char CtrlZ = '\x1A';

/// Lines that bring what follows them close to the end of the reader's first block.
std::string Padding()
{
    std::string padding;
    for (int line = 0; line < 128; ++line)
        padding.append(509, '.').append("\r\n");
    return padding;
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (std::size_t at; (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

/// Up to a Ctrl-Z, with blanks for NULs, and with the line end that is written after every line.
std::string AsSaved(std::string text, std::string_view lineEnd)
{
    if (const std::size_t at = text.find(CtrlZ); at != text.npos)
        text.resize(at + 1);
    std::ranges::replace(text, '\0', ' ');
    text = Replaced(text, "\r\n", lineEnd);
    return text.empty() || text.ends_with(lineEnd) ? text : text.append(lineEnd);
}

void CheckLoadedText(const LoadedText& loaded, const std::string& text, std::string_view lineEnd)
{
    std::string joined;
    for (LineNumber line; line < loaded.lines.Count(); ++line) {
        Require(std::ssize(loaded.lines[line].Text()) <= LineReader::LongestLine, "no line is too long");
        joined += loaded.lines[line].Text();
    }
    Require(TheOptions->OEMRead || joined == Replaced(AsSaved(text, lineEnd), lineEnd, ""),
            "wrapping loses no character");

    const std::size_t end = std::min(text.find(CtrlZ), text.size());
    Require(loaded.hadNuls || text.find('\0') >= end, "NULs are owned up to");
    Require(loaded.droppedText || text.find_first_not_of("\r\n", end + 1) == text.npos,
            "text after a Ctrl-Z is owned up to");
}

} // namespace

std::vector<std::string> Seeds()
{
    const std::string longLine = std::string(1000, 'x') + " a few words go past the limit\r\n";
    std::vector<std::string> seeds;
    for (const int switches : {0, +UnixLines, UnixLines | Oem, +AcrossBlocks}) {
        for (const std::string text : {"one\r\n\ttwo\n\ncaf\xE9", "end\r\n\x1A\r\n", longLine.c_str()})
            seeds.push_back(static_cast<char>(switches) + text);
    }
    return seeds;
}

void Try(std::string_view input)
{
    ByteReader reader(input);
    const unsigned switches = reader.U8();
    TheOptions->FileRead = TheOptions->FileWrite = switches & UnixLines;
    TheOptions->OEMRead = TheOptions->OEMWrite = switches & Oem;
    const std::string_view lineEnd = switches & UnixLines ? "\n" : "\r\n";
    const bool padded = (switches & AcrossBlocks) == AcrossBlocks;
    const std::string text = (padded ? Padding() : "").append(reader.Bytes(reader.Remaining()));
    const std::string path = Put(ScratchPath("document.txt"), text);

    const std::optional<LoadedText> loaded = LoadText(path, 1);
    Require(loaded.has_value(), "any file loads");
    CheckLoadedText(*loaded, text, lineEnd);
    // A document would put up a message box for these.
    if (loaded->IsCutShort() || loaded->hadNuls)
        return;

    Document document;
    document.File().SetName(path);
    Require(document.File().Load() && document.File().Save() == SaveResult::Saved,
            "a clean file loads and saves");
    Require(ContentOf(path) == AsSaved(text, lineEnd), "the same text is saved back");
}

} // namespace jarv::fuzz
