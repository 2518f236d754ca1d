/*
 * Writes small files and checks how they are cut into lines: at which line ends, at what length,
 * and what becomes of NULs and of text behind a Ctrl-Z. Further tests cover line ends that fall on
 * a block boundary, stepping back within a line, and files that cannot be opened or read.
 */
#include "text/files/LineReader.h"

#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace jarv {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

Lines ReadAll(LineReader& reader, int maximum = LineReader::LongestLine)
{
    Lines lines;
    // The loop tests whether there is a line, not whether it has text, so an empty line does not
    // end it.
    while (const std::optional<std::string_view> line = reader.ReadLine(maximum))
        lines.emplace_back(*line);
    return lines;
}

class LineReaderTest : public testing::Test {
protected:
    test::Sandbox sandbox;
};

TEST_F(LineReaderTest, CutsLines)
{
    // With Unix ends a CR before the LF goes too; with Dos ends a lone CR or LF is text. At a
    // maximum of 5, "12345" gives no extra empty line, while "123456" gives "12345" and "6". A
    // Ctrl-Z stays in its line, and only text behind it counts as dropped.
    const struct {
        LineEnds ends;
        std::string content;
        Lines lines;
        bool hadNuls = false;
        bool droppedText = false;
    } cases[] = {
        {LineEnds::Unix, "", {}},
        {LineEnds::Unix, "\na\r\n\r\nb\rc", {"", "a", "", "b\rc"}},
        {LineEnds::Dos, "a\nb\r\nc\rd\r\ne\r", {"a\nb", "c\rd", "e\r"}},
        {LineEnds::Dos, "12345\r\n123456\r\n", {"12345", "12345", "6"}},
        {LineEnds::Unix, "12345\n123456\n", {"12345", "12345", "6"}},
        {LineEnds::Unix, "a\0b\n"s, {"a b"}, true},
        {LineEnds::Unix, "a\n\x1A", {"a", "\x1A"}},
        {LineEnds::Dos, "a\x1A\r\n", {"a\x1A"}},
        {LineEnds::Unix, "a\x1Az\nb\n", {"a\x1A"}, false, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.content));
        LineReader reader(sandbox.Write("a", row.content), row.ends);
        EXPECT_EQ(ReadAll(reader, 5), row.lines);
        EXPECT_EQ(reader.HadNuls(), row.hadNuls);
        EXPECT_EQ(reader.DroppedText(), row.droppedText);
        EXPECT_FALSE(reader.Failed());
    }
}

TEST_F(LineReaderTest, LinesAndTheirEndsMayStraddleBlocks)
{
    for (int shift = 0; shift < 4; ++shift) {
        Lines lines(40'000, "ab");
        // A line takes four bytes with its end, so shifts of 0 to 3 bring each of the four onto a
        // block boundary in turn.
        lines[0].append(shift, 'x');
        std::string content;
        for (const std::string& line : lines)
            content += line + "\r\n";
        LineReader reader(sandbox.Write("a", content), LineEnds::Dos);
        EXPECT_TRUE(ReadAll(reader) == lines) << shift;
    }
}

TEST_F(LineReaderTest, NoticesTextBehindACtrlZThatEndsABlock)
{
    // The Ctrl-Z is byte 65,536, so the text behind it comes to light only with the next block.
    LineReader reader(sandbox.Write("a", std::string(64 * 1024 - 1, '\n') + "\x1Amore"));
    ReadAll(reader);
    EXPECT_TRUE(reader.DroppedText());
}

TEST_F(LineReaderTest, StepsBackBeforeTheLineEnd)
{
    LineReader reader(sandbox.Write("a", "abcdefg\r\nh\x1A"));
    EXPECT_EQ(reader.ReadLine(5), "abcde");
    reader.StepBack(3);
    EXPECT_EQ(reader.ReadLine(5), "cdefg");
    // The step counts from the end of the text, not from behind the CR LF: one back from "cdefg"
    // gives "g".
    reader.StepBack(1);
    EXPECT_EQ(reader.ReadLine(5), "g");
    EXPECT_EQ(reader.ReadLine(5), "h\x1A");
    reader.StepBack(1);
    EXPECT_EQ(ReadAll(reader), Lines{"\x1A"});
}

TEST_F(LineReaderTest, TellsWhatCannotBeRead)
{
    EXPECT_FALSE(LineReader("missing").IsOpen());
    EXPECT_FALSE(LineReader(".").IsOpen());
    EXPECT_FALSE(LineReader("/dev/zero").IsOpen());

    // This opens, but reading at offset 0 fails because no memory is mapped there. The missing
    // line looks like the end of the file; Failed tells them apart.
    LineReader unmapped("/proc/self/mem");
    ASSERT_TRUE(unmapped.IsOpen());
    EXPECT_EQ(unmapped.ReadLine(), std::nullopt);
    EXPECT_TRUE(unmapped.Failed());
}

} // namespace
} // namespace jarv
