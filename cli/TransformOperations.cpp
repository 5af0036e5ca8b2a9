// velmar-cli apply operations of the transform maps, the isometric space maps and the shape
// generators. Each value passes the clamps of the dialog field it stands for; a value that the
// dialog would not accept (its OK button disabled) is refused.
#include <cmath>
#include <string>

#include "cli/ApplyOperation.h"
#include "cli/CliUi.h"
#include "generators/CircleGenerator.h"
#include "generators/GeneratorLimits.h"
#include "generators/LengthEntry.h"
#include "generators/PolygonGenerator.h"
#include "generators/SineGenerator.h"
#include "generators/SpiralGenerator.h"
#include "transforms/CylinderWrapCommand.h"
#include "transforms/IsoSpaceDialogValues.h"
#include "transforms/MoveMap.h"
#include "transforms/PlaneRotationCommand.h"
#include "transforms/RotateMap.h"
#include "transforms/ShearMap.h"
#include "transforms/StretchMap.h"
#include "transforms/TransformDialogValues.h"

namespace velmar::cli {

namespace {

using Args = std::span<const std::string>;

// Cuts spaces and tabs from both ends. Once a first other character is known, the search from the
// end must also find one, so the length needs no second check. For " % " both searches give 1, and
// the length 1 - 1 + 1 keeps just "%".
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A whole word as a number, with a decimal comma or point; an optional suffix (such as "%") may
// follow it.
bool ReadNumber(const std::string& word, double& value, const char* suffix = "") {
    // The comma is replaced in a copy, so "12,5" reads as 12.5 while the caller's word stays as
    // typed for the error message.
    std::string text = word;
    for (char& c : text)
        if (c == ',')
            c = '.';
    const char* end = nullptr;
    value = ReadLeadingNumber(text.c_str(), &end);
    // When end has not moved, no number was found at the start of the word. Values that are not
    // finite are refused here, so the operations never calculate with them.
    if (end == text.c_str() || !std::isfinite(value))
        return false;
    // Only blanks and the suffix may follow the number: with "%" as suffix, "50 %" leaves " %",
    // which is trimmed to "%" and passes, while "50 x" is refused. The value has been overwritten
    // even then, so a caller must look at the result first.
    const std::string rest = Trimmed(end);
    return rest.empty() || rest == suffix;
}

bool Number(const std::string& word, const char* what, double& value, std::string& error,
            const char* suffix = "") {
    if (ReadNumber(word, value, suffix))
        return true;
    // The error text is set only on failure and names both the value and the word as it was typed.
    error = std::string(what) + " ist keine Zahl: " + word;
    return false;
}

// A length as the generator dialogs read it, in millimetres: a number with an optional unit of the
// length entry, any other unit text taken as millimetres. A word without a leading number is
// refused rather than read as 0.
bool Length(const std::string& word, const char* what, double& millimetres, std::string& error) {
    std::string text = word;
    for (char& c : text)
        if (c == ',')
            c = '.';
    const char* end = nullptr;
    // This first reading only tells whether the word starts with a finite number; the result
    // itself comes from ParseLength. Unlike ReadNumber, the text after the number is not checked.
    const double value = ReadLeadingNumber(text.c_str(), &end);
    millimetres = ParseLength(text.c_str());
    if (end == text.c_str() || !std::isfinite(value) || !std::isfinite(millimetres)) {
        error = std::string(what) + " ist keine Länge: " + word;
        return false;
    }
    return true;
}

// Tests the range on the converted millimetres, not on the number as typed. The limits in the
// message are written out, so they have to change together with IsGeneratorLengthValid.
bool GeneratorLength(const std::string& word, const char* what, double& millimetres, std::string& error) {
    if (!Length(word, what, millimetres, error))
        return false;
    if (IsGeneratorLengthValid(millimetres))
        return true;
    error = std::string(what) + " muss zwischen 1 und 1000 mm liegen: " + word;
    return false;
}

// Takes the axis letter in either case. A refused word leaves axis unchanged.
bool Axis(const std::string& word, std::uint8_t& axis, std::string& error) {
    if (word == "X" || word == "x")
        axis = 0;
    else if (word == "Y" || word == "y")
        axis = 1;
    else if (word == "Z" || word == "z")
        axis = 2;
    else {
        error = "Drehachse muss X, Y oder Z sein: " + word;
        return false;
    }
    return true;
}

// Runs a map of the transform dialogs. A map the engine refuses has said why (its result would not
// be representable): the run fails without a second message.
template <typename Map> bool RunMap(std::string& error, Map&& map) {
    // The watch has to exist before the map runs, because it is asked afterwards whether a message
    // was shown in between.
    MessageWatch watch;
    map();
    if (!watch.Shown())
        return true;
    // False with an empty error means that the reason has already been reported. Apply in main.cpp
    // then ends with the exit code for bad input and prints no usage text.
    error.clear();
    return false;
}

// Returns false in every case, so that an operation can set the error and leave in one return
// statement.
bool UnknownWord(const std::string& word, std::string& error) {
    error = "unbekanntes Wort: " + word;
    return false;
}

// Reads an angle and an optional direction; without a direction word the turn is clockwise. "30
// ccw" gives 30 degrees with counterClockwise set. args[0] needs no check, because the
// registration below demands at least one argument.
bool Rotate(Document& document, Args args, std::string& error) {
    double degrees = 0.0;
    if (!Number(args[0], "Winkel", degrees, error))
        return false;
    bool counterClockwise = false;
    if (args.size() > 1) {
        if (args[1] == "ccw")
            counterClockwise = true;
        else if (args[1] != "cw")
            return UnknownWord(args[1], error);
    }
    return RunMap(error,
                  [&] { ApplyRotate(document, RememberedTransformValues(), degrees, counterClockwise); });
}

bool Stretch(Document& document, Args args, std::string& error) {
    double x = 0.0;
    double y = 0.0;
    // The percent sign is optional, so "50" and "50%" give the same value. The second word is not
    // read when the first is refused, so the error always names the first wrong one.
    if (!Number(args[0], "X-Dehnung", x, error, "%") || !Number(args[1], "Y-Dehnung", y, error, "%"))
        return false;
    // This is a reference to the remembered values, not a copy. stretchBothEqual is taken from
    // them as it stands, since no argument word sets it.
    TransformDialogValues& values = RememberedTransformValues();
    return RunMap(error, [&] { ApplyStretch(document, values, x, y, values.stretchBothEqual); });
}

bool Shear(Document& document, Args args, std::string& error) {
    double x = 0.0;
    double y = 0.0;
    if (!Number(args[0], "X-Winkel", x, error) || !Number(args[1], "Y-Winkel", y, error))
        return false;
    // ApplyShear is given no angles of its own, only these values, so both fields must be entered
    // before it runs. They are entered one after the other into the same values, X first, and Y
    // therefore meets whatever the X step left there.
    TransformDialogValues& values = RememberedTransformValues();
    CoupleShearField(values, ShearField::XAngle, x);
    CoupleShearField(values, ShearField::YAngle, y);
    return RunMap(error, [&] { ApplyShear(document, values); });
}

// Offsets go through Length and not GeneratorLength, so the range of 1 to 1000 mm does not apply
// to them.
bool Move(Document& document, Args args, std::string& error) {
    double x = 0.0;
    double y = 0.0;
    if (!Length(args[0], "X-Verschiebung", x, error) || !Length(args[1], "Y-Verschiebung", y, error))
        return false;
    return RunMap(error, [&] { ApplyMove(document, RememberedTransformValues(), x, y); });
}

// Reads the optional last word at position index. A missing word is no error and means false; any
// word other than "foreshorten" is refused.
bool Foreshorten(Args args, std::size_t index, bool& foreshorten, std::string& error) {
    foreshorten = false;
    if (args.size() <= index)
        return true;
    if (args[index] != "foreshorten")
        return UnknownWord(args[index], error);
    foreshorten = true;
    return true;
}

bool Cylinder(Document& document, Args args, std::string& error) {
    double degrees = 0.0;
    bool foreshorten = false;
    // Both words are read before the document is touched, so a refused word leaves the drawing as
    // it was.
    if (!Number(args[0], "Winkel", degrees, error) || !Foreshorten(args, 1, foreshorten, error))
        return false;
    ApplyCylinderWrap(document, RememberedIsoSpaceValues(), degrees, foreshorten);
    return true;
}

bool Plane(Document& document, Args args, std::string& error) {
    // The position in this table is the plane number handed on, so its order matters: "XY" gives 0
    // and "XZ" gives 3. These words must be in capitals, unlike the axis letters.
    static const char* const kPlanes[] = {"XY", "ZY", "ZX", "XZ"};
    PlaneRotationChoice choice;
    bool planeFound = false;
    for (std::uint8_t i = 0; i < 4; ++i)
        if (args[0] == kPlanes[i]) {
            choice.plane = i;
            planeFound = true;
        }
    if (!planeFound) {
        error = "Ausgangsebene muss XY, ZY, ZX oder XZ sein: " + args[0];
        return false;
    }
    // The words come as plane, axis, angle, axis, angle and then the optional one. In "plane XY X
    // 30 Z 45" the axes become 0 and 2, the angles 30 and 45, and position 5 is absent, so
    // foreshorten is false.
    if (!Axis(args[1], choice.axis1, error) || !Number(args[2], "1. Winkel", choice.angle1, error) ||
        !Axis(args[3], choice.axis2, error) || !Number(args[4], "2. Winkel", choice.angle2, error) ||
        !Foreshorten(args, 5, choice.foreshorten, error))
        return false;
    // Compared after reading, so "x" and "X" also count as the same axis.
    if (choice.axis1 == choice.axis2) {
        error = "die beiden Drehachsen müssen verschieden sein";
        return false;
    }
    ApplyPlaneRotation(document, RememberedIsoSpaceValues(), choice);
    return true;
}

bool Polygon(Document& document, Args args, std::string& error) {
    PolygonSettings settings;
    double corners = 0.0;
    if (!Number(args[0], "Eckenzahl", corners, error))
        return false;
    // Corners are read as a double, so "5,5" arrives as 5.5, differs from its floor 5 and is
    // refused. The range test must come before the cast below, since converting a double too large
    // for an int is undefined.
    if (corners != std::floor(corners) || corners < kFewestPolygonCorners || corners > kMostPolygonCorners) {
        error = "Eckenzahl muss zwischen 3 und 99 liegen: " + args[0];
        return false;
    }
    settings.corners = static_cast<int>(corners);
    if (!GeneratorLength(args[1], "Radius", settings.radius, error))
        return false;
    bool figureChosen = false;
    // All figures start switched off, so that only the words given decide. They can be combined:
    // "frame spokes" draws both.
    settings.frame = settings.spokes = settings.pieSlices = false;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "frame")
            settings.frame = figureChosen = true;
        else if (word == "spokes")
            settings.spokes = figureChosen = true;
        else if (word == "slices")
            settings.pieSlices = figureChosen = true;
        else if (word == "start" && i + 1 < args.size()) {
            // The position in the table is the start number, so "bottom" gives 2. The word after
            // "start" is consumed here by the increment, which the condition above has made sure
            // exists; a "start" at the very end is reported as an unknown word.
            static const char* const kStarts[] = {"top", "right", "bottom", "left"};
            const std::string& where = args[++i];
            int start = -1;
            for (int s = 0; s < 4; ++s)
                if (where == kStarts[s])
                    start = s;
            if (start < 0) {
                error = "start muss top, right, bottom oder left sein: " + where;
                return false;
            }
            settings.start = start;
        } else
            return UnknownWord(word, error);
    }
    // Without a figure word the dialog's first choice, the outline, is drawn.
    if (!figureChosen)
        settings.frame = true;
    // Asked once all words are accepted and before anything is generated. No error text is set
    // here, so Apply treats the refusal as bad input and not as wrong usage.
    if (!CurrentLayerTakesObjects(document))
        return false;
    GeneratePolygon(document, settings);
    return true;
}

