// The strict reader of a node list (the coordinates page of the properties panel): "M", "L", "C"
// and "ClosePath" lines in either letter case, every other line an error.
#pragma once

#include <cstddef>
#include <string_view>

namespace velmar {

class PathObject;

// Appends the nodes of text to path; numbers are millimetres with inMillimetres, else points.
// True when every line was read. Otherwise false with errorPosition at the first character of the
// line that failed, or of its first number that is not a finite number from end to end ("5x",
// "1e999"); path then holds the nodes read before it.
bool ReadNodes(std::string_view text, PathObject& path, bool inMillimetres, std::size_t& errorPosition);

} // namespace velmar
