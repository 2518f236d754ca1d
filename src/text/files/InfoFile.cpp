/*
 * Puts a fixed header before a file's records and checks it before letting a caller read them.
 * Writing and reading go through the same field widths in the same order, so a changed width makes
 * existing files unreadable. The caller's function gets the records with the file's version, and
 * judges them by leaving its reader failed or not.
 */
#include "text/files/InfoFile.h"

#include "kit/system/FileSystem.h"
#include "text/services/StatusReporter.h"

#include <charconv>

namespace jarv {
namespace {

constexpr std::string_view Signature = "JFWKMRVDPSE";
constexpr std::string_view Maker = "Brenmoor Pty Ltd";

/// The widths of the header's fields, in their order.
namespace Width {
constexpr std::size_t Signature = 15;
constexpr std::size_t Product = 25;
constexpr std::size_t Maker = 25;
constexpr std::size_t Notice = 50;
constexpr std::size_t Version = 10;
constexpr std::size_t Kind = 15;
} // namespace Width

double VersionNumber(std::string_view text)
{
    double number = 0;
    // Text that is no number leaves the zero, which is later than no kind's version.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

bool IsLaterThan(double fileVersion, InfoFileKind kind)
{
    return fileVersion > VersionNumber(kind.version);
}

InfoFileResult ReadInfoFile(const std::string& path, InfoFileKind kind, const RecordReader& read)
{
    const std::optional<std::string> content = ReadFile(path);
    if (!content)
        return InfoFileResult::CannotOpen;

    ByteReader header(*content);
    const std::string signature = header.Field(Width::Signature);
    // Product, maker and notice are passed over without a comparison, so other texts there do no
    // harm.
    header.Bytes(Width::Product + Width::Maker + Width::Notice);
    const double version = VersionNumber(header.Field(Width::Version));
    // A file shorter than its header needs no test of its own: the missing field comes back empty
    // and differs from the name.
    if (signature != Signature || header.Field(Width::Kind) != kind.name)
        return InfoFileResult::Corrupt;
    if (IsLaterThan(version, kind))
        return InfoFileResult::NewerVersion;

    // A reader of its own makes offsets count from the first record. Its views point into content,
    // so the function must copy whatever it keeps beyond this call.
    ByteReader records(header.Bytes(header.Remaining()));
    read(records, version);
    return records.Ok() ? InfoFileResult::Ok : InfoFileResult::Corrupt;
}

bool WriteInfoFile(const std::string& path, InfoFileKind kind, const ByteWriter& records)
{
    ByteWriter file;
    file.Field(Signature, Width::Signature);
    file.Field(ApplicationTitle, Width::Product);
    file.Field(Maker, Width::Maker);
    file.Field(MakerNotice, Width::Notice);
    file.Field(kind.version, Width::Version);
    file.Field(kind.name, Width::Kind);
    file.Bytes(records.Content());
    // Records that failed are refused before WriteFile is called, so the old file is not touched.
    return records.Ok() && WriteFile(path, file.Content());
}

bool SaveInfoFile(const std::string& path, InfoFileKind kind, const ByteWriter& records)
{
    if (WriteInfoFile(path, kind, records))
        return true;
    Report(Text::InfoFileCreateFailed, ReportKind::HeldError, path);
    return false;
}

} // namespace jarv
