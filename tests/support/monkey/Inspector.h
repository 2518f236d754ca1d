#pragma once

#include "kit/ui/KitWindow.h"

#include <string>
#include <vector>

namespace jarv {
class DocumentWindow;
class EditorFrame;
} // namespace jarv

namespace jarv::test {

/// Looks at an editor again and again for what must hold whatever the user does, and gives up when it does
/// not.
class Inspector {
public:
    void Inspect(EditorFrame& frame);

private:
    struct ReadOnlyText {
        WindowPointer<DocumentWindow> window;
        std::size_t hash;
    };

    std::vector<ReadOnlyText> readOnlyTexts_;
};

} // namespace jarv::test
