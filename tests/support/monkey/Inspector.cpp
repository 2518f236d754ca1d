#include "support/monkey/Inspector.h"

#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "editor/view/DocumentWindow.h"
#include "support/monkey/Enclosure.h"
#include "text/store/Document.h"
#include "text/store/state/LoadedText.h"

#include <limits>
#include <utility>

namespace jarv::test {
namespace {

template <typename LineAt>
std::size_t Hash(int lineCount, LineAt lineAt)
{
    std::size_t hash = 1;
    for (LineNumber line; line < lineCount; ++line)
        hash = hash * 31 + std::hash<std::string_view>{}(lineAt(line));
    return hash;
}

std::size_t Hash(const Document& document)
{
    return Hash(document.LineCount(), [&](LineNumber line) { return document.LineAt(line).Text(); });
}

/// A read-only document may still be reloaded.
bool IsAsOnDisk(const Document& document)
{
    const auto text = LoadText(document.File().Name(), std::numeric_limits<int>::max());
    return text && Hash(document) ==
                       Hash(text->lines.Count(), [&](LineNumber line) { return text->lines[line].Text(); });
}

} // namespace

void Inspector::Inspect(EditorFrame& frame)
{
    DocumentWindow* active = AsDocumentWindow(frame.ActiveWindow());
    if (frame.Context().ActivePane() != (active ? &active->Pane() : nullptr))
        GiveUp("commands do not go to the active window");

    const std::vector<ReadOnlyText> before = std::exchange(readOnlyTexts_, {});
    for (DocumentWindow* window : DocumentWindowsOf(frame)) {
        const Document& document = window->GetDocument();
        if (document.CurrentLineNumber() > document.VirtualLine() || document.CursorIndex() < 0)
            GiveUp("the cursor is outside " + document.File().Name());
        if (!document.IsReadOnly())
            continue;

        readOnlyTexts_.push_back({window, Hash(document)});
        for (const ReadOnlyText& text : before) {
            if (text.window == window && text.hash != readOnlyTexts_.back().hash && !IsAsOnDisk(document))
                GiveUp("the read-only " + document.File().Name() + " has changed");
        }
    }
}

} // namespace jarv::test
