#pragma once

#include "language/syntax/ColourScheme.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace jarv {

class ExtensionProfile;

/// The colours of text, read from the INI file when made and written back when destroyed, and the profiles
/// loaded so far.
class ColourTable {
public:
    ColourTable();
    ~ColourTable();
    ColourTable(const ColourTable&) = delete;
    ColourTable& operator=(const ColourTable&) = delete;

    Rgb Colour(ColourClass colourClass) const;
    Rgb TokenColour(TokenKind kind) const { return Colour(ColourClassOf(kind)); }

    const ColourScheme& Scheme() const { return scheme_; }
    void SetScheme(const ColourScheme& scheme) { scheme_ = scheme; }

    /// The extension is given without its dot. One that has no profile file gets the default profile.
    std::shared_ptr<const ExtensionProfile> ProfileForExtension(std::string_view extension);
    /// The profile's file has changed. Panes keep the old profile until they ask again.
    void DropProfile(std::string_view extension);

private:
    ColourScheme scheme_ = ClassicScheme;
    std::shared_ptr<const ExtensionProfile> defaultProfile_;
    std::map<std::string, std::shared_ptr<const ExtensionProfile>> profiles_;
};

} // namespace jarv
