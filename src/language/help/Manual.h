#pragma once

#include "kit/ui/KitHelpWindow.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

inline constexpr std::string_view ManualFileName = "Jarv.hlp";

/// Jarv's own help file. It is text, a run of topics of which the first is the index:
///
///     @topic saving 61484 61485         a name for links, then the contexts that open the topic
///     Saving a file                     its title
///
///     Lines that follow each other      a paragraph; an empty line ends it
///     are one paragraph.
///
///     # A heading
///     - A bullet, which may go on
///       in the next line.
///
///         Four blanks in front keep lines as they stand, in a fixed-pitch font.
///
/// Within a line, `back quotes` mark code, [[saving]] is a link that shows its topic's title, and
/// [[saving|these words]] one that shows its own. What comes before the first topic is ignored.
class Manual : public std::enable_shared_from_this<Manual> {
public:
    struct Topic {
        std::string name;
        std::vector<int> contexts;
        std::string title;
        std::vector<std::string> lines;
    };

    /// Null when the file cannot be read or has no topic.
    static std::shared_ptr<const Manual> Load(const std::string& path);

    const std::vector<Topic>& Topics() const { return topics_; }

    /// The index stands in for a context that has no topic.
    HelpPage Page(std::optional<int> context) const;

private:
    HelpPage PageOf(const Topic& topic) const;
    HelpLink LinkTo(const Topic& topic) const;
    std::vector<HelpSpan> Spans(std::string_view text) const;
    HelpSpan LinkSpan(std::string_view markup) const;

    std::vector<Topic> topics_;
};

} // namespace jarv
