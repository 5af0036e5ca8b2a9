// Fuzz target: the exchange reader on arbitrary text must read what it can and stop cleanly.
#include "exchange/ExchangeReader.h"
#include "core/String.h"
#include "model/Document.h"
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
    velmar::Document document;
    const velmar::String text(reinterpret_cast<const char*>(data), static_cast<velmar::u32>(size));
    velmar::ReadExchangeDocument(document, text);
    return 0;
}
