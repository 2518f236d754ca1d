/*
 * Reads a file line by line into a LineList, splitting lines that are too long and converting the
 * text from the OEM code page when the options say so. What the reader noticed on the way is
 * collected after the last line. A file that cannot be opened, or that fails midway, gives no
 * result at all.
 */
#include "text/store/state/LoadedText.h"

#include "kit/system/CodePage.h"
#include "text/files/LineReader.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::int64_t UsualLineSize = 32;
constexpr std::int64_t MostLinesReserved = 10'000'000;

/// "Loading." with a growing row of dots on the status line, for as long as it lives.
class LoadProgress {
public:
    LoadProgress() { ReportProgress(text_); }
    ~LoadProgress() { Report(""); }
    LoadProgress(const LoadProgress&) = delete;
    LoadProgress& operator=(const LoadProgress&) = delete;

    void AddDot()
    {
        // The row grows to 100 characters; the next dot then starts it over as "Loading..".
        if (text_.size() > LongestText)
            text_ = FirstText;
        ReportProgress(text_ += '.');
    }

private:
    static constexpr std::string_view FirstText = "Loading.";
    static constexpr std::size_t LongestText = 99;

    std::string text_{FirstText};
};

/// How many characters of a line that is too long go to the next: its last word, if that is one.
int WrappedTail(std::string_view line)
{
    constexpr int shortestWord = 2;
    constexpr int tailWithoutWord = 5;
    const std::size_t blank = line.rfind(' ');
    // A line that ends in " into" passes on 4 characters; one that ends in " a", or has no blank,
    // passes on 5. The blank itself stays behind, so a word never takes the whole line with it.
    const int word = blank == std::string_view::npos ? 0 : static_cast<int>(line.size() - blank - 1);
    return word >= shortestWord ? word : tailWithoutWord;
}

} // namespace

std::optional<LoadedText> LoadText(const std::string& path, int linesPerDot)
{
    return LoadText(InputFile(path), linesPerDot);
}

std::optional<LoadedText> LoadText(InputFile file, int linesPerDot)
{
    LineReader reader{std::move(file), TheOptions->FileRead ? LineEnds::Unix : LineEnds::Dos};
    if (!reader.IsOpen())
        return std::nullopt;

    // Made only once the file is open, and cleared again on each way out by its destructor.
    LoadProgress progress;
    LoadedText text{.status = reader.Status()};
    // A file of 64,000 bytes reserves 2,000 places. The upper limit only bounds what is taken in
    // advance, as the list grows by itself beyond it.
    text.lines.Reserve(std::min(text.status.size / UsualLineSize, MostLinesReserved));
    while (auto line = reader.ReadLine()) {
        if (std::ssize(*line) >= LineReader::LongestLine) {
            const int tail = WrappedTail(*line);
            // The line loses as many characters as the reader steps back, so that none is lost or
            // read into both lines.
            line->remove_suffix(tail);
            reader.StepBack(tail);
            text.wrapped = true;
        }
        if (TheOptions->OEMRead)
            text.lines.Append(OemToAnsi(*line));
        else
            text.lines.Append(*line);
        // linesPerDot must not be 0, as the count is divided by it.
        if (text.lines.Count() % linesPerDot == 0)
            progress.AddDot();
    }
    // The loop ends in the same way after a failure as at the end of the file, so only this tells
    // them apart.
    if (reader.Failed())
        return std::nullopt;
    text.droppedText = reader.DroppedText();
    text.hadNuls = reader.HadNuls();
    text.changedWhileLoading = reader.FileChanged();
    return text;
}

} // namespace jarv
