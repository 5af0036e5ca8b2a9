// The summary `velmar-cli info` prints: layers, object counts by kind and the bounds.
#pragma once

#include <string>

namespace velmar {
class Document;
}

namespace velmar::cli {

std::string DescribeDrawing(Document& doc);

} // namespace velmar::cli
