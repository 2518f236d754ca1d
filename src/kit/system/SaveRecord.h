#pragma once

#include "kit/system/Descriptor.h"
#include "kit/system/SafeFile.h"

#include <filesystem>
#include <vector>

namespace jarv {

/// What a later start needs in order to find the drafts of a save, wherever they are.
struct SaveNote {
    std::filesystem::path stem; ///< What the names of its drafts begin with.
    std::filesystem::path target;
    Whose whose = Whose::Jarvs;
    bool firstSave = false; ///< The file did not exist yet.
};

/// A note of a save in the folder for drafts elsewhere, for as long as the save runs. It is locked meanwhile,
/// and a kill leaves it behind, so that the next start finds what the save left and nobody touches a save
/// that is still going on.
class SaveRecord {
public:
    /// Without a private folder for it, there is none, and the drafts are found only by their names.
    explicit SaveRecord(const SaveNote& note);
    ~SaveRecord();
    SaveRecord(const SaveRecord&) = delete;
    SaveRecord& operator=(const SaveRecord&) = delete;

    /// For a save whose drafts take another stem than the one noted.
    void Update(const SaveNote& note);
    /// For drafts that a save leaves on purpose.
    void Keep() { remove_ = false; }

    /// A record that no running save holds, locked for as long as it lives. Only a record of Jarv's own is
    /// taken, and only when it names a draft of Jarv's, beside its file or in a folder for drafts elsewhere.
    struct Left {
        std::filesystem::path path;
        SaveNote note;
        Descriptor lock;
    };
    static std::vector<Left> FindLeft();

private:
    bool Write(const SaveNote& note);

    std::filesystem::path path_;
    Descriptor file_;
    bool remove_ = false;
};

} // namespace jarv
