// The summary `velmar-cli info` prints: layers, object counts by kind and the bounds.
#pragma once

#include <string>

namespace velmar {
class Document;
}

namespace velmar::cli {

std::string DescribeDrawing(Document& doc);
// The same as JSON for scripts: the layers with name, visibility and lock, each with its objects (kind,
// name, id, bounds, node count, style; groups with their children) and the drawing's bounds.
// Names and texts are UTF-8.
std::string DescribeDrawingJson(Document& doc);

} // namespace velmar::cli
