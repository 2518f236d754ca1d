#pragma once

namespace jarv {

class CommandTable;
class Document;
class EditorPane;

/// Deletes the marked text, if the keymap lets a key take its place.
void TypeOverMark(EditorPane& pane);

/// Indents the current line like the nearest line above that is not blank, if `SmartIndent` is on.
void AutoIndent(Document& document);
/// `Document::NewLine`, then `AutoIndent`.
void NewIndentedLine(Document& document);

/// Breaks the current line once if its cursor has reached `WrapColumn`, as typing that character does. False
/// when it has not.
bool WrapAtMargin(Document& document, char typed);

/// The Enter and Backspace families.
void BindTypingCommands(CommandTable& table);

} // namespace jarv
