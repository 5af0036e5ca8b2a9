/*
 * Keeps a zero-terminated text in one malloc block that starts with its own size, and caches the
 * length beside it. Changes that need room go through Grow, which replaces the block, so a source
 * inside the block needs special care in Assign and Append. Insert and ReplaceAll build a second
 * string and move it in. An empty string may have no block at all, and CStr then returns a shared
 * empty text.
 */
#include "core/String.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace velmar {

namespace {

constexpr char kEmptyText[1] = {0};
// Up to this length blocks follow the 8-byte rule exactly; beyond it appends grow by half.
constexpr u32 kGeometricFrom = 4096;

// Rounds n + 5 bytes (four for the size, the text, the terminator) up to a multiple of 8: n = 3
// gives 8, n = 4 gives 16.
u32 BlockSizeFor(u32 n) {
    return static_cast<u32>((static_cast<u64>(n) + 12) & 0xFFFFFFF8u);
}

u32 StoredSize(const char* block) {
    u32 size;
    std::memcpy(&size, block, sizeof size);
    return size;
}

// Mode 0 strips spaces and tabs, any other mode every code up to 32. The unsigned parameter keeps
// bytes from 128 on from counting as negative and being stripped.
bool IsTrimmed(unsigned char c, int mode) {
    return mode == 0 ? (c == ' ' || c == '\t') : c <= 32;
}

} // namespace

String& String::operator=(const String& other) {
    if (this != &other)
        Assign(other.CStr(), other.Length());
    return *this;
}

String& String::operator=(String&& other) noexcept {
    if (this != &other) {
        Clear();
        block_ = other.block_;
        length_ = other.length_;
        other.block_ = nullptr;
        other.length_ = 0;
    }
    return *this;
}

void String::Clear() {
    std::free(block_);
    block_ = nullptr;
    length_ = 0;
}

// Recounts up to the first zero byte, for when the text was changed without length_ following.
u32 String::SyncLength() {
    length_ = block_ ? static_cast<u32>(std::strlen(Text())) : 0;
    return length_;
}

const char* String::CStr() const {
    return block_ ? Text() : kEmptyText;
}

char String::CharAt(u32 i) const {
    // i equal to the length is allowed and reads the terminator.
    if (!block_ || i > Length())
        return 0;
    return Text()[i];
}

u32 String::BlockSize() const {
    return block_ ? StoredSize(block_) : 0;
}

bool String::Grow(u32 n, bool keep) {
    if (static_cast<u64>(n) + 5 > 0x7FFFFFF0u)
        return false;
    // A block that is large enough stays, text and length untouched even when keep is false, so
    // callers set the new length themselves.
    if (block_ && StoredSize(block_) >= n + 5)
        return true;
    u32 wanted = n;
    // Only appends to long texts get spare room: a 6000-byte block that must hold 5996 characters
    // asks for 9000 and becomes 9008 bytes.
    if (keep && block_ && n >= kGeometricFrom) {
        const u64 grown = static_cast<u64>(StoredSize(block_)) * 3 / 2;
        if (grown < 0x7FFFFFF0u && grown > wanted)
            wanted = static_cast<u32>(grown);
    }
    const u32 size = BlockSizeFor(wanted);
    char* fresh = static_cast<char*>(std::malloc(size));
    if (!fresh)
        return false;
    std::memcpy(fresh, &size, sizeof size);
    fresh[sizeof(u32)] = 0;
    if (keep && block_)
        std::memcpy(fresh + sizeof(u32), Text(), length_ + 1);
    else
        length_ = 0;
    // Until here the old block is intact, so a failed malloc changes nothing.
    std::free(block_);
    block_ = fresh;
    return true;
}

// Discards the text, unlike cBytes::Reserve; n = 0 also releases the block.
bool String::Reserve(u32 n) {
    if (n == 0) {
        Clear();
        return true;
    }
    if (!Grow(n, false))
        return false;
    SetLengthUnchecked(0);
    return true;
}

