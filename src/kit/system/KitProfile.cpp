/*
 * Edits single values in a text of sections and keys and leaves the rest as it stands. `Write`
 * only queues a change; `Read` looks through the queue before it reads the file, and `Flush` reads
 * the file afresh, applies the queue in order and replaces the file. Both find their place through
 * `Locate`, whose result points into the text it was given. What is queued is lost unless `Flush`
 * is called, for no destructor does it.
 */
#include "kit/system/KitProfile.h"

#include "kit/system/FileSystem.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::string_view LineEnd = "\r\n";

bool SameName(std::string_view a, std::string_view b)
{
    // Only ASCII letters are folded, whatever the locale; other bytes must match exactly.
    const auto folded = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, folded, folded);
}

std::string_view Stripped(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r";
    // With nothing but blanks, the search gives `npos`, which the minimum cuts to the size. The
    // text is then empty, and `npos + 1` below wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string_view Unquoted(std::string_view value)
{
    // The size test keeps a lone quote from being taken for both ends of a pair.
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The value in the form from which reading gives it back.
std::string Protected(const std::string& value)
{
    // Quotes are added only where reading would change the value: abc stays bare, while one with a
    // blank in front, or with quotes of its own, gets a pair around it for reading to take off.
    return Unquoted(Stripped(value)) == value ? value : '"' + value + '"';
}

/// Where a key stands in the text of a profile, as far as it does.
struct Place {
    std::optional<std::string_view> value; ///< All from the '=' to the line's end, both left out.
    std::optional<std::size_t> sectionEnd; ///< The offset after the last line that is no blank or comment.
};

// The first match wins. A section that appears twice is searched in both places, and `sectionEnd`
// then lies in the later one.
Place Locate(std::string_view content, std::string_view section, std::string_view key)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    Place place;
    bool inSection = false;
    std::size_t next = content.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    while (next < content.size() && !place.value) {
        const std::size_t end = std::min(content.find('\n', next), content.size());
        std::string_view line = content.substr(next, end - next);
        // After a last line without a line end this is one past the size, an offset at which `Set`
        // could not insert. Hence its demand for a final line end.
        next = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);

        const std::string_view text = Stripped(line);
        // In "[Main]" the bracket is at 5, so 4 characters are taken from offset 1. Without a
        // closing bracket the rest of the line is the name.
        if (text.starts_with('['))
            inSection = SameName(Stripped(text.substr(1, text.find(']') - 1)), section);
        if (!inSection || text.empty() || text.starts_with(';'))
            continue;

        // The header line counts as well, so that a section without keys still has a place for the
        // first one.
        place.sectionEnd = next;
        // Only the first '=' divides: "a=b=c" has the key a and the value b=c.
        const std::size_t equals = line.find('=');
        if (equals != line.npos && SameName(Stripped(line.substr(0, equals)), key))
            place.value = line.substr(equals + 1);
    }
    return place;
}

/// The content is empty or ends with a line end.
void Set(std::string& content, const std::string& section, const std::string& key, const std::string& value)
{
    const Place place = Locate(content, section, key);
    if (place.value) {
        // Compared as it would be read, so a value that is the same already keeps its own blanks
        // and quotes.
        if (Unquoted(Stripped(*place.value)) != value)
            content.replace(place.value->data() - content.data(), place.value->size(), Protected(value));
        return;
    }
    // Empty content becomes "[S]", then "k=v"; other content gets a blank line before the new
    // section.
    if (!place.sectionEnd)
        content.append(content.empty() ? "" : LineEnd).append('[' + section + ']').append(LineEnd);
    content.insert(place.sectionEnd.value_or(content.size()), (key + '=' + Protected(value)).append(LineEnd));
}

} // namespace

std::optional<std::string> KitProfile::Read(std::string_view section, std::string_view key) const
{
    // From the newest back, since a later `Write` of the same key overrides an earlier one.
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
        if (SameName(change->section, section) && SameName(change->key, key))
            return change->value;
    }
    const std::string content = ReadFile(path_).value_or("");
    if (const std::optional<std::string_view> value = Locate(content, section, key).value)
        return std::string(Unquoted(Stripped(*value)));
    return std::nullopt;
}

void KitProfile::Write(std::string_view section, std::string_view key, std::string_view value)
{
    std::string line(value);
    // A line break would end the value early, and what follows it would be read as a line of its
    // own.
    std::ranges::replace_if(
        line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    changes_.push_back({std::string(section), std::string(key), std::move(line)});
}

bool KitProfile::Flush()
{
    if (changes_.empty())
        return true;
    // A missing file counts as empty, but one that is there and cannot be read stops here.
    // Otherwise its content would be replaced by the changes alone.
    const std::optional<std::string> old = FileExists(path_) ? ReadFile(path_) : std::string();
    if (!old)
        return false;

    std::string content = *old;
    if (!content.empty() && !content.ends_with('\n'))
        content += LineEnd;
    for (const Change& change : changes_)
        Set(content, change.section, change.key, change.value);
    if (content != *old && !WriteFile(path_, content))
        return false;
    changes_.clear();
    return true;
}

} // namespace jarv
