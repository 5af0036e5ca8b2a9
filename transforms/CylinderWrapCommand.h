// What the cylinder wrap dialog does when it opens and on "OK".
#pragma once

namespace velmar {

class Document;
struct IsoSpaceDialogValues;

// The opening rule: the remembered angle folded into −90°..90° (and kept so); the result is that
// angle in degrees, as the field shows it.
double OpenCylinderDegrees(IsoSpaceDialogValues& values);

// While the user types: the text that replaces the angle field's text, "-360" or "360" for a
// value beyond the limits, or null when the text may stay.
const char* CylinderDegreesReplacement(double degrees);

// "OK": the angle (degrees, clamped into −360..360 as the field does) is remembered in radians;
// foreshorten is used but not remembered. Several selected objects are grouped for the map and
// ungrouped again (which moves them to the top of their layer), so they wrap as one figure about
// one centre. Returns whether anything was selected.
bool ApplyCylinderWrap(Document& document, IsoSpaceDialogValues& values, double degrees, bool foreshorten);

} // namespace velmar
