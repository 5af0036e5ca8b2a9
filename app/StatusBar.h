// The status bar fields (pointer position in points and millimetres, message) and the title.
#pragma once

namespace velmar {

constexpr int kStatusPointField = 1009;
constexpr int kStatusMmField = 1010;
constexpr int kStatusMessageField = 1011;
constexpr int kStatusPlaneField = 1012; // the face plane
constexpr int kStatusSnapField = 1013;  // what the pointer snapped to

// Document coordinates in points, shown with two decimals and decimal commas.
void ShowPointCoordinates(double x, double y);
void ShowMmCoordinates(double x, double y);
// printf-formatted text into the message field.
void ShowStatus(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The text into the message field; null clears it.
void SetStatusText(const char* text);
// The text into the field id; null clears it.
void SetStatusField(int id, const char* text);
// "<file name> - Velmar", or "Velmar" for an unnamed drawing.
void UpdateTitle(const char* fileName);

// The texts of the two coordinate fields (shared with the tests).
const char* FormatPointCoordinates(double x, double y, char (&out)[64]);
const char* FormatMmCoordinates(double x, double y, char (&out)[64]);

} // namespace velmar
