// UTF-16 text for the calls that need wide characters (glyph lookup, the 8-bit/UTF-8 conversions).
// Growing releases the old array first, so Reserve does not keep the content.
#pragma once

#include "core/String.h"
#include "core/Types.h"

#include <string_view>

namespace velmar {

class WideString {
public:
    WideString() = default;
    WideString(const WideString& other) { Assign(other.CStr()); }
    WideString& operator=(const WideString& other);
    ~WideString() { Clear(); }

    void Clear();
    // Makes the capacity reach n characters (content not kept); returns whether it does.
    bool Reserve(u32 n);
    // Copies the text and its terminator; null or empty clears.
    void Assign(const char16_t* text);
    u32 Length() const;
    const char16_t* CStr() const;
    std::u16string_view View() const { return {CStr(), Length()}; }
    char16_t CharAt(u32 i) const { return i < Length() ? data_[i] : 0; }

    // From the 8-bit code page; null or empty clears.
    void FromAnsi(const char* s);
    void FromUtf8(const char* s);
    const char* ToUtf8(String& out) const;
    const char* ToAnsi(String& out) const;

private:
    void AssignView(std::u16string_view text);

    char16_t* data_ = nullptr;
    u32 capacity_ = 0;
};

} // namespace velmar
