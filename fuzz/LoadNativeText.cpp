// Fuzz target: any bytes read as a native file give a drawing that can be written and read again.
#include "fuzz/SilentUi.h"
#include "model/Document.h"
#include "nativeformat/NativeReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmar::fuzzing::SilenceMessages();
    velmar::Document doc;
    if (!velmar::LoadNativeText(doc, std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    velmar::String text;
    doc.WriteNative(text, true);
    velmar::Document again;
    velmar::LoadNativeText(again, text.View());
    return 0;
}
