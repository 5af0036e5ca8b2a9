// `velmar-cli apply` operation that shows the geometry of the selection on standard output, so a
// script can read the exact coordinates an operation produced (files keep four decimals).
#include "cli/ApplyOperation.h"

#include "model/Document.h"
#include "model/Group.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "text/TextObject.h"

#include <cstdio>

namespace velmar::cli {

namespace {

// One line for the object, then for a path one line per node: index, node-type byte, x, y.
void PrintObject(GraphicObject& object, int depth) {
    String description;
    std::printf("%*s%s\n", 2 * depth, "", object.Describe(description));
    Visit(
        object,
        [&](const PathObject& path) {
            for (u32 i = 0; i < path.Points().Count(); ++i) {
                const Point p = path.Points()[i];
                std::printf("%*s%u %u %.6f %.6f\n", 2 * depth + 2, "", i, path.Types().At(i), p.x, p.y);
            }
        },
        [](const TextObject&) {}, [](const Hotspot&) {},
        [&](const Group& group) {
            for (u32 i = 0; i < group.ChildCount(); ++i)
                PrintObject(*group.ChildAt(i), depth + 1);
        });
}

bool PrintSelection(Document& document, std::span<const std::string>, std::string&) {
    for (GraphicObject* object : document.Selection)
        PrintObject(*object, 0);
    std::fflush(stdout);
    return true;
}

const RegisterApplyOperations registration{{"print", 0, 0, PrintSelection, kOnSelection}};

} // namespace

} // namespace velmar::cli
