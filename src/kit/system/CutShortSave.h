#pragma once

#include <memory>
#include <string>
#include <vector>

namespace jarv {

/// What a save left behind that was cut short while it wrote over a file in place: the file's former content,
/// secured whole, and the whole new one. It keeps them from every other instance until it is done with them.
class CutShortSave {
public:
    enum class Content { Former, New };

    /// The saves of that file that were cut short. Drafts of saves that went through, or never touched the
    /// file, are removed on the way; those of a save that is still going on, in any instance, are left alone.
    static std::vector<CutShortSave> Find(const std::string& path);

    CutShortSave(CutShortSave&&) noexcept;
    CutShortSave& operator=(CutShortSave&&) noexcept;
    ~CutShortSave();

    /// The file holds the new content up to some point and the former one after it. Otherwise it holds all of
    /// the former content, or what another program wrote after the save.
    bool IsTorn() const;

    /// Writes the whole of one content over the file, in place; then the drafts go. On failure they stay.
    [[nodiscard]] bool Restore(Content content);
    /// Removes the drafts, and leaves the file as it is.
    void Discard();

private:
    struct Impl;
    explicit CutShortSave(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

} // namespace jarv
