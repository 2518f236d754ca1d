/*
 * Checks the bytes of an information file, and that reading refuses one that is cut, of another
 * kind or from a later version. The fixture writes a small keymap file before each test and keeps
 * its bytes, which the tests compare with, cut short or expect to find unchanged.
 */
#include "text/files/InfoFile.h"

#include "support/TextTest.h"

#include <gmock/gmock.h>

namespace jarv {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class InfoFileTest : public test::TextTest {
protected:
    InfoFileTest()
    {
        ByteWriter records;
        records.U16(0xFFFE);
        records.U32(0x01020304);
        records.Field("ab", 4);
        EXPECT_TRUE(WriteInfoFile("a", KeymapFileKind, records));
        written = sandbox.Read("a");
    }

    static void ReadRecords(ByteReader& records, double)
    {
        // Takes the ten record bytes that the constructor wrote, 2 + 4 + 4, so that a file short
        // of just its last padding byte still counts as cut.
        records.I16();
        records.U32();
        records.Field(4);
    }

    std::string written;
};

TEST_F(InfoFileTest, HasItsHeaderAndThenTheRecords)
{
    EXPECT_EQ(written.substr(0, 32), "JFWKMRVDPSE\0\0\0\0Jarv for Windows\0"s);
    EXPECT_EQ(written.substr(40, 17), "Brenmoor Pty Ltd\0"s);
    EXPECT_EQ(written.find('\0', 65), 65u + 43);
    // Numbers are stored low byte first: 0xFFFE becomes FE FF, which reads back as -2 in signed 16
    // bits.
    EXPECT_EQ(written.substr(115), "01.01\0\0\0\0\0FILE_KEYMAP\0\0\0\0\xFE\xFF\4\3\2\1ab\0\0"s);

    const auto read = [](ByteReader& records, double version) {
        EXPECT_EQ(version, 1.01);
        EXPECT_EQ(records.I16(), -2);
        EXPECT_EQ(records.U32(), 0x01020304u);
        EXPECT_EQ(records.Terminated(), "ab");
    };
    EXPECT_EQ(ReadInfoFile("a", KeymapFileKind, read), InfoFileResult::Ok);
}

TEST_F(InfoFileTest, IsCorruptWhereverItIsCut)
{
    for (std::size_t size = 0; size < written.size(); ++size) {
        sandbox.Write("a", written.substr(0, size));
        EXPECT_EQ(ReadInfoFile("a", KeymapFileKind, ReadRecords), InfoFileResult::Corrupt) << size;
    }
}

TEST_F(InfoFileTest, OfAnotherKindOrALaterVersionIsNotRead)
{
    const auto never = [](ByteReader&, double) { ADD_FAILURE(); };
    // The file says 01.01, so it is newer to a reader that knows 01.00.
    EXPECT_EQ(ReadInfoFile("a", {"FILE_KEYMAP", "01.00"}, never), InfoFileResult::NewerVersion);
    EXPECT_EQ(ReadInfoFile("a", DictionaryFileKind, never), InfoFileResult::Corrupt);
}

TEST_F(InfoFileTest, StaysWhenATextDoesNotFitItsField)
{
    ByteWriter records;
    // Four characters do not fit a field of four, as the text needs a terminating NUL.
    records.Field("abcd", 4);
    EXPECT_FALSE(SaveInfoFile("a", KeymapFileKind, records));
    EXPECT_EQ(status.Message(), "Unexpected error creating the 'a' information file.");
    EXPECT_EQ(sandbox.Read("a"), written);
}

} // namespace
} // namespace jarv
