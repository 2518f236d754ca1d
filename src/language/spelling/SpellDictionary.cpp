/*
 * Keeps a word list in 27 sorted buckets, one for each first letter and one for the rest, and
 * moves it to and from a dictionary file. Load and Save must agree on the layout: the title, then
 * the buckets in order. Lookups are binary searches, so reading and adding both keep each bucket
 * in byte order. Three flags steer saving: loaded_ and dirty_ decide whether SaveChanges writes,
 * and damaged_ bars Save altogether.
 */
#include "language/spelling/SpellDictionary.h"

#include "kit/system/FileSystem.h"
#include "language/LanguageFiles.h"
#include "language/spelling/SpellRules.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/StatusReporter.h"

#include <algorithm>
#include <cstdlib>

namespace jarv {
namespace {

using Words = std::vector<std::string>;
using WordBucket = SpellDictionary::WordBucket;

constexpr int OtherBucket = 26;
// How much a bucket's capacity grows at a time, in words.
constexpr std::size_t CapacityStep = 1000;
/// A word's length field counts its NUL.
constexpr std::size_t MaxWordLength = 0xFFFF - 1;

int BucketOf(std::string_view word)
{
    // "Apple" and "apple" both go to bucket 0, while "'tis" and the empty word go to 26. Case
    // still counts within a bucket.
    return !word.empty() && IsLetter(word.front()) ? ToLower(word.front()) - 'a' : OtherBucket;
}

/// Empty when it leaves the reader failed.
WordBucket ReadBucket(ByteReader& reader)
{
    reader.U8(); // The letter, which the bucket's place tells already.
    const std::uint32_t count = reader.U32();
    WordBucket bucket{.capacity = reader.U32()};
    // A count that cannot be right fails the reader at once, so the loop below does not run on it.
    if (count > bucket.capacity || count > SpellDictionary::MaxWordsPerLetter)
        reader.Fail();

    Words& words = bucket.words;
    while (reader.Ok() && words.size() < count) {
        const std::string_view stored = reader.Bytes(reader.U16());
        // The closing NUL is what allows the bytes to be taken as a C string. An empty field has
        // none and so counts as damage.
        if (stored.ends_with('\0'))
            words.emplace_back(stored.data());
        else
            reader.Fail();
    }
    // A bucket that breaks off is dropped whole. The buckets after it come out empty too, as the
    // reader is no longer Ok.
    if (!reader.Ok())
        return {};
    // Contains and AddWord search by halves and would miss words in an unsorted bucket.
    if (!std::ranges::is_sorted(words))
        std::ranges::sort(words);
    return bucket;
}

void WriteBucket(ByteWriter& writer, int index, const WordBucket& bucket)
{
    writer.U8(index == OtherBucket ? 0 : 'a' + index);
    writer.U32(bucket.words.size());
    writer.U32(bucket.capacity);
    for (const std::string& word : bucket.words) {
        // The length includes the NUL, so "cat" is stored with length 4. MaxWordLength keeps this
        // sum within 16 bits.
        writer.U16(word.size() + 1);
        writer.Field(word, word.size() + 1);
    }
}

} // namespace

bool SpellDictionary::Load()
{
    const InfoFileResult result =
        ReadInfoFile(path_, AnyVersionOf(DictionaryFileKind), [&](ByteReader& reader, double version) {
            // Set before the contents are read, so that a file which breaks off later still counts
            // as loaded.
            loaded_ = true;
            title_ = ReadText(reader, MaxTitle);
            // For a later version only the title is taken: with the reader failed, every bucket
            // reads as empty.
            if (IsLaterThan(version, DictionaryFileKind))
                reader.Fail();
            for (WordBucket& bucket : buckets_)
                bucket = ReadBucket(reader);
        });
    if (result == InfoFileResult::CannotOpen)
        return Refuse(Text::InfoFileCreateFailed, FileName());
    damaged_ = result != InfoFileResult::Ok;
    if (damaged_)
        ReportReadFailure(result, FileName());
    return loaded_;
}

bool SpellDictionary::LoadOrCreate()
{
    // A new file is written from the empty list and then read back, because only Load sets
    // loaded_.
    return (FileExists(path_) || Save()) && Load();
}

void SpellDictionary::SaveChanges()
{
    // A list without a file is never loaded, so its destructor writes nothing.
    if (loaded_ && dirty_)
        Save();
}

bool SpellDictionary::Save()
{
    if (damaged_)
        return ReportReadFailure(InfoFileResult::Corrupt, FileName());

    ByteWriter writer;
    WriteText(writer, title_, MaxTitle);
    for (int index = 0; index <= OtherBucket; ++index)
        WriteBucket(writer, index, buckets_[index]);
    if (!WriteInfoFile(path_, DictionaryFileKind, writer))
        return Refuse(Text::InfoFileCreateFailed, FileName());
    // Cleared only after a successful write; after a failed one, the next SaveChanges tries again.
    dirty_ = false;
    return true;
}

std::optional<std::string> SpellDictionary::ReadTitle(const std::string& path)
{
    std::string title;
    const InfoFileResult result =
        ReadInfoFile(path, AnyVersionOf(DictionaryFileKind),
                     [&](ByteReader& reader, double) { title = ReadText(reader, MaxTitle); });
    if (result == InfoFileResult::Ok)
        return title;
    ReportReadFailure(result, std::string(ShortName(path)));
    return std::nullopt;
}

std::string SpellDictionary::FileName() const
{
    return std::string(ShortName(path_));
}

bool SpellDictionary::Contains(std::string_view word) const
{
    const Words& words = buckets_[BucketOf(word)].words;
    return std::binary_search(words.begin(), words.end(), word);
}

bool SpellDictionary::Accepts(std::string_view word, const SpellRules& rules) const
{
    return rules.Accepts(word, [this](std::string_view form) { return Contains(form); });
}

std::vector<std::string> SpellDictionary::Suggest(std::string_view word) const
{
    const std::string key = PhoneticKey(word);
    std::vector<std::string> suggestions;
    for (const std::string& candidate : buckets_[BucketOf(word)].words) {
        // Only words with the same first letter are looked at. The cheap length test comes first:
        // "recieve" and "receive" are equally long and share the key R1413.
        if (std::abs(std::ssize(candidate) - std::ssize(word)) <= 1 && PhoneticKey(candidate) == key)
            suggestions.push_back(candidate);
    }
    return suggestions;
}

bool SpellDictionary::AddWord(std::string_view word)
{
    // A word that is already there counts as added, but does not make the list dirty.
    if (word.empty() || Contains(word))
        return true;
    WordBucket& bucket = buckets_[BucketOf(word)];
    Words& words = bucket.words;
    if (words.size() >= MaxWordsPerLetter || word.size() > MaxWordLength)
        return false;
    // Keeps the count within the capacity, as ReadBucket demands. The first word in an empty
    // bucket raises the capacity from 0 to 1000, the 1001st to 2000.
    if (words.size() >= bucket.capacity)
        bucket.capacity += CapacityStep;
    words.emplace(std::lower_bound(words.begin(), words.end(), word), word);
    dirty_ = true;
    return true;
}

} // namespace jarv
