// Fuzz target: UnpackContainer on arbitrary bytes must fail cleanly or give back a text.
#include "exchange/CompressedContainer.h"
#include "platform/Ui.h"

#include <cstddef>
#include <cstdint>

namespace {

class SilentUi : public velmar::platform::Ui {
public:
    int Message(const std::string&, velmar::u32) override { return velmar::platform::kIdOk; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SilentUi ui;
    static velmar::platform::ScopedUi scoped(ui);
    velmar::cBytes buffer;
    if (size > 0)
        buffer.Append(data, static_cast<velmar::u32>(size));
    velmar::UnpackContainer(buffer);
    return 0;
}
