/*
 * Reads and writes the syntax settings of a file extension as a binary profile file, and maps
 * extensions to the names of such files. ReadBody and WriteBody are the two directions of one
 * layout and must change together, field by field. Load and Save pass them to the shared routines
 * for language files. ExtensionsWithProfiles goes from the files in the configuration directory
 * back to their extensions.
 */
#include "language/syntax/ExtensionSettings.h"

#include "language/LanguageFiles.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"

#include <algorithm>

namespace jarv {
namespace {

using Keywords = std::vector<std::string>;

const std::string FilePrefix = "JARV";
const std::string FileSuffix = ".PRF";

// Profiles before this version lack the two affix bytes; reading them regardless would shift
// everything behind them.
constexpr double FirstVersionWithAffixes = 1.01;

Keywords ReadKeywordTable(ByteReader& reader)
{
    const int count = reader.U16();
    // A count above the limit fails the reader, and the loop below, which asks for Ok() first,
    // does not begin.
    if (count > ExtensionSettings::MaxKeywords)
        reader.Fail();
    Keywords keywords;
    while (reader.Ok() && std::ssize(keywords) < count) {
        // The file states the length of a keyword apart from its text. If the two disagree, the
        // table counts as damaged.
        const std::size_t length = reader.U16();
        keywords.push_back(ReadText(reader, ExtensionSettings::MaxKeywordLength));
        if (length != keywords.back().size())
            reader.Fail();
    }
    return keywords;
}

// The table comes by value because it is sorted here; the order in the caller's settings does not
// change.
void WriteKeywordTable(ByteWriter& writer, Keywords keywords, bool ignoreCase)
{
    // A stable sort keeps the order of keywords that differ only in case.
    if (ignoreCase)
        std::ranges::stable_sort(keywords, LessNoCase);
    else
        std::ranges::sort(keywords);
    writer.U16(keywords.size());
    for (const std::string& keyword : keywords) {
        writer.U16(keyword.size());
        WriteText(writer, keyword, ExtensionSettings::MaxKeywordLength);
    }
}

ExtensionSettings ReadBody(ByteReader& reader, double version)
{
    ExtensionSettings settings;
    settings.description = ReadText(reader, ExtensionSettings::MaxDescription);
    settings.commentStart = ReadText(reader, ExtensionSettings::MaxCommentMark);
    // In the file the extension lies between the two block comment marks, unlike in the struct.
    settings.extension = ReadText(reader, MaxExtensionKey);
    settings.commentEnd = ReadText(reader, ExtensionSettings::MaxCommentMark);
    settings.delimiters = ReadText(reader, ExtensionSettings::MaxDelimiters);
    settings.lineComment = ReadText(reader, ExtensionSettings::MaxCommentMark);
    settings.quote = static_cast<char>(reader.U8());
    settings.preprocessor = static_cast<char>(reader.U8());
    settings.literal = static_cast<char>(reader.U8());
    // In an older file both affixes keep their default, NUL, and so count as not set.
    if (version >= FirstVersionWithAffixes) {
        settings.keywordPrefix = static_cast<char>(reader.U8());
        settings.keywordPostfix = static_cast<char>(reader.U8());
    }
    settings.ignoreCase = reader.U16() != 0;
    settings.keywords = ReadKeywordTable(reader);
    // Nothing here uses these tables, but they are kept so that a later Save can write them back.
    for (Keywords& table : settings.spareKeywords)
        table = ReadKeywordTable(reader);
    return settings;
}

ByteWriter WriteBody(const ExtensionSettings& settings)
{
    ByteWriter writer;
    WriteText(writer, settings.description, ExtensionSettings::MaxDescription);
    WriteText(writer, settings.commentStart, ExtensionSettings::MaxCommentMark);
    WriteText(writer, settings.extension, MaxExtensionKey);
    WriteText(writer, settings.commentEnd, ExtensionSettings::MaxCommentMark);
    WriteText(writer, settings.delimiters, ExtensionSettings::MaxDelimiters);
    WriteText(writer, settings.lineComment, ExtensionSettings::MaxCommentMark);
    // The affixes are written without a version test, which is the layout ReadBody expects from
    // 1.01 on.
    for (char c : {settings.quote, settings.preprocessor, settings.literal, settings.keywordPrefix,
                   settings.keywordPostfix})
        writer.U8(static_cast<unsigned char>(c));
    writer.U16(settings.ignoreCase);
    WriteKeywordTable(writer, settings.keywords, settings.ignoreCase);
    for (const Keywords& table : settings.spareKeywords)
        WriteKeywordTable(writer, table, settings.ignoreCase);
    return writer;
}

} // namespace

std::string ExtensionSettings::WordBreaks() const
{
    std::string breaks = delimiters;
    for (char c : {preprocessor, keywordPrefix, keywordPostfix, quote}) {
        // Appending a character that is not set would make NUL itself a break.
        if (c != '\0')
            breaks += c;
    }
    return breaks;
}

bool ExtensionSettings::IsDelimiter(char c) const
{
    // NUL is always a delimiter, so a postfix that is not set needs no test of its own.
    return c == '\0' || c == keywordPostfix || IsBlank(c) || delimiters.find(c) != std::string::npos;
}

bool ExtensionSettings::Load(const std::string& path)
{
    // The body is read into a separate object, so a file that fails halfway leaves the present
    // settings as they were.
    ExtensionSettings loaded;
    const InfoFileResult result =
        ReadInfoFile(path, ExtensionFileKind,
                     [&](ByteReader& reader, double version) { loaded = ReadBody(reader, version); });
    if (result == InfoFileResult::Ok) {
        *this = std::move(loaded);
    } else if (result == InfoFileResult::NewerVersion) {
        // Nothing is taken over from a file of a newer version. The other settings stay, the
        // keyword tables are emptied, and the call still succeeds.
        keywords.clear();
        spareKeywords = {};
    } else {
        return ReportReadFailure(result, path);
    }
    return true;
}

bool ExtensionSettings::Save(const std::string& path) const
{
    // The whole body is built in memory before the writing of the file begins.
    return WriteLanguageFile(path, ExtensionFileKind, WriteBody(*this));
}

std::vector<std::string> BuiltInKeywords()
{
    // The order does not matter for matching, as ExtensionProfile sorts its own copy. The longest
    // word has 9 characters, within the limit of 20.
    return {"asm",     "auto",     "break",     "case",    "catch",    "cdecl",    "char",     "class",
            "const",   "continue", "default",   "delete",  "do",       "double",   "else",     "enum",
            "extern",  "far",      "float",     "for",     "friend",   "goto",     "huge",     "if",
            "inline",  "int",      "interrupt", "long",    "near",     "new",      "operator", "overload",
            "pascal",  "private",  "protected", "public",  "register", "return",   "short",    "signed",
            "sizeof",  "static",   "struct",    "switch",  "template", "this",     "throw",    "try",
            "typedef", "union",    "unsigned",  "virtual", "void",     "volatile", "while"};
}

std::string ProfileFileName(std::string_view extension)
{
    // The key CPP gives JARVCPP.PRF.
    return FilePrefix + ExtensionKey(extension) + FileSuffix;
}

std::string ProfileFilePath(std::string_view extension)
{
    return ConfigurationFilePath(ProfileFileName(extension));
}

std::vector<std::string> ExtensionsWithProfiles()
{
    const std::string directory = TheOptions->Directory(ProgramDirectory::Configuration);
    std::vector<std::string> extensions;
    for (const std::string& name : FindFiles(directory, FilePrefix + '*' + FileSuffix, CaseMode::Ignore)) {
        // The pattern demands both prefix and suffix, so the subtraction cannot wrap. JARVCPP.PRF
        // has 11 characters; less 4 and 4, that leaves 3 for the key.
        const std::size_t length = name.size() - FilePrefix.size() - FileSuffix.size();
        // A longer name is passed over, because ProfileFileName builds names from keys and would
        // not lead back to that file.
        if (length <= MaxExtensionKey)
            extensions.push_back(ExtensionKey(name.substr(FilePrefix.size(), length)));
    }
    return extensions;
}

} // namespace jarv
