// Length limits of the generator dialogs.
#include "generators/GeneratorLimits.h"

#include <algorithm>

#include "generators/LengthEntry.h"

namespace velmar {

double ClampGeneratorLength(double millimetres) {
    if (!(millimetres >= kSmallestGeneratorLength))
        return kSmallestGeneratorLength;
    return std::min(millimetres, kLargestGeneratorLength);
}

bool IsGeneratorLengthValid(double millimetres) {
    return millimetres >= kSmallestGeneratorLength && millimetres <= kLargestGeneratorLength;
}

bool IsGeneratorLengthTextValid(const char* text) {
    // ParseLength reads a comma as the decimal point already.
    return IsGeneratorLengthValid(ParseLength(text));
}

} // namespace velmar
