// The installed clipboard and the empty default.
#include "platform/Clipboard.h"

namespace velmar::platform {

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
