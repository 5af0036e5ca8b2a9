// Filling, checking and reading the four generator dialogs.
#include "app/dialogs/GeneratorDialogs.h"

#include "app/dialogs/DialogPlacement.h"
#include "generators/CircleGenerator.h"
#include "generators/GeneratorLimits.h"
#include "generators/LengthEntry.h"
#include "generators/PolygonGenerator.h"
#include "generators/SineGenerator.h"
#include "generators/SpiralGenerator.h"
#include "model/Document.h"

#include <cstdlib>
#include <string>

namespace velmar {

namespace {

// Runs the four generator dialogs, each placed beside the selection by its menu command. OnInit
// normalises the remembered settings in place and shows them, OnCommand enables OK only while the
// checked fields hold usable text, and OnOk gathers the controls into a settings object and hands
// it to the generator together with the document. The remembered settings are shared state that
// outlives the handlers. The spiral dialog also writes its mode there while it is still open.
constexpr int kOk = platform::kIdOk;
constexpr int kCorners = 1054, kPolygonRadius = 1055, kPieSlices = 1057, kFrame = 1058, kSpokes = 1060;
// The position in this array is the value of the polygon's start setting: OnInit uses it as the
// index, and OnOk stores the index of the checked button. Reordering the ids would change what a
// remembered start selects.
constexpr int kStarts[] = {1056, 1062, 1063, 1064};
constexpr int kCircleRadius = 1070, kCircleSpokes = 1071, kCircleCentre = 1072, kCircleStart = 1073,
              kCircleEnd = 1074;
constexpr int kSineStart = 1075, kSineEnd = 1076, kAmplitude = 1077, kTicks = 1078, kAxes = 1079;
constexpr int kSpiralRadius = 1083, kGrowth = 1084, kArchimedean = 1065, kLogarithmic = 1085;

// Turns each point into a comma for display, 12.5 into 12,5. ReadNumber goes the other way for the
// plain number fields.
std::string WithComma(String text) {
    std::string result(text.View());
    for (char& c : result)
        if (c == '.')
            c = ',';
    return result;
}

// A plain number of a field: ',' taken as '.', the leading number, anything after it ignored.
double ReadNumber(const platform::DialogControls& controls, int id) {
    // DecimalCommaToPoint changes the text in place, so it works on a copy: 12,5 reaches the
    // reader as 12.5 and the field keeps its comma.
    String text(controls.GetText(id).c_str());
    DecimalCommaToPoint(text);
    return ReadLeadingNumber(text.CStr());
}

double ReadLength(const platform::DialogControls& controls, int id) {
    return ParseLength(controls.GetText(id).c_str());
}

// Shared by the circle, sine and spiral dialogs, where one length alone decides about OK. The
// polygon dialog has two deciding fields and makes its own check.
void EnableOkForLength(platform::DialogControls& controls, int id) {
    controls.SetEnabled(kOk, IsGeneratorLengthTextValid(controls.GetText(id).c_str()));
}

// Lets only edits of the given field through, so a mere focus change does not trigger a new check.
bool IsChangeOf(int id, int field, platform::Notification notification) {
    return id == field && notification == platform::Notification::Changed;
}

} // namespace

void PolygonCommand(Document& document) {
    // The handler is a local that refers to the document, so the dialog has to be over before this
    // function returns. The other three commands work the same way.
    PolygonDialogHandler handler(document);
    platform::RunDialogBeside(kPolygonDialog, handler, SelectionOnScreen(document));
}

void CircleCommand(Document& document) {
    CircleDialogHandler handler(document);
    platform::RunDialogBeside(kCircleDialog, handler, SelectionOnScreen(document));
}

void SineCommand(Document& document) {
    SineDialogHandler handler(document);
    platform::RunDialogBeside(kSineDialog, handler, SelectionOnScreen(document));
}

void SpiralCommand(Document& document) {
    SpiralDialogHandler handler(document);
    platform::RunDialogBeside(kSpiralDialog, handler, SelectionOnScreen(document));
}

void PolygonDialogHandler::OnInit(platform::DialogControls& controls) {
    // This is a reference, so the normalised values replace the remembered ones even if the dialog
    // is cancelled.
    PolygonSettings& settings = RememberedPolygonSettings();
    settings = NormalisePolygonSettings(settings);
    controls.SetText(kCorners, std::to_string(settings.corners));
    // This dialog keeps the decimal point of the length text.
    controls.SetText(kPolygonRadius, FormatLength(settings.radius).CStr());
    controls.SetChecked(kPieSlices, settings.pieSlices);
    controls.SetChecked(kSpokes, settings.spokes);
    controls.SetChecked(kFrame, settings.frame);
    // The start is used as an index without a check, so it must be 0 to 3 at this point.
    controls.SetChecked(kStarts[settings.start], true);
}

void PolygonDialogHandler::OnCommand(platform::DialogControls& controls, int id,
                                     platform::Notification notification) {
    // The flag marks text that the handler itself is setting. The notification this may raise is
    // ignored, and only the outer call goes on to the OK check.
    if (filling_ || notification != platform::Notification::Changed)
        return;
    if (id == kPolygonRadius) {
        std::string text = controls.GetText(kPolygonRadius);
        // A typed 12,5 is rewritten as 12.5. Text without a comma is left alone, so the field is
        // not set again on each keystroke.
        if (text.find(',') != std::string::npos) {
            for (char& c : text)
                if (c == ',')
                    c = '.';
            filling_ = true;
            controls.SetText(kPolygonRadius, text);
            filling_ = false;
        }
    }
    // Either field can spoil the entry, so a change in one checks both. Looking only at the
    // changed field would enable OK while the other is still invalid.
    if (id == kCorners || id == kPolygonRadius)
        controls.SetEnabled(kOk, IsPolygonCornerTextValid(controls.GetText(kCorners).c_str()) &&
                                     IsGeneratorLengthTextValid(controls.GetText(kPolygonRadius).c_str()));
}

bool PolygonDialogHandler::OnOk(platform::DialogControls& controls) {
    // Starting from a copy keeps the remembered start if none of the four buttons is checked. The
    // remembered settings themselves are not touched here.
    PolygonSettings entered = RememberedPolygonSettings();
    // atoi takes the leading digits and gives 0 for text without any. The corner check in
    // OnCommand is what keeps such text from being confirmed.
    entered.corners = std::atoi(controls.GetText(kCorners).c_str());
    entered.radius = ReadLength(controls, kPolygonRadius);
    entered.pieSlices = controls.IsChecked(kPieSlices);
    entered.spokes = controls.IsChecked(kSpokes);
    entered.frame = controls.IsChecked(kFrame);
    for (int start = 0; start < 4; ++start)
        if (controls.IsChecked(kStarts[start])) {
            entered.start = start;
            break;
        }
    GeneratePolygon(document_, entered);
    return true;
}

void CircleDialogHandler::OnInit(platform::DialogControls& controls) {
    CircleSettings& settings = RememberedCircleSettings();
    settings = NormaliseCircleSettings(settings);
    controls.SetText(kCircleRadius, WithComma(FormatLength(settings.radius)));
    controls.SetText(kCircleStart, WithComma(FormatNumberG(settings.start)));
    controls.SetText(kCircleEnd, WithComma(FormatNumberG(settings.end)));
    controls.SetChecked(kCircleSpokes, settings.spokes);
    controls.SetChecked(kCircleCentre, settings.centre);
}

void CircleDialogHandler::OnCommand(platform::DialogControls& controls, int id,
                                    platform::Notification notification) {
    // Only the radius decides about OK; edits of the two angles do not affect it.
    if (IsChangeOf(id, kCircleRadius, notification))
        EnableOkForLength(controls, kCircleRadius);
}

bool CircleDialogHandler::OnOk(platform::DialogControls& controls) {
    // Each of the five fields shown by OnInit is read back below, so nothing has to be carried
    // over from the remembered settings.
    CircleSettings entered;
    entered.radius = ReadLength(controls, kCircleRadius);
    entered.start = ReadNumber(controls, kCircleStart);
    entered.end = ReadNumber(controls, kCircleEnd);
    entered.spokes = controls.IsChecked(kCircleSpokes);
    entered.centre = controls.IsChecked(kCircleCentre);
    GenerateCircle(document_, entered);
    return true;
}

void SineDialogHandler::OnInit(platform::DialogControls& controls) {
    SineSettings& settings = RememberedSineSettings();
    settings = NormaliseSineSettings(settings);
    controls.SetText(kAmplitude, WithComma(FormatLength(settings.amplitude)));
    controls.SetText(kSineStart, WithComma(FormatNumberG(settings.start)));
    controls.SetText(kSineEnd, WithComma(FormatNumberG(settings.end)));
    controls.SetChecked(kTicks, settings.ticks);
    controls.SetChecked(kAxes, settings.axes);
}

void SineDialogHandler::OnCommand(platform::DialogControls& controls, int id,
                                  platform::Notification notification) {
    // The start and end fields are left out of the check; ReadNumber takes whatever number their
    // text begins with.
    if (IsChangeOf(id, kAmplitude, notification))
        EnableOkForLength(controls, kAmplitude);
}

bool SineDialogHandler::OnOk(platform::DialogControls& controls) {
    SineSettings entered;
    entered.amplitude = ReadLength(controls, kAmplitude);
    entered.start = ReadNumber(controls, kSineStart);
    entered.end = ReadNumber(controls, kSineEnd);
    entered.ticks = controls.IsChecked(kTicks);
    entered.axes = controls.IsChecked(kAxes);
    GenerateSine(document_, entered);
    return true;
}

// Shows the remembered settings afresh, both on opening and after a change of mode. The growth
// text is made from the whole settings object, so the mode must be stored before this is called.
void SpiralDialogHandler::RefreshFields(platform::DialogControls& controls) {
    SpiralSettings& settings = RememberedSpiralSettings();
    settings = NormaliseSpiralSettings(settings);
    controls.SetText(kSpiralRadius, WithComma(FormatLength(settings.maxRadius)));
    controls.SetText(kGrowth, SpiralGrowthText(settings).CStr());
    controls.SetChecked(settings.mode == SpiralArchimedean ? kArchimedean : kLogarithmic, true);
}

void SpiralDialogHandler::OnInit(platform::DialogControls& controls) {
    RefreshFields(controls);
}

void SpiralDialogHandler::OnCommand(platform::DialogControls& controls, int id,
                                    platform::Notification notification) {
    if (notification == platform::Notification::Clicked && (id == kArchimedean || id == kLogarithmic)) {
        // The mode goes into the remembered settings at once, because RefreshFields reads it from
        // there. The refresh also replaces a radius or growth typed so far with the remembered
        // values.
        RememberedSpiralSettings().mode = id == kArchimedean ? SpiralArchimedean : SpiralLogarithmic;
        RefreshFields(controls);
    } else if (IsChangeOf(id, kSpiralRadius, notification)) {
        EnableOkForLength(controls, kSpiralRadius);
    }
}

bool SpiralDialogHandler::OnOk(platform::DialogControls& controls) {
    SpiralSettings entered;
    entered.maxRadius = ReadLength(controls, kSpiralRadius);
    entered.growth = ReadNumber(controls, kGrowth);
    // The two mode buttons form a pair, so anything but a checked Archimedean button counts as
    // logarithmic.
    entered.mode = controls.IsChecked(kArchimedean) ? SpiralArchimedean : SpiralLogarithmic;
    GenerateSpiral(document_, entered);
    return true;
}

} // namespace velmar
