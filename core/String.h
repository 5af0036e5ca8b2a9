// The program's own 8-bit text: one heap block (a u32 block size, then the zero-terminated
// characters) or none, which is the empty text. Blocks are multiples of 8 bytes and are reused
// while they are large enough; long texts grow geometrically so that building a big file is linear.
#pragma once

#include "core/Types.h"

#include <cstdarg>
#include <cstddef>
#include <string_view>

namespace velmar {

class String {
public:
    static constexpr u32 kAll = 0xFFFFFFFFu;

    String() = default;
    String(const char* text) { Assign(text); } // NOLINT: texts convert implicitly
    String(const char* text, u32 n) { Assign(text, n); }
    explicit String(std::string_view text) { Assign(text.data(), static_cast<u32>(text.size())); }
    String(const String& other) { Assign(other.CStr(), other.Length()); }
    String(String&& other) noexcept : block_(other.block_), length_(other.length_) {
        other.block_ = nullptr;
        other.length_ = 0;
    }
    String& operator=(const String& other);
    String& operator=(String&& other) noexcept;
    ~String() { Clear(); }

    void Clear();
    u32 Length() const { return length_; }
    const char* CStr() const;
    std::string_view View() const { return {CStr(), Length()}; }
    bool IsEmpty() const { return Length() == 0; }
    // The character at i; 0 without a block or beyond the text (i == Length() gives the terminator).
    char CharAt(u32 i) const;
    // Makes room for n characters and leaves the text empty; n = 0 clears.
    bool Reserve(u32 n);
    // Writable characters, null without a block. After writing through Data(), call SyncLength().
    char* Data() { return block_ ? Text() : nullptr; }
    char* End() { return block_ ? Text() + Length() : nullptr; }
    // Takes the length from the terminator after the characters were written through Data().
    u32 SyncLength();
    // The size of the heap block in bytes, header included; 0 without a block.
    u32 BlockSize() const;

    // mode 0 trims blanks and tabs; any other mode every byte of code 32 or less.
    bool TrimLeft(int mode);
    bool TrimRight(int mode);
    bool Trim(int mode);

    // False when there is no memory for the text (the string is then empty).
    bool Assign(const char* s, u32 n = kAll);
    bool Assign(const String& s) { return Assign(s.CStr(), s.Length()); }
    // Throws std::bad_alloc when the text cannot grow, so no writer loses the end of its text.
    bool Append(const char* s, u32 n = kAll);
    bool Append(const String& s) { return Append(s.CStr(), s.Length()); }
    bool Append(char c) { return Append(&c, 1); }
    bool Insert(u32 pos, const char* s);
    // Stores c at i (c = 0 cuts the text there); without a block or beyond the text the whole
    // text becomes the single character c.
    void SetCharAt(u32 i, char c);
    void Delete(u32 pos, u32 count);
    int Find(const char* sub, u32 start = 0) const;
    int Compare(const char* s) const;
    // Ignores the case of A..Z when both texts are non-empty.
    int CompareNoCase(const char* s) const;
    // Replaces every `from` by `to`; a `to` of 0 cuts the text at the first `from`.
    u32 ReplaceChar(char from, char to);
    // Replaces every occurrence, searching on behind each inserted replacement.
    u32 ReplaceAll(const char* find, const char* replacement);
    // printf formatting; the result replaces (Format) or extends (AppendFormat) the text.
    const char* Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    const char* AppendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    bool operator==(const String& other) const { return View() == other.View(); }
    bool operator==(const char* other) const { return Compare(other) == 0; }

private:
    char* Text() const { return block_ + sizeof(u32); }
    void SetLengthUnchecked(u32 n) {
        Text()[n] = 0;
        length_ = n;
    }
    const char* FormatInto(bool append, const char* fmt, va_list args);
    // Makes sure the block holds n characters; keeps the text when `keep` is set.
    bool Grow(u32 n, bool keep);

    char* block_ = nullptr;
    u32 length_ = 0; // kept beside the block so that appending stays linear
};

} // namespace velmar
