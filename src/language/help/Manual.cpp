#include "language/help/Manual.h"

#include "kit/system/FileSystem.h"
#include "text/services/Ascii.h"

#include <algorithm>

namespace jarv {
namespace {

using Kind = HelpBlock::Kind;

constexpr std::string_view BookTitle = "Jarv Help";
constexpr std::string_view TopicMark = "@topic ";
constexpr std::pair<std::string_view, Kind> BlockMarks[] = {
    {"    ", Kind::Verbatim}, {"# ", Kind::Heading}, {"- ", Kind::Bullet}, {"", Kind::Paragraph}};

struct SourceBlock {
    Kind kind;
    std::string text;
};

Manual::Topic StartTopic(std::string_view header)
{
    Manual::Topic topic;
    for (const std::string_view word : Split(header, " \t")) {
        if (topic.name.empty())
            topic.name = word;
        else if (!word.empty())
            topic.contexts.push_back(LeadingNumber(word));
    }
    return topic;
}

std::vector<SourceBlock> Blocks(const std::vector<std::string>& lines)
{
    std::vector<SourceBlock> blocks;
    int emptyLines = 0;
    for (const std::string_view line : lines) {
        if (line.empty()) {
            ++emptyLines;
            continue;
        }
        const auto [mark, kind] =
            *std::ranges::find_if(BlockMarks, [&](auto& row) { return line.starts_with(row.first); });
        const std::string text(line.substr(mark.size()));
        const Kind previous = blocks.empty() ? Kind::Heading : blocks.back().kind;

        if (kind == Kind::Verbatim && previous == Kind::Verbatim)
            blocks.back().text += std::string(emptyLines + 1, '\n') + text;
        else if (kind == Kind::Paragraph && emptyLines == 0 &&
                 (previous == Kind::Paragraph || previous == Kind::Bullet))
            blocks.back().text.append(" ").append(Trim(text));
        else
            blocks.push_back({kind, text});
        emptyLines = 0;
    }
    return blocks;
}

} // namespace

std::shared_ptr<const Manual> Manual::Load(const std::string& path)
{
    const std::string content = ReadFile(path).value_or("");
    auto manual = std::make_shared<Manual>();
    std::vector<Topic>& topics = manual->topics_;
    for (std::string_view line : Split(content, "\n")) {
        line = TrimRight(line.substr(0, line.find('\r')));
        if (line.starts_with(TopicMark))
            topics.push_back(StartTopic(line.substr(TopicMark.size())));
        else if (!topics.empty() && topics.back().title.empty())
            topics.back().title = line;
        else if (!topics.empty())
            topics.back().lines.emplace_back(line);
    }
    return topics.empty() ? nullptr : manual;
}

HelpPage Manual::Page(std::optional<int> context) const
{
    const auto found = std::ranges::find_if(topics_, [&](const Topic& topic) {
        return context && std::ranges::count(topic.contexts, *context) > 0;
    });
    return PageOf(found == topics_.end() ? topics_.front() : *found);
}

HelpPage Manual::PageOf(const Topic& topic) const
{
    HelpPage page{.book = std::string(BookTitle), .title = topic.title, .index = LinkTo(topics_.front())};
    for (const auto& [kind, text] : Blocks(topic.lines))
        page.blocks.push_back({kind, kind == Kind::Verbatim ? std::vector<HelpSpan>{{text}} : Spans(text)});
    return page;
}

HelpLink Manual::LinkTo(const Topic& topic) const
{
    return [manual = shared_from_this(), &topic] { return manual->PageOf(topic); };
}

std::vector<HelpSpan> Manual::Spans(std::string_view text) const
{
    std::vector<HelpSpan> spans;
    while (true) {
        const std::size_t start = std::min(text.find('`'), text.find("[["));
        const bool isCode = start != text.npos && text[start] == '`';
        const std::string_view closer = isCode ? "`" : "]]";
        const std::size_t end = start == text.npos ? start : text.find(closer, start + closer.size());
        if (end == text.npos)
            break;

        const std::string_view inside = text.substr(start + closer.size(), end - start - closer.size());
        spans.push_back({std::string(text.substr(0, start))});
        spans.push_back(isCode ? HelpSpan{std::string(inside), true} : LinkSpan(inside));
        text.remove_prefix(end + closer.size());
    }
    spans.push_back({std::string(text)});
    return spans;
}

/// A link to no topic is shown as it was written.
HelpSpan Manual::LinkSpan(std::string_view markup) const
{
    const std::size_t bar = markup.find('|');
    const auto topic = std::ranges::find(topics_, markup.substr(0, bar), &Topic::name);
    if (topic == topics_.end())
        return {"[[" + std::string(markup) + "]]"};
    return {.text = bar == markup.npos ? topic->title : std::string(markup.substr(bar + 1)),
            .link = LinkTo(*topic)};
}

} // namespace jarv
