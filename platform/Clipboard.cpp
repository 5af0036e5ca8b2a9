// The installed clipboard, the empty default and narrowing through GetText.
#include "platform/Clipboard.h"

namespace velmar::platform {

void NarrowUnits(const char16_t* units, std::size_t count, std::string& out) {
    out.resize(count);
    // Plain pointers: stores through a char pointer could alias the string objects themselves,
    // which would reload them for every unit of a text of many megabytes.
    char* to = out.data();
    for (std::size_t i = 0; i < count; ++i)
        to[i] = static_cast<char>(units[i] & 0xFF);
}

bool Clipboard::GetNarrowTextStartingWith(std::u16string_view prefix, std::string& out) const {
    out.clear();
    std::u16string units;
    if (!GetText(units) || !std::u16string_view(units).starts_with(prefix))
        return false;
    NarrowUnits(units.data(), units.size(), out);
    return true;
}

namespace {

class EmptyClipboard : public Clipboard {
public:
    bool HasText() const override { return false; }
    bool GetText(std::u16string& out) const override { return out.clear(), false; }
    void SetText(const std::string&) override {}
};

Clipboard*& Installed() {
    static Clipboard* installed = nullptr;
    return installed;
}

} // namespace

Clipboard& CurrentClipboard() {
    static EmptyClipboard empty;
    Clipboard* installed = Installed();
    return installed ? *installed : empty;
}

void SetClipboard(Clipboard* clipboard) {
    Installed() = clipboard;
}

} // namespace velmar::platform
