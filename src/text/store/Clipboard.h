#pragma once

#include "kit/ui/KitClipboard.h"
#include "text/store/Position.h"

#include <string>
#include <string_view>

namespace jarv {

/// The desktop's clipboard, with the shape of the block beside its text. Lines are separated by CR LF.
class Clipboard {
public:
    void PutText(std::string_view text, MarkKind kind);

    bool HasText() const { return clipboard_.HasText(); }
    std::string GetText() const { return clipboard_.GetText(); }
    /// Text from another program is a stream.
    MarkKind Kind() const;

private:
    KitClipboard clipboard_;
};

} // namespace jarv
