#include "text/store/CutShortSaves.h"

#include "kit/system/CutShortSave.h"
#include "text/services/Messages.h"

namespace jarv {
namespace {

/// Either answer to a torn file puts a whole text in it. The new one comes first: it is what the user saved.
bool Offer(CutShortSave& save, const std::string& path)
{
    const Text question = save.IsTorn() ? Text::AskRestoreTornFile : Text::AskRestoreUnsavedText;
    if (ShowMessageBox(LoadFormattedMessage(question, path), ApplicationTitle, MessageStyle::YesNo) ==
        Answer::Yes)
        return save.Restore(CutShortSave::Content::New);
    if (save.IsTorn())
        return save.Restore(CutShortSave::Content::Former);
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
            if (ShowMessageBox(LoadFormattedMessage(Text::AskOpenUnsavedText, path), ApplicationTitle,
                               MessageStyle::YesNo) == Answer::Yes)
                unsaved = std::move(save);
            else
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
