#pragma once

#include "kit/ui/KitWindow.h"
#include "text/store/UndoStore.h"

#include <utility>
#include <vector>

namespace jarv {

class DocumentWindow;
class EditorFrame;

/// Where every open document stood when a piece of work began, so that all of them can be put back as they
/// were when the work cannot be finished.
class DocumentCheckpoints {
public:
    explicit DocumentCheckpoints(const EditorFrame& frame);

    /// Documents that have been closed meanwhile are left alone.
    void RollBack() const noexcept;

private:
    std::vector<std::pair<WindowPointer<DocumentWindow>, UndoStore::Checkpoint>> documents_;
};

} // namespace jarv
