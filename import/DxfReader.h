// Reading a DXF drawing into an import tree.
#pragma once

#include <string>
#include <string_view>

namespace velmar {

class ImportTree;

// Reads the bytes of a DXF file (ASCII) into tree, in points, y up. False, with the German reason
// in error, when they are not a DXF drawing that can be read; what could not be kept is counted in
// the tree's report. Throws only std::bad_alloc.
bool ReadDxf(std::string_view bytes, ImportTree& tree, std::string& error);

} // namespace velmar
