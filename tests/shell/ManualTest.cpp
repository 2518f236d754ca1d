/*
 * Checks the manual installed with the program against the contexts that the editor's menus and
 * dialogs can ask for, and makes sure that a reader can get from the index to each topic. Visit
 * follows the links from page to page and collects titles, which the last test then ticks off
 * against the list of topics.
 */
#include "language/help/Manual.h"

#include "resources/HelpNumber.h"
#include "resources/MenuHelp.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace jarv {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

std::string PlainText(const HelpPage& page)
{
    std::string text;
    for (const HelpBlock& block : page.blocks)
        for (const HelpSpan& span : block.spans)
            text += span.text;
    return text;
}

/// Adds the titles of the page and of all that its links lead to.
void Visit(const HelpPage& page, std::set<std::string>& titles)
{
    // Pages link to each other in circles, so a title seen before ends the walk here.
    if (!titles.insert(page.title).second)
        return;
    // A link whose topic does not exist stays in the text with its brackets.
    EXPECT_THAT(PlainText(page), Not(HasSubstr("[["))) << "a link to no topic in " << page.title;
    for (const HelpBlock& block : page.blocks)
        for (const HelpSpan& span : block.spans)
            if (span.link)
                Visit(span.link(), titles);
}

class InstalledManual : public testing::Test {
protected:
    // The tests dereference the manual, so a failed load has to stop them before they begin.
    void SetUp() override { ASSERT_TRUE(manual); }

    // Must stay ahead of the manual, whose initializer takes its path from the sandbox.
    test::Sandbox sandbox;
    std::shared_ptr<const Manual> manual = Manual::Load(sandbox.ProgramPath(ManualFileName));
};

TEST_F(InstalledManual, EveryContextHasOneTopic)
{
    std::set<int> asked;
    for (const MenuHelpRow& row : MenuHelpTable())
        asked.insert(row.context);
    // Tries each number from 0 to 255, whether or not a dialog uses it; those without a context
    // are skipped.
    for (int number = 0; number < 256; ++number)
        if (const auto context = DialogHelpContext(static_cast<HelpNumber>(number)))
            asked.insert(*context);

    // A vector keeps duplicates, so a context claimed by two topics fails below, as does one
    // without a topic or one that nobody asks for.
    std::vector<int> answered;
    for (const Manual::Topic& topic : manual->Topics())
        answered.insert(answered.end(), topic.contexts.begin(), topic.contexts.end());
    EXPECT_THAT(answered, testing::UnorderedElementsAreArray(asked));
    // The dot stands for the plus sign, which would be an operator in the pattern.
    EXPECT_THAT(PlainText(manual->Page(KeyboardHelpContext)), ContainsRegex("Ctrl.S +FileSave"));
}

TEST_F(InstalledManual, LinksLeadFromTheIndexToEveryTopic)
{
    std::set<std::string> titles;
    Visit(manual->Page(std::nullopt), titles);
    // erase gives 0 for a title that was not reached. It also removes the title, so two topics of
    // the same name fail.
    for (const Manual::Topic& topic : manual->Topics())
        EXPECT_TRUE(titles.erase(topic.title)) << topic.title;
}

} // namespace
} // namespace jarv