bool String::TrimLeft(int mode) {
    const u32 length = Length();
    u32 skip = 0;
    while (skip < length && IsTrimmed(static_cast<unsigned char>(Text()[skip]), mode))
        ++skip;
    if (skip == 0)
        return false;
    // The ranges overlap, hence memmove; the extra byte brings the terminator along.
    std::memmove(Text(), Text() + skip, length - skip + 1);
    length_ = length - skip;
    return true;
}

bool String::TrimRight(int mode) {
    u32 length = Length();
    const u32 before = length;
    while (length > 0 && IsTrimmed(static_cast<unsigned char>(Text()[length - 1]), mode))
        --length;
    if (length == before)
        return false;
    SetLengthUnchecked(length);
    return true;
}

bool String::Trim(int mode) {
    // Both calls run before the test, so || cannot skip one. Trimming the right end first leaves
    // fewer bytes for TrimLeft to move.
    const bool right = TrimRight(mode);
    const bool left = TrimLeft(mode);
    return left || right;
}

bool String::Assign(const char* s, u32 n) {
    if (!s || n == 0) {
        Clear();
        return true;
    }
    if (n == kAll)
        n = static_cast<u32>(std::strlen(s));
    if (n == 0) {
        Clear();
        return true;
    }
    // The source may live inside this string's own block.
    if (block_ && s >= block_ && s < block_ + StoredSize(block_)) {
        // Growing would free the source, and the ranges may overlap. Assigning three characters
        // from index 2 of "abcdef" gives "cde".
        std::memmove(Text(), s, n);
        SetLengthUnchecked(n);
        return true;
    }
    if (!Grow(n, false))
        return false;
    std::memcpy(Text(), s, n);
    SetLengthUnchecked(n);
    return true;
}

bool String::Append(const char* s, u32 n) {
    if (!s || n == 0 || *s == 0)
        return true;
    if (n == kAll)
        n = static_cast<u32>(std::strlen(s));
    // A text that cannot grow throws std::bad_alloc, caught where the command or file read
    // started: a file is never written with its end missing.
    const u32 length = Length();
    if (length == 0) {
        if (!Assign(s, n))
            throw std::bad_alloc();
        return true;
    }
    // Summed in 64 bits so that length + n cannot wrap below.
    if (static_cast<u64>(length) + n > 0x7FFFFFE0u)
        throw std::bad_alloc();
    if (block_ && s >= block_ && s < block_ + StoredSize(block_)) {
        // Grow could free the block s points into, so the piece is copied out first. The nested
        // call then sees an outside source and recurses no further.
        const String copy(s, n);
        return Append(copy.CStr(), n);
    }
    if (!Grow(length + n, true))
        throw std::bad_alloc();
    std::memcpy(Text() + length, s, n);
    SetLengthUnchecked(length + n);
    return true;
}

bool String::Insert(u32 pos, const char* s) {
    if (!s || *s == 0)
        return true;
    const u32 length = Length();
    if (pos >= length)
        return Append(s);
    const u32 n = static_cast<u32>(std::strlen(s));
    // The old block lives until the move at the end, so s may point into this string, and a failed
    // Reserve leaves the text unchanged.
    String result;
    if (!result.Reserve(length + n))
        return false;
    std::memcpy(result.Text(), Text(), pos);
    std::memcpy(result.Text() + pos, s, n);
    // Takes the terminator too; length_ is then set by hand because Reserve left it at 0.
    std::memcpy(result.Text() + pos + n, Text() + pos, length - pos + 1);
    result.length_ = length + n;
    *this = std::move(result);
    return true;
}

void String::SetCharAt(u32 i, char c) {
    if (block_ && i <= Length()) {
        // A zero cuts the text at i, so that the length never runs past a terminator written here.
        if (c == 0) {
            SetLengthUnchecked(i);
            return;
        }
        if (i < Length()) {
            Text()[i] = c;
            return;
        }
    }
    Assign(&c, 1);
}

void String::Delete(u32 pos, u32 count) {
    const u32 length = Length();
    if (pos >= length || count == 0)
        return;
    // The 64-bit sum lets a huge count mean "to the end" instead of wrapping. Otherwise the tail
    // moves down: deleting 2 at index 1 of "abcdef" moves "def" and its terminator, giving "adef".
    if (static_cast<u64>(pos) + count >= length) {
        SetLengthUnchecked(pos);
        return;
    }
    std::memmove(Text() + pos, Text() + pos + count, length - pos - count + 1);
    length_ = length - count;
}

