// Reading an SVG picture into an import tree.
#pragma once

#include <string>
#include <string_view>

namespace velmar {

class ImportTree;

// Reads the bytes of an SVG file into tree, y axis up, in points. False, with the German reason in
// error, when they are not an SVG picture that can be read; what could not be kept is counted in
// the tree's report. Throws only std::bad_alloc.
bool ReadSvg(std::string_view bytes, ImportTree& tree, std::string& error);

} // namespace velmar
