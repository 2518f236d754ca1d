/*
 * Reads a whole help file into memory and finds its title and keywords there. Load checks the
 * magic number, then reads the directory, the system file and the keywords, in this order because
 * the later steps find their internal files through the directory. The directory and the keyword
 * list are both B-trees and share one class, which walks the leaves from left to right. The views
 * that InternalFile gives point into the content this object holds, so they must not outlive it.
 */
#include "language/help/WinHelpFile.h"

#include "kit/system/FileSystem.h"
#include "text/files/Bytes.h"

#include <functional>

namespace jarv {
namespace {

constexpr std::uint32_t FileMagic = 0x00035F3F;
constexpr std::uint8_t SystemMagic = 0x6C;
constexpr int Version30 = 15;
constexpr int TitleRecord = 1;
constexpr std::size_t LongestOldTitle = 32;
constexpr std::size_t LongestFileName = 49;
constexpr std::size_t DirectoryPageSize = 1024;

/// The pages of an internal file that is a B-tree.
class BTree {
public:
    explicit BTree(std::string_view file)
    {
        // The pages begin at byte 38: the 26 bytes passed over, four 16-bit numbers and one of 32
        // bits.
        ByteReader header(file);
        header.Seek(RootOffset);
        root_ = header.I16();
        header.I16();
        pageCount_ = header.I16();
        levels_ = header.I16();
        header.U32();
        pages_ = header.Bytes(header.Remaining());
    }

    // Worked out from the length: 8192 bytes in 4 pages give 2048. A page count of zero or less
    // gives 0 instead of a division by zero.
    std::size_t PageSize() const { return pageCount_ > 0 ? pages_.size() / pageCount_ : 0; }

    /// Lets the function read each entry in turn; false when the tree is damaged.
    bool ReadLeaves(std::size_t pageSize, const std::function<void(ByteReader&)>& readEntry) const
    {
        // Goes down by the first child of each branch to reach the leftmost leaf. A tree of 3
        // levels takes two steps; in a tree of 1 level the root is itself the leaf.
        int page = root_;
        for (int level = levels_; level > 1; --level) {
            ByteReader branch = Page(page, pageSize);
            branch.U32();
            page = branch.I16();
            if (!branch.Ok())
                return false;
        }

        // More leaves than there are pages can only be a circle.
        for (int leaves = 0; leaves < pageCount_; ++leaves) {
            // Four 16-bit numbers open a leaf. The second is its count of entries and the fourth
            // the number of the next leaf, which is -1 in the last one.
            ByteReader leaf = Page(page, pageSize);
            leaf.U16();
            const int entries = leaf.U16();
            leaf.I16();
            page = leaf.I16();
            for (int entry = 0; entry < entries && leaf.Ok(); ++entry)
                readEntry(leaf);
            if (!leaf.Ok() || page == NoPage)
                return leaf.Ok();
        }
        return false;
    }

private:
    static constexpr std::size_t RootOffset = 26;
    static constexpr int NoPage = -1;

    /// Empty for a page that is not there.
    ByteReader Page(int page, std::size_t pageSize) const
    {
        const bool exists = page >= 0 && page < pageCount_ && page * pageSize < pages_.size();
        return ByteReader(exists ? pages_.substr(page * pageSize, pageSize) : std::string_view());
    }

    std::string_view pages_;
    int root_ = 0;
    int pageCount_ = 0;
    int levels_ = 0;
};

std::string UpToNul(std::string_view text)
{
    // Without a NUL, find gives npos and the whole text is kept.
    return std::string(text.substr(0, text.find('\0')));
}

} // namespace

HelpFileResult WinHelpFile::Load(const std::string& path)
{
    std::optional<std::string> content = ReadFile(path);
    if (!content)
        return HelpFileResult::CannotOpen;
    // Must be in place before the steps below, since FileAt reads from it.
    content_ = std::move(*content);

    ByteReader header(content_);
    if (header.U32() != FileMagic)
        return HelpFileResult::UnknownFormat;
    if (!ReadDirectory(header.U32()))
        return HelpFileResult::BadDirectory;
    if (!ReadSystem())
        return HelpFileResult::UnknownFormat;
    // The directory's names have lost their leading bar, so this is the file stored as "|KWBTREE".
    if (!directory_.contains("KWBTREE"))
        return HelpFileResult::NoKeywords;
    return ReadKeywords() ? HelpFileResult::Ok : HelpFileResult::UnknownFormat;
}

bool WinHelpFile::IsVersion30() const
{
    return minorVersion_ == Version30;
}

std::optional<std::string_view> WinHelpFile::InternalFile(const std::string& name) const
{
    const auto entry = directory_.find(name);
    return entry == directory_.end() ? std::nullopt : FileAt(entry->second);
}

std::optional<std::string_view> WinHelpFile::FileAt(std::uint32_t offset) const
{
    // Nine bytes stand before the content: a number that is passed over, the size of the content,
    // and one more byte.
    ByteReader reader(content_);
    reader.Seek(offset);
    reader.U32();
    const std::uint32_t size = reader.U32();
    reader.U8();
    const std::string_view file = reader.Bytes(size);
    return reader.Ok() ? std::optional(file) : std::nullopt;
}

bool WinHelpFile::ReadDirectory(std::uint32_t offset)
{
    // An offset that leads nowhere becomes an empty tree, which has no pages and so counts as
    // damaged.
    return BTree(FileAt(offset).value_or("")).ReadLeaves(DirectoryPageSize, [this](ByteReader& entry) {
        const std::string_view name = entry.Terminated();
        // Failing the reader makes ReadLeaves stop and give false, so Load ends with BadDirectory.
        if (name.size() > LongestFileName)
            entry.Fail();
        directory_.emplace(name.substr(name.starts_with('|') ? 1 : 0), entry.U32());
    });
}

bool WinHelpFile::ReadSystem()
{
    ByteReader system(InternalFile("SYSTEM").value_or(""));
    const bool hasMagic = (system.U16() & 0xFF) == SystemMagic;
    minorVersion_ = system.U16();
    system.U16();
    system.U32();
    flags_ = system.U16();
    if (!hasMagic || !system.Ok())
        return false;

    // Version 3.0 keeps the title right behind these 12 bytes. It is set here even when it is
    // empty, so the loop below, meant for the records of later files, does not run.
    if (IsVersion30())
        title_ = UpToNul(system.Bytes(system.Remaining()).substr(0, LongestOldTitle));
    // A record is a type, a length and that many bytes. The loop ends at the first title, so a
    // damaged record makes the load fail when it comes before the title but goes unread behind it.
    while (!title_ && !system.AtEnd() && system.Ok()) {
        const int type = system.U16();
        const std::string_view data = system.Bytes(system.U16());
        if (type == TitleRecord)
            title_ = UpToNul(data);
    }
    return system.Ok();
}

bool WinHelpFile::ReadKeywords()
{
    // The page size is derived here, while the directory has a fixed one. Any other result than
    // these two means a damaged or missing tree.
    const BTree tree(InternalFile("KWBTREE").value_or(""));
    if (tree.PageSize() != 2048 && tree.PageSize() != 4096)
        return false;
    return tree.ReadLeaves(tree.PageSize(), [this](ByteReader& entry) {
        // Braces evaluate their parts from left to right, so the text, the count and the offset
        // are read in the order of the file. With parentheses that order would not be certain.
        Keyword keyword{std::string(entry.Terminated()), entry.U16(), entry.U32()};
        if (!keyword.text.empty())
            keywords_.push_back(std::move(keyword));
    });
}

} // namespace jarv
