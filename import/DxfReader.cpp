// DXF drawings through dxflib.
#include "import/DxfReader.h"

namespace velmar {

bool ReadDxf(std::string_view, ImportTree&, std::string& error) {
    error = "DXF-Zeichnungen werden noch nicht gelesen.";
    return false;
}

} // namespace velmar
