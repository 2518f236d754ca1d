#include "text/store/CutShortSaves.h"

#include "kit/system/CutShortSave.h"
#include "text/services/Messages.h"

namespace jarv {
namespace {

/// Escape decides nothing: the drafts stay, and the next open asks again.
Answer Ask(Text question, const std::string& path)
{
    return ShowMessageBox(LoadFormattedMessage(question, path), ApplicationTitle, MessageStyle::YesNoOrLater);
}

/// Either answer to a torn file puts a whole text in it. The new one comes first: it is what the user saved.
bool Offer(CutShortSave& save, const std::string& path)
{
    const Answer answer = Ask(save.IsTorn() ? Text::AskRestoreTornFile : Text::AskRestoreUnsavedText, path);
    if (answer == Answer::Yes)
        return save.Restore(CutShortSave::Content::New);
    if (answer == Answer::No && save.IsTorn())
        return save.Restore(CutShortSave::Content::Former);
    if (answer == Answer::No)
        save.Discard();
    return true;
}

} // namespace

std::optional<CutShortSave> OfferCutShortSaves(const std::string& path)
{
    std::optional<CutShortSave> unsaved;
    for (CutShortSave& save : CutShortSave::Find(path)) {
        // One text at a time can take the file's place; the next open offers the others.
        if (save.IsUnsaved() && !unsaved) {
            const Answer answer = Ask(Text::AskOpenUnsavedText, path);
            if (answer == Answer::Yes)
                unsaved = std::move(save);
            else if (answer == Answer::No)
                save.Discard();
        } else if (!save.IsUnsaved() && !Offer(save, path)) {
            ShowMessageBox(LoadFormattedMessage(Text::RestoreFailed, path), ErrorCaption,
                           MessageStyle::Error);
            break;
        }
    }
    return unsaved;
}

} // namespace jarv
