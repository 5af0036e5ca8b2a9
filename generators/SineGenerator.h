// The sine wave generator: whole quarter periods from a fixed Bézier table, optionally with its
// axes and tick marks at every 90° position, as one unfilled path about the origin.
#pragma once

#include "core/Point.h"

namespace velmar {

class Document;
class PathObject;

// One row per quarter period: P0, C1, C2, P3, with x the phase in radians and y the sine value.
struct SineQuarterRow {
    Point p0, c1, c2, p3;
};
extern const SineQuarterRow SineQuarterTable[4];

// The remembered settings of the sine dialog for the program run.
struct SineSettings {
    double amplitude = 20.0; // millimetres
    double start = 0.0;      // degrees
    double end = 360.0;
    bool ticks = false; // "90-Grad-Positionen"
    bool axes = true;   // "Achsen"

    void Reset() { *this = SineSettings(); }
};
SineSettings& RememberedSineSettings();

// Appends quarter q (1..4) of the period that starts at periodStart (radians), each table point
// (x, y) mapped to ((x + periodStart)·xScale, y·yScale); a move-to first unless continuing.
void SineQuarter(PathObject& path, int quarter, bool continuing, double periodStart, double xScale,
                 double yScale);

// Appends every quarter of the periods −720°, −360°, 0°, 360° that overlaps startDeg..endDeg, so the
// range is widened outwards to multiples of 90°.
void SineCurve(PathObject& path, double xScale, double yScale, double startDeg, double endDeg);

// The dialog's opening rule: amplitude into 1..1000 mm, angles into −720..720 and in order.
SineSettings NormaliseSineSettings(SineSettings settings);

// The path of the settings (already normalised), or null when it would have no node.
PathObject* BuildSine(const SineSettings& settings);

// "OK": normalises the entered values, remembers them and adds the path to the document as the
// only selected object. False when nothing was added.
bool GenerateSine(Document& document, const SineSettings& entered);

} // namespace velmar