bool Circle(Document& document, Args args, std::string& error) {
    CircleSettings settings;
    if (!GeneratorLength(args[0], "Radius", settings.radius, error) ||
        !Number(args[1], "Anfangswinkel", settings.start, error) ||
        !Number(args[2], "Endwinkel", settings.end, error))
        return false;
    // The words only switch something on; without them the defaults of CircleSettings stay. They
    // may come in either order.
    for (std::size_t i = 3; i < args.size(); ++i) {
        if (args[i] == "spokes")
            settings.spokes = true;
        else if (args[i] == "centre")
            settings.centre = true;
        else
            return UnknownWord(args[i], error);
    }
    if (!CurrentLayerTakesObjects(document))
        return false;
    GenerateCircle(document, settings);
    return true;
}

bool Sine(Document& document, Args args, std::string& error) {
    SineSettings settings;
    // Axes are drawn only when the word "axes" asks for them, whatever the default of SineSettings
    // is. The ticks keep their default until named.
    settings.axes = false;
    if (!GeneratorLength(args[0], "Amplitude", settings.amplitude, error) ||
        !Number(args[1], "Anfangswinkel", settings.start, error) ||
        !Number(args[2], "Endwinkel", settings.end, error))
        return false;
    for (std::size_t i = 3; i < args.size(); ++i) {
        if (args[i] == "ticks")
            settings.ticks = true;
        else if (args[i] == "axes")
            settings.axes = true;
        else
            return UnknownWord(args[i], error);
    }
    if (!CurrentLayerTakesObjects(document))
        return false;
    GenerateSine(document, settings);
    return true;
}

