#include "kit/system/ExtendedAttributes.h"

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include <sys/xattr.h>

namespace jarv {
namespace {

/// Asks for the size first, and again when another program has made the value longer in between.
template <typename ReadInto>
std::optional<std::string> ReadGrowing(ReadInto readInto)
{
    constexpr int Tries = 5;
    for (int tries = 0; tries < Tries; ++tries) {
        const ssize_t size = readInto(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t count = readInto(bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.resize(static_cast<std::size_t>(count));
            return bytes;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

bool CopyExtendedAttributes(const std::filesystem::path& source, int target)
{
    const std::optional<std::string> names =
        ReadGrowing([&](char* list, std::size_t size) { return listxattr(source.c_str(), list, size); });
    if (!names)
        return errno == ENOTSUP;

    for (std::size_t start = 0; start < names->size();) {
        const std::string name = names->substr(start, names->find('\0', start) - start);
        start += name.size() + 1;
        const std::optional<std::string> value = ReadGrowing([&](char* bytes, std::size_t size) {
            return getxattr(source.c_str(), name.c_str(), bytes, size);
        });
        // One that is gone meanwhile has nothing to keep.
        if (!value && errno == ENODATA)
            continue;
        // A label that the new file was given already may not be the process's to set.
        const std::optional<std::string> given = ReadGrowing(
            [&](char* bytes, std::size_t size) { return fgetxattr(target, name.c_str(), bytes, size); });
        if (!value ||
            (given != value && fsetxattr(target, name.c_str(), value->data(), value->size(), 0) != 0))
            return false;
    }
    return true;
}

} // namespace jarv
