// Menu and accelerator command ids of the main window; tests address the commands by them.
#pragma once

namespace velmar {

// Gives the commands names with fixed integer values. Each value is written out, so inserting or
// reordering entries shifts no other id. The numbers have gaps and do not strictly ascend (Exit is
// 105, Info after it 104), so neighbours are no basis for arithmetic. A new id must also stay out
// of 32890 to 32897, which RecentFiles.h takes for its entries.
enum class CommandId : int {
    Exit = 105,
    Info = 104,
    Copy = 32771,
    Paste = 32772,
    Delete = 32773,
    TextToPath = 32777,
    Properties = 32778,
    Save = 32779,
    SaveAs = 32780,
    Open = 32781,
    New = 32782,
    ExportExchange = 32783,
    ExportEmf = 32784,
    ExportSvg = 32785,
    ImportExchange = 32787,
    Concept = 32788,
    Print = 32789,
    Settings = 32790,
    IsoTop1 = 32791,
    IsoLeft = 32792,
    IsoRight = 32793,
    IsoTop2 = 32794,
    IsoBackLeft = 32795,
    IsoBackRight = 32796,
    IsoBackTop1 = 32797,
    IsoBackTop2 = 32798,
    Rotate = 32799,
    Stretch = 32800,
    Shear = 32801,
    Polygon = 32802,
    Move = 32803,
    Cut = 32804,
    Undo = 32805,
    Redo = 32806,
    OneBack = 32807,
    ToBack = 32808,
    OneForward = 32809,
    ToFront = 32810,
    Cylinder = 32814,
    Circle = 32815,
    Sine = 32816,
    Spiral = 32817,
    PlaneRotation = 32818,
    SelectAll = 32860,
    FitPage = 32861,
    Layers = 32880,
    PlaneFlat = 32900,
    PlaneLeft = 32901,
    PlaneRight = 32902,
    PlaneTop = 32903,
    PlaneCycle = 32904,
    GridSnap = 32905,
    ObjectSnap = 32906,
    IsoCircle = 32907,
    ImportSvg = 32950,
    ImportDxf = 32951,
};

// A scoped enumeration does not convert to int by itself, while DispatchCommand takes an int.
constexpr int ToInt(CommandId id) {
    return static_cast<int>(id);
}

} // namespace velmar
