/*
 * Checks the tools file against fixed byte offsets as well as by round trip, so a layout change
 * made alike in writer and reader still shows up. The tests share one path in the sandbox, which
 * the writer and reader use without being given it. Damaged and older files are made by patching
 * or building bytes there before reading.
 */
#include "tools/ToolsFile.h"

#include "support/TextTest.h"
#include "text/files/Bytes.h"
#include "text/files/InfoFile.h"

#include <gmock/gmock.h>

namespace jarv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ToolsFileTest : public TextTest {
protected:
    const std::string path = sandbox.ProgramPath("jConfig/JarvTool.INF");
    const ToolRecord grep{.kind = ToolKind::Windows,
                          .display = RunDisplay::Maximized,
                          .saveFirst = true,
                          .captureOutput = false,
                          .captureErrors = true,
                          .program = "/bin/grep",
                          .menuText = "&Grep",
                          .arguments = "-n $W",
                          .directory = "/src"};
};

TEST_F(ToolsFileTest, WritesItsLayoutAndReadsItBack)
{
    ASSERT_TRUE(WriteToolsFile({grep, {}, grep}));

    const std::string bytes = sandbox.Read(path);
    // A 140-byte header, one count byte and three records of 821 bytes: 141 + 3 * 821 = 2604. An
    // empty record takes full space too.
    ASSERT_EQ(bytes.size(), 2604U);
    EXPECT_EQ(bytes.substr(140, 22), std::string("\3\1\0\3\0\1\0\1\0\0\0\0\0/bin/grep", 22));
    // Six 16-bit words fill 12 bytes, then come three 256-byte texts and one of 41, so the second
    // text starts at 12 + 256 = 268.
    EXPECT_EQ(bytes.substr(141 + 268, 5) + bytes.substr(141 + 524, 4) + bytes.substr(141 + 780, 5),
              "-n $W/src&Grep");
    EXPECT_THAT(ReadToolsFile(), ElementsAre(grep, ToolRecord{}, grep));
}

TEST_F(ToolsFileTest, OlderVersionsLackFlags)
{
    for (const std::string_view version : {"01.00", "01.01"}) {
        const bool hasErrorFlag = version == "01.01";
        ByteWriter body;
        body.U8(1);
        // All words are 1, so a flag that reads back false was absent from that version: two in
        // 01.00, one in 01.01.
        for (int word = 0; word < (hasErrorFlag ? 5 : 4); ++word)
            body.U16(1);
        for (const std::size_t width : {256, 256, 256, 41})
            body.Field("x", width);
        ASSERT_TRUE(WriteInfoFile(path, {ToolFileKind.name, version}, body));

        EXPECT_THAT(ReadToolsFile(), ElementsAre(ToolRecord{ToolKind::Windows, RunDisplay::Normal, false,
                                                            true, hasErrorFlag, true, "x", "x", "x", "x"}));
    }
}

TEST_F(ToolsFileTest, AMissingFileIsNoFault)
{
    EXPECT_THAT(ReadToolsFile(), IsEmpty());
    EXPECT_EQ(status.Message(), "");
}

TEST_F(ToolsFileTest, ADamagedRecordIsReportedAndLeftOutAndTheOthersKept)
{
    const ToolRecord make{.program = "/usr/bin/make", .menuText = "&Make"};
    ASSERT_TRUE(WriteToolsFile({grep, make, grep}));
    const std::string whole = sandbox.Read(path);
    const std::size_t second = 141 + 821;
    std::string secondTextWithoutEnd = whole;
    // Filling all 41 bytes leaves no terminating null. Records have a fixed size, so the third can
    // still be read.
    secondTextWithoutEnd.replace(second + 780, 41, std::string(41, 'x'));
    std::string newer = whole;
    newer.replace(115, 5, "01.03");

    const struct {
        std::string bytes;
        std::vector<ToolRecord> kept;
    } cases[] = {
        {whole.substr(0, second + 821 + 500), {grep, make}},
        {whole.substr(0, second + 800), {grep}},
        {whole.substr(0, second), {grep}},
        {whole.substr(0, 141), {}},
        {whole.substr(0, 140), {}},
        {secondTextWithoutEnd, {grep, grep}},
        {newer, {}},
    };
    for (const auto& [bytes, kept] : cases) {
        SCOPED_TRACE(bytes.size());
        sandbox.Write(path, bytes);
        // A new reporter for each case keeps an earlier message from satisfying the check.
        StatusReporter line;
        TheStatusPanel = &line;
        EXPECT_EQ(ReadToolsFile(), kept);
        EXPECT_EQ(line.Message(), LoadFormattedMessage(Text::InfoFileCorrupt, "JarvTool.INF"));
        // Must come before `line` goes out of scope, or the global pointer would dangle.
        TheStatusPanel = &status;
    }
}

} // namespace
} // namespace jarv::test