bool Spiral(Document& document, Args args, std::string& error) {
    SpiralSettings settings;
    if (!GeneratorLength(args[0], "max. Radius", settings.maxRadius, error))
        return false;
    // The kind comes last on the command line but must be known first, because it decides how the
    // growth in args[1] is read: as a length with an optional unit for archimedean, as a plain
    // number for logarithmic.
    if (args[2] == "archimedean") {
        settings.mode = SpiralArchimedean;
        if (!Length(args[1], "Zuwachs", settings.growth, error))
            return false;
    } else if (args[2] == "logarithmic") {
        settings.mode = SpiralLogarithmic;
        if (!Number(args[1], "Zuwachs", settings.growth, error))
            return false;
    } else {
        error = "Spiralart muss archimedean oder logarithmic sein: " + args[2];
        return false;
    }
    if (!CurrentLayerTakesObjects(document))
        return false;
    GenerateSpiral(document, settings);
    return true;
}

// Constructing this object registers the table, from which main.cpp looks the words up. The two
// numbers are the fewest and most arguments; PlanOperations enforces them, and the functions above
// index args relying on the minimum. The 7 of polygon is corners, radius, three figure words and
// "start" with its value. The generators carry no kOnSelection, because they add objects instead
// of changing selected ones.
const RegisterApplyOperations registration{
    {"rotate", 1, 2, Rotate, kOnSelection},
    {"stretch", 2, 2, Stretch, kOnSelection},
    {"shear", 2, 2, Shear, kOnSelection},
    {"move", 2, 2, Move, kOnSelection},
    {"cylinder", 1, 2, Cylinder, kOnSelection},
    {"plane", 5, 6, Plane, kOnSelection},
    {"polygon", 2, 7, Polygon},
    {"circle", 3, 5, Circle},
    {"sine", 3, 5, Sine},
    {"spiral", 3, 3, Spiral},
};

} // namespace

} // namespace velmar::cli
