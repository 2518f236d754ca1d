/*
 * Makes the command for a new window run out of memory, at its first allocation and at a block of
 * 256 KiB or more, and expects one message box each time and the titles and text of before.
 */
#include "support/AllocationLimit.h"
#include "support/EditorTest.h"

namespace jarv {
namespace {

using NewWindowOutOfMemory = test::EditorTest;

TEST_F(NewWindowOutOfMemory, ANewWindowThatCannotBeMadeWholeIsNotLeftBehind)
{
    const struct {
        const char* name;
        test::AllocationLimit::Failing failing;
    } cases[] = {
        {"the first of the command, which notes where the documents stood", {.after = 0}},
        {"the first block of the new document's text", {.fromSize = 256 << 10}},
    };
    Open("typed.c", "int a;\n");
    user.Type("int b; ");
    const std::vector<std::string> titles = WindowTitles();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        user.ExpectMessageBox("The system has run out of memory");
        {
            // Lasts for this block only, so that settling and comparing can allocate again.
            const test::AllocationLimit limit{row.failing};
            Run(CommandId::FileNew);
            ASSERT_GT(limit.Refused(), 0);
        }
        user.Settle();
        EXPECT_EQ(WindowTitles(), titles);
        EXPECT_EQ(DocumentText(), "int b; int a;\n");
    }
}

} // namespace
} // namespace jarv
