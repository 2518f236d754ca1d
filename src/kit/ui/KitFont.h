#pragma once

#include "kit/ui/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace jarv {

/// What to ask the desktop for. A face it does not have is replaced by its nearest kin.
struct FontDescription {
    std::string face;
    int height = 0; ///< Pixels: of the cell when positive, of the characters when negative; 0 for the usual.
    int width = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int pitchAndFamily = 0; ///< Bit 0 asks for fixed pitch.

    bool operator==(const FontDescription&) const = default;
};

struct FontMetrics {
    int characterWidth = 0;
    int height = 0;
    int externalLeading = 0;
};

/// A font to draw with. Copies are cheap and share their glyph cache.
class KitFont {
public:
    /// The desktop's font for dialogs.
    KitFont();
    explicit KitFont(const FontDescription& description);

    FontMetrics Metrics() const;
    int TextWidth(std::string_view text) const;

    struct Impl;
    Impl& Native() const { return *impl_; }

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace jarv
