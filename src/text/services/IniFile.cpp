/*
 * Reads and writes settings by section and key through a KitProfile, turning numbers into text and
 * back on the way. Writes go to the profile at once and to the disk with `Flush`. The destructor
 * flushes too but drops the result, so a caller that needs to know whether saving worked calls
 * `Flush` itself.
 */
#include "text/services/IniFile.h"

#include "kit/system/KitProfile.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"

namespace jarv {

IniFile* TheIniFile = nullptr;

IniFile::IniFile(std::string path) : profile_(std::make_unique<KitProfile>(std::move(path))) {}

IniFile::~IniFile()
{
    Flush();
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const
{
    return profile_->Read(section, key).value_or(std::string(fallback));
}

int IniFile::ReadInt(std::string_view section, std::string_view key, int fallback) const
{
    // A missing key and a key with empty text both give the caller's fallback, because the
    // fallback for the text is empty here.
    const std::string text = ReadString(section, key);
    return text.empty() ? fallback : LeadingNumber(text);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const
{
    return ReadInt(section, key, fallback) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    profile_->Write(section, key, value);
}

void IniFile::WriteInt(std::string_view section, std::string_view key, int value)
{
    WriteString(section, key, std::to_string(value));
}

bool IniFile::Flush()
{
    return profile_->Flush();
}

const std::string& IniFile::Path() const
{
    return profile_->Path();
}

std::string IniFileName(std::string_view programFile)
{
    const PathParts program(programFile);
    return program.dir + program.name + ".INI";
}

} // namespace jarv
