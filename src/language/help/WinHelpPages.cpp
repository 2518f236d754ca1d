/*
 * Builds the pages that the help window shows for a help file. WinHelpPage loads the file and
 * picks a keyword; KeywordPage shows the topics of that keyword, and KeywordList shows links to
 * keywords. The pages make each other on demand through functions that hold the shared book, so
 * the loaded file lives as long as a page or link that can lead back into it.
 */
#include "language/help/WinHelpPages.h"

#include "language/help/HelpIndex.h"
#include "language/help/WinHelpTopics.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"

#include <algorithm>

namespace jarv {
namespace {

using Kind = HelpBlock::Kind;

constexpr std::string_view UndecodableNotice =
    "The text of this topic cannot be shown. These are the keywords of its help file from there on:";

struct Book {
    WinHelpFile file;
    std::string title;
};

using SharedBook = std::shared_ptr<const Book>;

HelpPage KeywordPage(const SharedBook& book, std::size_t keyword);

/// Most topics begin by saying their title again.
std::string Body(const WinHelpTopic& topic)
{
    std::string text = topic.text;
    // When there are nothing but newlines, find_first_not_of gives npos and the text becomes
    // empty.
    text.erase(0, text.find_first_not_of('\n'));
    // The newline is part of the test so that the title "Print" is not cut from a text that begins
    // with "Printing".
    if (text.starts_with(topic.title + '\n'))
        text.erase(0, text.find_first_not_of('\n', topic.title.size()));
    // With nothing left, npos + 1 is 0, and erasing from there does no harm.
    text.erase(text.find_last_not_of('\n') + 1);
    return text;
}

HelpPage KeywordList(const SharedBook& book, std::size_t first)
{
    HelpPage page{
        .book = book->title, .title = book->title, .index = [book] { return KeywordList(book, 0); }};
    const auto& keywords = book->file.Keywords();
    // The link copies n, so each bullet opens its own keyword. It builds the page when it is
    // followed, not here.
    for (std::size_t n = first; n < keywords.size(); ++n)
        page.blocks.push_back(
            {Kind::Bullet, {{.text = keywords[n].text, .link = [book, n] { return KeywordPage(book, n); }}}});
    return page;
}

HelpPage KeywordPage(const SharedBook& book, std::size_t keyword)
{
    const WinHelpFile::Keyword& entry = book->file.Keywords()[keyword];
    const std::vector<WinHelpTopic> topics = ReadTopics(book->file, entry);
    // No topic could be decoded, so the list from this keyword on takes the page's place, with the
    // notice put in front.
    if (topics.empty()) {
        HelpPage page = KeywordList(book, keyword);
        page.blocks.insert(page.blocks.begin(), {Kind::Paragraph, {{std::string(UndecodableNotice)}}});
        return page;
    }

    HelpPage page{.book = book->title, .title = entry.text, .index = [book] { return KeywordList(book, 0); }};
    for (const WinHelpTopic& topic : topics) {
        if (!topic.title.empty())
            page.blocks.push_back({Kind::Heading, {{topic.title}}});
        page.blocks.push_back({Kind::Paragraph, {{Body(topic)}}});
    }
    return page;
}

} // namespace

std::optional<HelpPage> WinHelpPage(const std::string& path, std::string_view word)
{
    const auto book = std::make_shared<Book>();
    if (book->file.Load(path) != HelpFileResult::Ok)
        return std::nullopt;
    book->title = book->file.Title().value_or(std::string(ShortName(path)));

    const auto& keywords = book->file.Keywords();
    // The whole list is tried for an equal keyword first. For "open", a keyword "Open" wins even
    // when "Open file" stands before it.
    auto found =
        std::ranges::find_if(keywords, [&](auto& keyword) { return EqualsNoCase(keyword.text, word); });
    if (found == keywords.end())
        found = std::ranges::find_if(keywords,
                                     [&](auto& keyword) { return KeywordBeginsWith(keyword.text, word); });
    return found == keywords.end() ? KeywordList(book, 0) : KeywordPage(book, found - keywords.begin());
}

} // namespace jarv
