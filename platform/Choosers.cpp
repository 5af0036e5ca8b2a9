// The installed colour and font choosers and the cancelling default.
#include "platform/Choosers.h"

namespace velmar::platform {

namespace {

class CancellingChoosers : public Choosers {
public:
    bool ChooseColour(u32&, CustomColours&) override { return false; }
    bool ChooseFont(FontChoice&) override { return false; }
};

Choosers*& Installed() {
    static Choosers* installed = nullptr;
    return installed;
}

} // namespace

Choosers& CurrentChoosers() {
    static CancellingChoosers cancelling;
    Choosers* installed = Installed();
    return installed ? *installed : cancelling;
}

void SetChoosers(Choosers* choosers) {
    Installed() = choosers;
}

} // namespace velmar::platform
