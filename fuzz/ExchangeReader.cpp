// Fuzz target: any text read as an exchange file gives a drawing that can be written as SVG and
// as an exchange text, and that text reads again.
#include "exchange/ExchangeReader.h"
#include "core/String.h"
#include "exchange/ExchangeWriter.h"
#include "fuzz/SilentUi.h"
#include "model/Document.h"
#include "output/SvgExport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmar::fuzzing::SilenceMessages();
    velmar::fuzzing::InstallFonts();
    velmar::Document document;
    const velmar::String text(reinterpret_cast<const char*>(data), static_cast<velmar::u32>(size));
    if (!velmar::ReadExchangeDocument(document, text))
        return 0;
    velmar::String svg;
    velmar::BuildSvg(document, svg);
    const velmar::String written = velmar::WriteExchangeDocument(document);
    velmar::Document again;
    velmar::ReadExchangeDocument(again, written);
    return 0;
}
