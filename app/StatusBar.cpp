// Writing the status bar fields and the window title.
#include "app/StatusBar.h"

#include "app/Application.h"
#include "core/RoundTo.h"
#include "core/Units.h"
#include "model/Document.h"
#include "platform/DialogControls.h"
#include "platform/MainWindow.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace velmar {

namespace {

// Turns coordinates, messages and the document's name into text for the main window. The field
// writers all end in SetField, which does nothing while no main window is set and turns null into
// an empty text. The coordinate functions format into a buffer of the caller, so the text lives
// only as long as that buffer.
void SetField(int id, const char* text) {
    if (platform::MainWindow* window = GetMainWindow())
        window->StatusBar().SetText(id, text ? text : "");
}

// Formats both numbers with a point and then swaps it for a comma, so format itself must contain
// no other full stop. With "pt: %.2f  %.2f", 12.5 and 3 give "pt: 12,50  3,00". The result points
// into out.
const char* FormatPair(const char* format, double x, double y, char (&out)[64]) {
    std::snprintf(out, sizeof out, format, RoundTo(x, 2), RoundTo(y, 2));
    for (char& c : out)
        if (c == '.')
            c = ',';
    return out;
}

} // namespace

const char* FormatPointCoordinates(double x, double y, char (&out)[64]) {
    return FormatPair("pt: %.2f  %.2f", x, y, out);
}

const char* FormatMmCoordinates(double x, double y, char (&out)[64]) {
    return FormatPair("mm: %.2f  %.2f", x / PointsPerMillimetre, y / PointsPerMillimetre, out);
}

void ShowPointCoordinates(double x, double y) {
    char text[64];
    SetField(kStatusPointField, FormatPointCoordinates(x, y, text));
}

void ShowMmCoordinates(double x, double y) {
    char text[64];
    SetField(kStatusMmField, FormatMmCoordinates(x, y, text));
}

void ShowStatus(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures the text. It uses up the copy, because an argument list that
    // has been read cannot be read again and args is needed for the second pass.
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // One more char than the length holds the terminator. An empty text or a formatting error (n
    // of 0 or less) leaves a single null char, which clears the field.
    std::vector<char> text(n > 0 ? static_cast<std::size_t>(n) + 1 : 1, '\0');
    if (n > 0)
        std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    SetField(kStatusMessageField, text.data());
}

void SetStatusText(const char* text) {
    SetField(kStatusMessageField, text);
}

void SetStatusField(int id, const char* text) {
    SetField(id, text);
}

void UpdateTitle(const char* fileName) {
    platform::MainWindow* window = GetMainWindow();
    if (!window)
        return;
    std::string title = fileName && *fileName ? std::string(fileName) + " - Velmar" : "Velmar";
    // The mark goes after the whole title, so an unnamed drawing with changes shows it too.
    if (TheDocument().GetHistory().IsChanged())
        title += " *";
    window->SetTitle(title);
}

} // namespace velmar
