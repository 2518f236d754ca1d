#pragma once

#include "kit/system/Descriptor.h"

#include <memory>
#include <string>
#include <vector>

namespace jarv {

/// What a save left behind that was cut short while it wrote over a file in place: the file's former content,
/// secured whole, and the whole new one. It keeps them from every other instance until it is done with them.
class CutShortSave {
public:
    enum class Content { Former, New };

    /// The saves of that file that were cut short, wherever they put their drafts, the first save that would
    /// have made it included. Drafts of saves that went through, or never touched the file, are removed on
    /// the way; those of a save that is still going on, in any instance, are left alone.
    static std::vector<CutShortSave> Find(const std::string& path);
    /// What a start does first: it puts right and removes what cut-short saves of Jarv's own files left, and
    /// gives the users' files whose next open has a cut-short save to offer.
    static std::vector<std::string> Sweep();

    CutShortSave(CutShortSave&&) noexcept;
    CutShortSave& operator=(CutShortSave&&) noexcept;
    ~CutShortSave();

    /// The file holds the new content up to some point and the former one after it. Otherwise it holds all of
    /// the former content, or what another program wrote after the save.
    bool IsTorn() const;
    /// The save would have made the file, or the file is gone since: the text that was being saved, perhaps
    /// only a part of it, is nowhere but in this draft. It is not restored, but read, through the file that
    /// was checked when it was found.
    bool IsUnsaved() const;
    const Descriptor& UnsavedText() const;

    /// Writes the whole of one content over the file, in place; then the drafts go. On failure they stay, and
    /// so they do when it is cut short: the next open offers both whole contents again. Not for an unsaved
    /// text.
    [[nodiscard]] bool Restore(Content content);
    /// Removes the drafts, and leaves the file as it is.
    void Discard();

private:
    struct Impl;
    explicit CutShortSave(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

} // namespace jarv
