// The bounds an importer keeps to, whatever the file says.
#pragma once

#include <cstdint>

namespace velmar {

struct ImportLimits {
    std::uint64_t largestFile = std::uint64_t{1} << 30; // bytes
    std::uint64_t mostElements = 10'000'000;            // objects made, references expanded
    int deepestNesting = 256;                           // levels of elements and references
    double largestCoordinate = 1e9;                     // points, after scaling
};

} // namespace velmar
