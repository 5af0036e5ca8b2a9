// The runs of an SVG text element: each x or y given on a tspan, and each textPath, starts one.
#pragma once

#include "core/Matrix.h"
#include "import/SvgStyle.h"

#include <libxml/tree.h>

#include <functional>
#include <string>
#include <vector>

namespace velmar {
class ImportTree;
}

namespace velmar::svg {

class SvgDocument;

struct TextRun {
    double x = 0; // where the run starts, in the user space of ctm
    double y = 0;
    Matrix ctm;
    InheritedStyle style; // of the run's first characters
    std::string text;     // white space treated as SVG does
};

using StyleOf = std::function<InheritedStyle(const xmlNode* element, const InheritedStyle& parent)>;

void CollectTextRuns(const xmlNode* text, const InheritedStyle& style, const Matrix& ctm,
                     std::vector<TextRun>& runs, int depth, const StyleOf& styleOf, const SvgDocument& file,
                     ImportTree& tree);

} // namespace velmar::svg
