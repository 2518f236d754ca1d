#pragma once

namespace jarv {

class CommandContext;
class Document;

/// Enter right after a '{': lays the block out in the style of `SmartBraceMode`. False when that does not
/// apply, and nothing was done.
bool SmartBrace(CommandContext& context, Document& document);

} // namespace jarv
