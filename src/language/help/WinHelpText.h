#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jarv {

enum class TopicRecord { OldText = 0x01, Header = 0x02, Text = 0x20, Table = 0x23 };

/// How many characters a record counts for in the offsets that lead to topics.
int CountedLength(TopicRecord kind, std::string_view format);

/// The plain text of a record, woven from its formatting commands and the strings between them. Nothing when
/// the commands are not understood.
std::optional<std::string> PlainRecordText(TopicRecord kind, std::string_view format,
                                           std::string_view strings);

} // namespace jarv
