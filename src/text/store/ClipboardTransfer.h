#pragma once

#include "text/store/Position.h"

namespace jarv {

class Clipboard;
class Document;

void CopyLineToClipboard(const Document& document, Clipboard& clipboard);

/// False, with the clipboard as it was, when nothing is marked or, after a message, too much.
bool CopyMarkToClipboard(const Document& document, Clipboard& clipboard);
/// Deletes only what could be copied.
bool CutMark(Document& document, Clipboard& clipboard);

/// Puts the text in at the cursor as lines, a column block or a stream, whichever it was copied as. Unless
/// the kind is `None`, it is marked afterwards.
void Paste(Document& document, const Clipboard& clipboard, MarkKind markAs = MarkKind::None);
/// Without text on the clipboard, the marked text stays.
void PasteOverMark(Document& document, const Clipboard& clipboard);

enum class Remark { No, Yes };

// These two go through the clipboard, and leave the cursor at the start of the block. They are refused
// without a mark, and with the cursor inside it.
bool MoveMarkToCursor(Document& document, Clipboard& clipboard, Remark remark);
bool CopyMarkToCursor(Document& document, Clipboard& clipboard, Remark remark);

} // namespace jarv
