#pragma once

#include "kit/system/InputFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

enum class LineEnds {
    Unix, ///< LF ends a line, and a CR before it is dropped.
    Dos,  ///< Only CR LF ends a line.
};

/// Cuts a text file into lines. NUL bytes read as blanks, and a Ctrl-Z is the last character of the text.
class LineReader {
public:
    static constexpr int LongestLine = 1023;

    explicit LineReader(const std::string& path, LineEnds lineEnds = LineEnds::Unix);
    explicit LineReader(InputFile file, LineEnds lineEnds = LineEnds::Unix);

    bool IsOpen() const { return file_.IsOpen(); }
    /// As it was when the file was opened.
    const FileStatus& Status() const { return file_.Status(); }

    /// The next line without its end, valid until the next call; nothing at the end or after an error. Of a
    /// line longer than the maximum, the rest comes as the next line.
    std::optional<std::string_view> ReadLine(int maximum = LongestLine);

    /// Makes the next line start with the last characters of the one just read.
    void StepBack(int count);

    // What has been met so far: ask after the last line.

    bool Failed() const { return failed_; }
    bool HadNuls() const { return hadNuls_; }
    /// More than a line end followed a Ctrl-Z.
    bool DroppedText() const { return droppedText_; }
    /// Another program wrote to the file while it was being read.
    bool FileChanged() const { return file_.ChangedSinceOpened(); }

private:
    void NextBlock();
    void StopAtCtrlZ(std::size_t offset);

    InputFile file_;
    LineEnds lineEnds_;
    std::vector<char> block_;
    std::size_t position_ = 0;
    std::size_t lineEnd_ = 0;
    std::size_t dataEnd_ = 0;
    bool lastBlock_ = false;
    bool failed_ = false;
    bool hadNuls_ = false;
    bool droppedText_ = false;
};

} // namespace jarv
