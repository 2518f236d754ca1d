#pragma once

namespace jarv {

class EditorPane;

/// Replaces the word before the cursor with its template. False when it has none, and nothing was done.
bool ExpandTemplate(EditorPane& pane);

} // namespace jarv
