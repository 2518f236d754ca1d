#pragma once

#include "kit/system/FileSystem.h"
#include "kit/ui/KitWindow.h"

#include <optional>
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
    /// What a document was like at earlier looks. Texts are kept as their hashes.
    struct Record {
        WindowPointer<DocumentWindow> window;
        std::optional<std::size_t> readOnlyText;
        std::optional<std::size_t> unmodifiedText;
        FileStatus status;
    };

    Record& RecordOf(DocumentWindow& window);
    static void CheckText(Record& record);

    std::vector<Record> records_;
};

} // namespace jarv::test
