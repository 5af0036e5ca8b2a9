// The polygon generator: a regular polygon about the origin whose corners run clockwise, built as
// its outline, spokes from the centre and closed pie slices, all in one path.
#pragma once

namespace velmar {

class Document;
class PathObject;

enum PolygonStart {
    PolygonStartTop = 0,
    PolygonStartRight = 1,
    PolygonStartBottom = 2,
    PolygonStartLeft = 3
};

inline constexpr int kFewestPolygonCorners = 3;
inline constexpr int kMostPolygonCorners = 99;

// The remembered settings of the polygon dialog for the program run.
struct PolygonSettings {
    int corners = 5;
    double radius = 10.0;   // millimetres, of the circumscribed circle
    bool pieSlices = false; // "Tortenstücke"
    bool spokes = false;    // "Speichen"
    bool frame = true;      // "Rahmen"
    int start = PolygonStartTop;

    void Reset() { *this = PolygonSettings(); }
};
PolygonSettings& RememberedPolygonSettings();

// The dialog's opening rule: corners into 3..99, radius into 1..1000 mm, start into 0..3.
PolygonSettings NormalisePolygonSettings(PolygonSettings settings);

// OK is enabled exactly when the corner text (its leading digits) lies in 3..99 and the radius
// (ParseLength) in 1..1000 mm.
bool IsPolygonCornerTextValid(const char* text);
bool ArePolygonSettingsValid(const PolygonSettings& settings);

// The path of the settings, or null when no figure is chosen or the settings are out of range.
PathObject* BuildPolygon(const PolygonSettings& settings);

// "OK" with valid settings: remembers them and adds the path (if any) to the document as the only
// selected object. False when nothing was added.
bool GeneratePolygon(Document& document, const PolygonSettings& entered);

} // namespace velmar
