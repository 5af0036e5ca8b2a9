// Fuzz target: UnpackContainer on arbitrary bytes must fail cleanly or give back a text.
#include "exchange/CompressedContainer.h"
#include "fuzz/SilentUi.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmar::fuzzing::SilenceMessages();
    velmar::fuzzing::InstallFonts();
    velmar::cBytes buffer;
    if (size > 0)
        buffer.Append(data, static_cast<velmar::u32>(size));
    velmar::UnpackContainer(buffer);
    return 0;
}
