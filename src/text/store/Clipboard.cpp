/*
 * Keeps a block's kind as a number in a private format beside its text, and reads it back for
 * pasting.
 */
#include "text/store/Clipboard.h"

#include "text/files/Bytes.h"

namespace jarv {
namespace {

constexpr std::string_view PrivateFormat = "JarvPrivate";

} // namespace

void Clipboard::PutText(std::string_view text, MarkKind kind)
{
    ByteWriter data;
    data.U16(static_cast<unsigned>(kind));
    clipboard_.Put(text, PrivateFormat, data.Content());
}

MarkKind Clipboard::Kind() const
{
    const std::string data = clipboard_.GetData(PrivateFormat).value_or("");
    const auto kind = static_cast<MarkKind>(ByteReader{data}.U16());
    // A `CuaStream` matches none of these, yet comes back as itself through the fallback.
    const bool known = kind == MarkKind::Lines || kind == MarkKind::Stream || kind == MarkKind::Columns;
    return known ? kind : MarkKind::CuaStream;
}

} // namespace jarv
