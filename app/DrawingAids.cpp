// The drawing aids of the run: remembered values, the commands that change them, and how the
// window shows them.
#include "app/DrawingAids.h"

#include "app/Application.h"
#include "app/Palette.h"
#include "app/StatusBar.h"
#include "app/canvas/View.h"
#include "app/commands/CommandId.h"
#include "platform/DialogControls.h"
#include "platform/MainWindow.h"
#include "platform/SettingsStore.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace velmar {

namespace {

// Keeps one set of drawing aids for the run, stores it in the settings and mirrors it in the menu,
// the palette and the status bar. The commands change the shared set and then go through Changed,
// which saves first and shows second. Loading only fills the set it is given and neither saves nor
// shows, so a caller that wants the window up to date calls ShowDrawingAids afterwards.
constexpr CommandId kPlaneCommands[] = {CommandId::PlaneFlat, CommandId::PlaneLeft, CommandId::PlaneRight,
                                        CommandId::PlaneTop};

// The whole text has to be a decimal number: "12" gives 12, while "12mm" leaves end on the first m
// and gives the fallback.
int ReadInt(const char* key, int fallback) {
    const std::string text = platform::CurrentSettingsStore().Read(key, std::to_string(fallback));
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() && *end == '\0' ? static_cast<int>(value) : fallback;
}

// Besides text with trailing characters, this turns away values strtod accepts but a spacing can't
// use: "inf", "nan" and an overflow such as 1e999.
double ReadDouble(const char* key, double fallback) {
    const std::string text = platform::CurrentSettingsStore().Read(key, "");
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(value) ? value : fallback;
}

void Write(const char* key, const std::string& value) {
    platform::CurrentSettingsStore().Write(key, value);
}

// Saving does not depend on a window; ShowDrawingAids returns early without one.
void Changed() {
    SaveDrawingAids(TheDrawingAids());
    ShowDrawingAids();
}

} // namespace

DrawingAids& TheDrawingAids() {
    static DrawingAids aids;
    return aids;
}

void LoadDrawingAids(DrawingAids& aids) {
    const DrawingAids defaults;
    // Starting from the defaults also clears pendingCircle, which has no settings key.
    aids = defaults;
    aids.plane = FacePlaneFromNumber(ReadInt("aids/plane", 0)).value_or(defaults.plane);
    aids.grid.shown = ReadInt("aids/grid", defaults.grid.shown) != 0;
    const double spacing = ReadDouble("aids/gridSpacing", defaults.grid.spacing);
    aids.grid.spacing = spacing > 0 ? spacing : defaults.grid.spacing;
    // Only 1 means square, matching SaveDrawingAids; any other number gives the isometric grid.
    aids.grid.kind = ReadInt("aids/gridKind", 0) == 1 ? GridKind::Square : GridKind::Isometric;
    aids.gridSnap = ReadInt("aids/gridSnap", defaults.gridSnap) != 0;
    aids.objectSnap = ReadInt("aids/objectSnap", defaults.objectSnap) != 0;
}

void SaveDrawingAids(const DrawingAids& aids) {
    Write("aids/plane", std::to_string(static_cast<int>(aids.plane)));
    Write("aids/grid", aids.grid.shown ? "1" : "0");
    char spacing[64];
    // 17 significant digits bring back the same double: 0.1 is written as 0.10000000000000001.
    std::snprintf(spacing, sizeof spacing, "%.17g", aids.grid.spacing);
    Write("aids/gridSpacing", spacing);
    Write("aids/gridKind", aids.grid.kind == GridKind::Square ? "1" : "0");
    Write("aids/gridSnap", aids.gridSnap ? "1" : "0");
    Write("aids/objectSnap", aids.objectSnap ? "1" : "0");
}

void SetFacePlane(FacePlane plane) {
    TheDrawingAids().plane = plane;
    Changed();
}

void CycleFacePlane() {
    SetFacePlane(NextFacePlane(TheDrawingAids().plane));
}

void ToggleGridSnap() {
    TheDrawingAids().gridSnap = !TheDrawingAids().gridSnap;
    Changed();
}

void ToggleObjectSnap() {
    TheDrawingAids().objectSnap = !TheDrawingAids().objectSnap;
    Changed();
}

void ShowDrawingAids() {
    platform::MainWindow* window = GetMainWindow();
    if (!window)
        return;
    const DrawingAids& aids = TheDrawingAids();
    const int current = static_cast<int>(aids.plane);
    // kPlaneCommands and PlaneButtons are indexed by the plane's number, so their order has to
    // follow FacePlane. Setting all four on every call also unticks the previous plane.
    for (int plane = 0; plane < 4; ++plane) {
        window->SetMenuChecked(ToInt(kPlaneCommands[plane]), plane == current);
        window->Palette().SetChecked(PlaneButtons()[plane], plane == current);
    }
    window->SetMenuChecked(ToInt(CommandId::GridSnap), aids.gridSnap);
    window->SetMenuChecked(ToInt(CommandId::ObjectSnap), aids.objectSnap);
    const std::string shown = std::string("Ebene: ") + FacePlaneName(aids.plane);
    SetStatusField(kStatusPlaneField, shown.c_str());
}

} // namespace velmar
