#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace jarv {

class KitProfile;

/// The program's INI file. Names ignore case. What is written is kept until `Flush`.
class IniFile {
public:
    explicit IniFile(std::string path);
    /// Flushes.
    ~IniFile();

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback = {}) const;
    int ReadInt(std::string_view section, std::string_view key, int fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInt(std::string_view section, std::string_view key, int value);

    /// Merges what was written into the file as it is on disk now. The frame does this whenever it is idle.
    bool Flush();

    const std::string& Path() const;

private:
    std::unique_ptr<KitProfile> profile_;
};

/// The program's name with ".INI" for its extension.
std::string IniFileName(std::string_view programFile);

/// Set for the life of the `Options`, which own it.
extern IniFile* TheIniFile;

} // namespace jarv
