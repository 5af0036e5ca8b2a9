// Fuzz target: any bytes read as a native file give a drawing whose text, written and read
// again, settles: from the second writing on, reading and writing give back the same text.
#include "fuzz/SilentUi.h"
#include "model/Document.h"
#include "nativeformat/NativeReader.h"
#include "nativeformat/NativeWriter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

velmar::String ReadAndWrite(std::string_view text) {
    auto doc = std::make_unique<velmar::Document>();
    velmar::String out;
    if (velmar::LoadNativeText(*doc, text))
        WriteNative(*doc, out);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmar::fuzzing::SilenceMessages();
    velmar::fuzzing::InstallFonts();
    velmar::String first = ReadAndWrite(std::string_view(reinterpret_cast<const char*>(data), size));
    if (first.IsEmpty())
        return 0;
    velmar::String second = ReadAndWrite(first.View());
    velmar::String third = ReadAndWrite(second.View());
    if (!(second == third))
        __builtin_trap();
    return 0;
}
