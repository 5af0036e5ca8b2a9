// The spiral generator: an Archimedean or logarithmic spiral about the origin, turning
// counter-clockwise from angle 0 outwards, one fitted Bézier per quarter turn, as one unfilled path.
#pragma once

#include "core/Point.h"
#include "core/String.h"

namespace velmar {

class Document;
class PathObject;

enum SpiralMode { SpiralArchimedean = 0, SpiralLogarithmic = 1 };

// The remembered settings of the spiral dialog for the program run.
struct SpiralSettings {
    double maxRadius = 50.0; // millimetres
    double growth = 10.0;    // millimetres per turn (Archimedean) or factor per turn (logarithmic)
    int mode = SpiralArchimedean;

    void Reset() { *this = SpiralSettings(); }
};
SpiralSettings& RememberedSpiralSettings();

// The point at angle degrees whose radius grows by growthPoints points per turn.
Point ArchimedeanPoint(double degrees, double growthPoints);
// The point at angle degrees whose radius is |factor| to the power degrees / 360 (1 point at 0°).
Point LogarithmicPoint(double degrees, double factor);

// The dialog's rule when it shows the fields: radius and growth into 1..1000.
SpiralSettings NormaliseSpiralSettings(SpiralSettings settings);
// The growth field's text: "%g mm" for the Archimedean mode, "%g" for the logarithmic one, with a
// decimal comma.
String SpiralGrowthText(const SpiralSettings& settings);

// The rule of "OK": NormaliseSpiralSettings, and a logarithmic factor of at least 1.01.
SpiralSettings PrepareSpiralSettings(const SpiralSettings& entered);

// The path of the prepared settings (prepared again here, so the quarter turns always end). The
// first quarter turn is always drawn, every further one only while its end stays within the radius.
PathObject* BuildSpiral(const SpiralSettings& settings);

// "OK": prepares the entered values, remembers them and adds the path to the document as the only
// selected object.
bool GenerateSpiral(Document& document, const SpiralSettings& entered);

} // namespace velmar
