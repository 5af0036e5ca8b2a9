/*
 * Keeps zero-terminated UTF-16 text in one owned heap array and converts it to and from 8-bit
 * text. Non-empty text of every source goes through AssignView, which gets its room from Reserve
 * and then copies; the outgoing conversions read it back through View. No length is stored, so
 * readers depend on the terminator. When memory runs out the text is left empty.
 */
#include "core/WideString.h"

#include "encoding/Encoding.h"

#include <cstring>
#include <new>
#include <string>

namespace velmar {

namespace {
constexpr char16_t kEmptyWide[1] = {0};
}

WideString& WideString::operator=(const WideString& other) {
    if (this != &other) {
        const std::u16string copy(other.View());
        AssignView(copy);
    }
    return *this;
}

void WideString::Clear() {
    delete[] data_;
    data_ = nullptr;
    capacity_ = 0;
}

bool WideString::Reserve(u32 n) {
    if (n <= capacity_)
        return true;
    Clear();
    data_ = new (std::nothrow) char16_t[n];
    if (!data_)
        return false;
    capacity_ = n;
    data_[0] = 0;
    return true;
}

void WideString::Assign(const char16_t* text) {
    if (!text || *text == 0) {
        Clear();
        return;
    }
    AssignView(std::u16string_view(text));
}

void WideString::AssignView(std::u16string_view text) {
    if (text.empty()) {
        Clear();
        return;
    }
    // One more than the text for the terminator: "abc" asks for 4. A larger array from before is
    // reused.
    if (!Reserve(static_cast<u32>(text.size()) + 1))
        return;
    std::memcpy(data_, text.data(), text.size() * sizeof(char16_t));
    data_[text.size()] = 0;
}

u32 WideString::Length() const {
    if (!data_)
        return 0;
    u32 n = 0;
    // Stops at the first zero, so characters copied from behind an embedded zero are not counted.
    while (n < capacity_ && data_[n])
        ++n;
    return n;
}

const char16_t* WideString::CStr() const {
    return data_ ? data_ : kEmptyWide;
}

void WideString::FromAnsi(const char* s) {
    if (!s || *s == 0) {
        Clear();
        return;
    }
    AssignView(platform::AnsiToUtf16(s));
}

void WideString::FromUtf8(const char* s) {
    if (!s || *s == 0) {
        Clear();
        return;
    }
    AssignView(platform::Utf8ToUtf16(s));
}

// The pointer returned belongs to out and follows its lifetime.
const char* WideString::ToUtf8(String& out) const {
    out.Clear();
    const std::string utf8 = platform::Utf16ToUtf8(View());
    out.Assign(utf8.data(), static_cast<u32>(utf8.size()));
    return out.CStr();
}

const char* WideString::ToAnsi(String& out) const {
    out.Clear();
    const std::string ansi = platform::Utf16ToAnsi(View());
    out.Assign(ansi.data(), static_cast<u32>(ansi.size()));
    return out.CStr();
}

} // namespace velmar
