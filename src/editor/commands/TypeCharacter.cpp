#include "editor/CommandContext.h"
#include "editor/Recorder.h"
#include "editor/commands/TemplateExpansion.h"
#include "editor/commands/Typing.h"
#include "editor/keys/KeyBindingMap.h"
#include "editor/view/EditorPane.h"
#include "text/services/Messages.h"
#include "text/services/Options.h"
#include "text/store/Document.h"

#include <optional>
#include <utility>

namespace jarv {

namespace {

/// The sound with which a character is dropped when the options do not allow its modifier.
std::optional<Sound> ModifierRefusal(Modifiers modifiers)
{
    if (Has(modifiers, Modifiers::Alt) && !TheOptions->AllowAlt)
        return Sound::Refusal;
    if (Has(modifiers, Modifiers::Ctrl) && !TheOptions->AllowControl)
        return Sound::Warning;
    return std::nullopt;
}

bool StartsTemplate(char character)
{
    return character == ' ' && TheOptions->SmartTemplate && TheOptions->InsertMode;
}

} // namespace

bool CommandContext::TypeCharacter(char character, Modifiers modifiers)
{
    return RunWork([&] { return TypeIntoDocument(character, modifiers); });
}

bool CommandContext::TypeIntoDocument(char character, Modifiers modifiers)
{
    Document* document = DocumentForEdit();
    if (!document)
        return false;

    const bool quoted = std::exchange(quoteNextKey_, false);
    if (const std::optional<Sound> refusal = ModifierRefusal(modifiers); refusal && !quoted) {
        SoundBeep(*refusal);
        return true;
    }

    ++commandCounter_;
    if (keymap_->IsPrefixPending()) {
        SoundBeep(Sound::Warning);
        keymap_->ClearPrefix();
        return true;
    }
    if (recorder_)
        recorder_->RecordKey(character, modifiers);

    TypeOverMark(*ActivePane());
    if (!quoted && StartsTemplate(character) && ExpandTemplate(*ActivePane()))
        return true;

    document->CurrentLine().TypeChar(character);
    if (TheOptions->LineWrap)
        WrapAtMargin(*document, character);
    return true;
}

} // namespace jarv
