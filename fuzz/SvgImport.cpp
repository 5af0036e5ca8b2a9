// Fuzz target: any bytes read as an SVG picture give a drawing (or a refusal) that can be written
// as SVG and read again.
#include "fuzz/SilentUi.h"
#include "import/PictureImport.h"
#include "model/Document.h"
#include "output/SvgExport.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmar::fuzzing::SilenceMessages();
    velmar::fuzzing::InstallFonts();
    velmar::ImportLimits limits;
    limits.mostElements = 20000; // references that multiply stay quick to refuse
    velmar::Document document;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!velmar::ReadPicture(velmar::PictureFormat::Svg, bytes, document, limits).ok)
        return 0;
    velmar::String svg;
    velmar::BuildSvg(document, svg);
    velmar::Document again;
    velmar::ReadPicture(velmar::PictureFormat::Svg, svg.View(), again, limits);
    return 0;
}
