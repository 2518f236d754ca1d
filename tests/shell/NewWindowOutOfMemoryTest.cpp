#include "support/AllocationLimit.h"
#include "support/EditorTest.h"

namespace jarv {
namespace {

using NewWindowOutOfMemory = test::EditorTest;

TEST_F(NewWindowOutOfMemory, ANewWindowThatGetsNoDocumentIsNotLeftBehind)
{
    Open("typed.c", "int a;\n");
    user.Type("int b; ");
    const std::vector<std::string> titles = WindowTitles();
    user.ExpectMessageBox("The system has run out of memory");
    {
        // The first block of the new document's text.
        const test::AllocationLimit limit{{.fromSize = 256 << 10}};
        Run(CommandId::FileNew);
        ASSERT_GT(limit.Refused(), 0);
    }
    user.Settle();
    EXPECT_EQ(WindowTitles(), titles);
    EXPECT_EQ(DocumentText(), "int b; int a;\n");
}

} // namespace
} // namespace jarv
