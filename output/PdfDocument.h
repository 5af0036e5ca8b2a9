// The drawing as a PDF document: one page of the drawing's size (or a paper size), strokes at
// their true widths, texts as text in their font, hidden layers and hotspot frames left out.
#pragma once

#include "core/Matrix.h"
#include "core/Rect.h"
#include "core/String.h"

#include <string>

namespace velmar {

class Document;

// The page: the drawing's bounds with a margin, or a paper size the drawing is centred on.
enum class PdfPage { Drawing, A4, A3, Letter };

// The page a word of the command line names ("drawing", "a4", "a3", "letter"); false for others.
bool PdfPageOfWord(const std::string& word, PdfPage& page);

// The margin around the drawing on every page, in points.
inline constexpr double kPdfMargin = 10.0;

// Where the drawing goes: the page in points, and the matrix from document points to the units
// of the page's device context (1/20 point, y downwards from the top-left corner), with the scale
// of those units (below 1/20 point a unit when the drawing is shrunk to fit a paper size).
struct PdfLayout {
    double width = 0;
    double height = 0;
    double pointsPerUnit = 1.0 / 20;
    Matrix matrix;
};

// The bounds of the visible layers with pen widths; false when they have no extent.
bool VisibleBounds(Document& document, Rect& bounds);
// The layout of the drawing with bounds b on the page. A paper size is turned to landscape for a
// drawing wider than high; a drawing larger than the paper (within its margins) is shrunk to fit,
// and so is a drawing whose own page would exceed the largest page PDF viewers open.
PdfLayout LayOutPdfPage(const Rect& b, PdfPage page);
// The document title: the file name without folder and extension; "Neue Graphic" without one.
std::string PdfTitle(const Document& document);
// The PDF file of the drawing in pdf; false after a message (empty drawing, no PDF surface);
// std::bad_alloc when memory runs out, which the programs report as for every command.
bool BuildPdf(Document& document, PdfPage page, std::string& pdf);
// Writes the PDF file to exactly this path; false after a message, an existing file then kept.
bool WritePdfFile(Document& document, PdfPage page, const char* path);
// The name the save dialog proposes: the drawing's name with the extension pdf.
String PdfExportName(const Document& document);

} // namespace velmar
