// The drawing printed into a PDF file held in memory, one page as the print command lays it out.
#pragma once

#include <string>

namespace velmar {
class Document;
}

namespace velmar::platform {

// Prints the document onto one A4 page at 1200 dots per inch into pdf; false when no page could
// be made.
bool RenderDrawingPdf(Document& document, std::string& pdf);

} // namespace velmar::platform