int String::Find(const char* sub, u32 start) const {
    if (!sub || *sub == 0 || start >= Length())
        return -1;
    const char* hit = std::strstr(Text() + start, sub);
    // The index counts from the beginning of the text, not from start, so ReplaceAll can use it
    // directly.
    return hit ? static_cast<int>(hit - Text()) : -1;
}

int String::Compare(const char* s) const {
    // Null and empty count as equal and sort before any other text; this also keeps strcmp away
    // from a missing block.
    const bool thisEmpty = Length() == 0;
    const bool otherEmpty = !s || *s == 0;
    if (thisEmpty || otherEmpty)
        return thisEmpty == otherEmpty ? 0 : (thisEmpty ? -1 : 1);
    const int r = std::strcmp(Text(), s); // strcmp compares as unsigned char
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int String::CompareNoCase(const char* s) const {
    if (Length() == 0 || !s || *s == 0)
        return Compare(s);
    // Folds ASCII letters only, whatever the locale; bytes from 128 on compare as they are.
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
    const unsigned char* a = reinterpret_cast<const unsigned char*>(Text());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(s);
    for (;; ++a, ++b) {
        const int ca = lower(*a), cb = lower(*b);
        // Tested before the end check, so a shorter text loses through its zero: "ab" sorts before
        // "ABC".
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

u32 String::ReplaceChar(char from, char to) {
    u32 count = 0;
    const u32 length = Length();
    for (u32 i = 0; i < length; ++i) {
        if (Text()[i] != from)
            continue;
        ++count;
        Text()[i] = to;
        // Writing a zero ends the text at the first hit, so the count is then 1.
        if (to == 0) {
            length_ = i;
            break;
        }
    }
    return count;
}

u32 String::ReplaceAll(const char* find, const char* replacement) {
    if (!find || *find == 0)
        return 0;
    const u32 findLength = static_cast<u32>(std::strlen(find));
    const u32 replacementLength = replacement ? static_cast<u32>(std::strlen(replacement)) : 0;
    u32 count = 0;
    int at = Find(find, 0);
    if (at < 0)
        return 0;
    // Built in one pass into a fresh text, which gives the same result as delete-and-insert
    // with the search resumed behind each replacement, in linear time.
    String result;
    u32 from = 0;
    while (at >= 0) {
        result.Append(Text() + from, static_cast<u32>(at) - from);
        if (replacementLength)
            result.Append(replacement, replacementLength);
        // Searching on behind the match never rescans a replacement, so "a" to "aa" ends.
        // Replacing "aa" by "b" in "aaa" gives "ba" with a count of 1.
        from = static_cast<u32>(at) + findLength;
        ++count;
        at = Find(find, from);
    }
    result.Append(Text() + from);
    *this = std::move(result);
    return count;
}

// Formats into a 1024-byte work area on the stack; a longer piece gets a heap area of its size.
const char* String::FormatInto(bool append, const char* fmt, va_list args) {
    char area[1024];
    va_list copy;
    // The first vsnprintf uses up its argument list; the copy leaves args fresh for a second pass.
    va_copy(copy, args);
    const int n = std::vsnprintf(area, sizeof area, fmt, copy);
    va_end(copy);
    if (n < 0)
        return CStr();
    const char* piece = area;
    std::vector<char> large;
    // n leaves out the terminator, so a piece of exactly 1024 characters already needs the heap
    // area.
    if (static_cast<size_t>(n) >= sizeof area) {
        large.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(large.data(), large.size(), fmt, args);
        piece = large.data();
    }
    // The piece is finished before the string changes, so an argument may be this string's own
    // text.
    if (append)
        Append(piece, static_cast<u32>(n));
    else
        Assign(piece, static_cast<u32>(n));
    return CStr();
}

const char* String::Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FormatInto(false, fmt, args);
    va_end(args);
    return CStr();
}

const char* String::AppendFormat(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FormatInto(true, fmt, args);
    va_end(args);
    return CStr();
}

} // namespace velmar
