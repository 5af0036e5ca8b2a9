// The circle and arc generator: a full circle of four Bézier quarters, or an arc drawn
// counter-clockwise from a start to an end angle, optionally with spokes and a centre cross.
// Angles are degrees counter-clockwise from the positive x axis, y up.
#pragma once

namespace velmar {

class Document;
class PathObject;

// Control-point distance of a cubic quarter circle of radius 1.
inline constexpr double CircleKappa = 0.55228474983079;

// The remembered settings of the circle dialog for the program run.
struct CircleSettings {
    double radius = 10.0; // millimetres
    double start = 0.0;   // degrees, 0 ≤ start < 360 once normalised
    double end = 0.0;
    bool spokes = false; // "Speichen"
    bool centre = false; // "Mittelpunkt"

    void Reset() { *this = CircleSettings(); }
};
CircleSettings& RememberedCircleSettings();

// Adds or takes away whole turns until 0 ≤ a < 360 (a value that is no number becomes 0).
double NormaliseAngle(double degrees);

// Appends one cubic Bézier for the counter-clockwise arc of radius r about the origin from a0 to a1
// (degrees, a1 − a0 below 90); the path's current point must already be the arc's start. The
// control factor is found by bisection so that the curve's midpoint lies on the circle.
void ArcSegment(PathObject& path, double r, double a0, double a1);

// The rule of opening and of "OK": radius into 1..1000 mm, both angles normalised.
CircleSettings NormaliseCircleSettings(CircleSettings settings);

// The path of the settings (normalised here); never empty.
PathObject* BuildCircle(const CircleSettings& settings);

// "OK": normalises the entered values, remembers them and adds the path to the document as the
// only selected object.
bool GenerateCircle(Document& document, const CircleSettings& entered);

} // namespace velmar
