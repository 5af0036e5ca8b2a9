// The installed printer and the missing default.
#include "platform/Printer.h"

namespace velmar::platform {

namespace {

// Routes printing to the printer last installed, or to a static one that does nothing while the
// pointer is null.
class MissingPrinter : public Printer {
public:
    std::string Description() override { return {}; }
    void Choose() override {}
    bool PrintPage(const std::string&,
                   const std::function<void(DeviceContext&, const PageGeometry&)>&) override {
        return false;
    }
};

Printer*& Installed() {
    static Printer* installed = nullptr;
    return installed;
}

} // namespace

Printer& CurrentPrinter() {
    static MissingPrinter missing;
    Printer* installed = Installed();
    // Chosen anew on each call: a reference kept from before does not follow a later SetPrinter.
    return installed ? *installed : missing;
}

void SetPrinter(Printer* printer) {
    Installed() = printer;
}

} // namespace velmar::platform
