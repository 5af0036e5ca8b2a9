#include "encoding/Encoding.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>

namespace velmar::platform {

namespace {

constexpr const char* kAnsi = "WINDOWS-1252";
constexpr const char* kUtf8 = "UTF-8";
constexpr const char* kUtf16 = "UTF-16LE";

// Keeps the conversion modules loaded for the whole run: the last iconv_close of a direction
// unloads its module again, and threads converting at the same time would then load and unload
// it under each other inside the dynamic loader.
class LoadedModules {
public:
    LoadedModules() {
        const char* pairs[][2] = {{kAnsi, kUtf16}, {kUtf16, kAnsi}, {kUtf8, kUtf16},
                                  {kUtf16, kUtf8}, {kAnsi, kUtf8},  {kUtf8, kAnsi}};
        for (size_t i = 0; i < held_.size(); ++i)
            held_[i] = iconv_open(pairs[i][1], pairs[i][0]);
    }
    ~LoadedModules() {
        for (iconv_t cd : held_)
            if (cd != reinterpret_cast<iconv_t>(-1))
                iconv_close(cd);
    }
    LoadedModules(const LoadedModules&) = delete;
    LoadedModules& operator=(const LoadedModules&) = delete;

private:
    std::array<iconv_t, 6> held_{};
};

void KeepModulesLoaded() {
    static const LoadedModules modules;
}

// Converts `size` bytes from one encoding to another; a byte sequence that cannot be converted is
// replaced by `replacement` (already in the target encoding) and skipped by `skip` input bytes.
std::string Convert(const char* from, const char* to, const char* input, size_t size,
                    std::string_view replacement, size_t skip) {
    std::string out;
    KeepModulesLoaded();
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return out;
    out.resize(size * 4 + 16);
    char* in = const_cast<char*>(input);
    size_t inLeft = size;
    char* dst = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            const size_t used = static_cast<size_t>(dst - out.data());
            out.resize(out.size() * 2);
            dst = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        // EILSEQ or EINVAL: replace the offending unit and go on.
        const size_t step = std::min(skip, inLeft);
        in += step;
        inLeft -= step;
        const size_t used = static_cast<size_t>(dst - out.data());
        if (outLeft < replacement.size() + 8) {
            out.resize(out.size() * 2 + replacement.size());
            dst = out.data() + used;
            outLeft = out.size() - used;
        }
        for (char c : replacement)
            *dst++ = c;
        outLeft -= replacement.size();
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(static_cast<size_t>(dst - out.data()));
    iconv_close(cd);
    return out;
}

std::u16string ToU16(const std::string& bytes) {
    std::u16string text(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return text;
}

std::string FromU16(std::u16string_view text) {
    std::string bytes(text.size() * 2, '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    return bytes;
}

constexpr std::string_view kReplacementUtf16{"\xFD\xFF", 2};

} // namespace

std::u16string AnsiToUtf16(std::string_view ansi) {
    return ToU16(Convert(kAnsi, kUtf16, ansi.data(), ansi.size(), kReplacementUtf16, 1));
}

std::string Utf16ToAnsi(std::u16string_view text) {
    const std::string bytes = FromU16(text);
    return Convert(kUtf16, kAnsi, bytes.data(), bytes.size(), "?", 2);
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    return ToU16(Convert(kUtf8, kUtf16, utf8.data(), utf8.size(), kReplacementUtf16, 1));
}

std::string Utf16ToUtf8(std::u16string_view text) {
    const std::string bytes = FromU16(text);
    return Convert(kUtf16, kUtf8, bytes.data(), bytes.size(), "\xEF\xBF\xBD", 2);
}

std::string AnsiToUtf8(std::string_view ansi) {
    return Convert(kAnsi, kUtf8, ansi.data(), ansi.size(), "\xEF\xBF\xBD", 1);
}

std::string Utf8ToAnsi(std::string_view utf8) {
    return Convert(kUtf8, kAnsi, utf8.data(), utf8.size(), "?", 1);
}

} // namespace velmar::platform
