// Fuzz target: the strict node-list reader on any bytes, in points and in millimetres.
#include "fuzz/SilentUi.h"
#include "model/PathObject.h"
#include "nativeformat/NativeNodeReader.h"
#include "nativeformat/NativeNodes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmar::fuzzing::SilenceMessages();
    velmar::fuzzing::InstallFonts();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (bool millimetres : {false, true}) {
        velmar::PathObject path;
        std::size_t position = 0;
        // A failed read reports where it stopped; that may be the end of the text, position ==
        // size, but no further.
        if (!velmar::ReadNodes(text, path, millimetres, position) && position > size)
            __builtin_trap();
        velmar::String lines;
        // The path is written after a failed read as well, so WriteNodes also has to cope with no
        // nodes or only some of them.
        velmar::WriteNodes(lines, path.Points().Data(), path.Types().Data(), path.CountNodes(), millimetres);
    }
    return 0;
}
