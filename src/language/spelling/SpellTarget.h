#pragma once

#include "text/store/Position.h"

namespace jarv {

class Document;
class ExtensionProfile;
class SpellDictionary;

/// What the spelling checker needs of the window whose text it checks.
class SpellTarget {
public:
    virtual Document& GetDocument() = 0;
    virtual const ExtensionProfile& Profile() = 0;
    /// The words that pass in this document only.
    virtual SpellDictionary& WordList() = 0;

    virtual void ScrollToSpan(Position start, int columns) = 0;
    /// Shows what has changed, and ends the undo group.
    virtual void Refresh() = 0;

protected:
    ~SpellTarget() = default;
};

} // namespace jarv
