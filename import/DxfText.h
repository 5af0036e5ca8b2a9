// The texts of DXF drawings: their plain characters and their placement as Velmar texts.
#pragma once

#include "core/Matrix.h"
#include "core/Point.h"

#include <string>
#include <vector>

namespace velmar {

class TextObject;

struct DxfText {
    std::vector<std::string> lines; // UTF-8, formatting removed
    Point at;                       // the alignment point, drawing units
    double height = 1;              // of capital letters, drawing units
    double radians = 0;             // of the baseline, counter-clockwise
    int horizontal = 0;             // 0 left, 1 centre, 2 right of the alignment point
    int vertical = 0;               // 0 baseline, 1 bottom, 2 middle, 3 top
    double lineSpacing = 1;         // factor of the usual distance of 5/3 of the height
    std::string font = "Arial";
};

// A TEXT's characters with the %% codes (degree, plus-minus, diameter) replaced.
std::string PlainTextOfText(const std::string& text);
// An MTEXT's lines without its formatting codes.
std::vector<std::string> PlainLinesOfMText(const std::string& text);
// Places line of text through m (drawing units to points) into object: font, size, position and
// direction; centred and right-aligned lines are moved by their measured advance.
void PlaceDxfText(TextObject& object, const DxfText& text, std::size_t line, const Matrix& m);

} // namespace velmar
