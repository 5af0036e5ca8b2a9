// The entries of menu 109 and accelerator table 109.
#include "app/MainMenu.h"

#include "app/commands/CommandId.h"

namespace velmar {

namespace {

constexpr MenuItem Popup(const char* text) {
    return {MenuItemKind::Popup, text, 0};
}
constexpr MenuItem Item(const char* text, CommandId id) {
    return {MenuItemKind::Command, text, ToInt(id)};
}
constexpr MenuItem kSeparator{MenuItemKind::Separator, "", 0};
constexpr MenuItem kEnd{MenuItemKind::End, "", 0};

constexpr MenuItem kMenu[] = {
    Popup("&Datei"),
    Item("&Neu", CommandId::New),
    Item("&Öffnen...", CommandId::Open),
    Popup("&Importieren"),
    Item("Tessaray-Grafik...", CommandId::ImportExchange),
    Item("&SVG-Grafik…", CommandId::ImportSvg),
    Item("&DXF-Zeichnung…", CommandId::ImportDxf),
    kEnd,
    kSeparator,
    Item("&Speichern", CommandId::Save),
    Item("Speichern &unter...", CommandId::SaveAs),
    Popup("&Exportieren"),
    Item("Tessaray-Grafik...", CommandId::ExportExchange),
    Item("SVG-Grafik...", CommandId::ExportSvg),
    Item("EMF-Grafik...", CommandId::ExportEmf),
    kEnd,
    kSeparator,
    Item("&Drucken...", CommandId::Print),
    Item("Einstellungen...", CommandId::Settings),
    kSeparator,
    Item("&Beenden", CommandId::Exit),
    kEnd,

    Popup("&Bearbeiten"),
    Item("&Rückgängig\tStrg+Z", CommandId::Undo),
    Item("&Wiederherstellen\tStrg+Y", CommandId::Redo),
    kSeparator,
    Item("&Kopieren\tStrg+C", CommandId::Copy),
    Item("&Einfügen\tStrg+V", CommandId::Paste),
    Item("&Ausschneiden\tStrg+X", CommandId::Cut),
    Item("&Löschen\tEntf", CommandId::Delete),
    Item("Alles auswählen\tStrg+A", CommandId::SelectAll),
    kSeparator,
    Popup("&Isometrie"),
    Item("nach links", CommandId::IsoLeft),
    Item("nach rechts", CommandId::IsoRight),
    Item("nach oben 1", CommandId::IsoTop1),
    Item("nach oben 2", CommandId::IsoTop2),
    kSeparator,
    Item("zurück von links", CommandId::IsoBackLeft),
    Item("zurück von rechts", CommandId::IsoBackRight),
    Item("zurück von oben 1", CommandId::IsoBackTop1),
    Item("zurück von oben 2", CommandId::IsoBackTop2),
    kEnd,
    Popup("Is&ometrie II"),
    Item("Um &Zylinder wickeln...", CommandId::Cylinder),
    Item("Ebene im &Raum drehen...", CommandId::PlaneRotation),
    kEnd,
    kSeparator,
    Item("&Rotieren...", CommandId::Rotate),
    Item("&Dehnen...", CommandId::Stretch),
    Item("&Scheren...", CommandId::Shear),
    Item("&Verschieben...", CommandId::Move),
    kEnd,

    Popup("&Objekt"),
    Popup("&Anordnen"),
    Item("eins nach hinten\tStrg + Bild rauf", CommandId::OneBack),
    Item("nach hinten\tStrg + Umsch + Bild rauf", CommandId::ToBack),
    Item("eins nach vorn\tStrg + Bild runter", CommandId::OneForward),
    Item("nach vorn\tStrg + Umsch + Bild runter", CommandId::ToFront),
    kEnd,
    Item("Vieleck...", CommandId::Polygon),
    Item("Kreis...", CommandId::Circle),
    Item("&Isokreis...", CommandId::IsoCircle),
    Item("Sinus...", CommandId::Sine),
    Item("Spirale...", CommandId::Spiral),
    kEnd,

    Popup("&Ansicht"),
    Item("&Eigenschaften...", CommandId::Properties),
    Item("E&benen...", CommandId::Layers),
    Item("Konzept", CommandId::Concept),
    Item("Ganze Seite\tStrg+0", CommandId::FitPage),
    kSeparator,
    Popup("&Zeichenebene"),
    Item("&flach", CommandId::PlaneFlat),
    Item("&links", CommandId::PlaneLeft),
    Item("&rechts", CommandId::PlaneRight),
    Item("&oben", CommandId::PlaneTop),
    kSeparator,
    Item("&nächste Ebene\tF5", CommandId::PlaneCycle),
    kEnd,
    Item("Am &Raster fangen\t#", CommandId::GridSnap),
    Item("An &Objekten fangen", CommandId::ObjectSnap),
    kEnd,

    Popup("&Hilfe"),
    Item("&Info && Online-Hilfe...", CommandId::Info),
    kEnd,
};

constexpr Accelerator kAccelerators[] = {
    {AcceleratorKey::Character, 'C', true, false, false, ToInt(CommandId::Copy)},
    {AcceleratorKey::Character, 'V', true, false, false, ToInt(CommandId::Paste)},
    {AcceleratorKey::Character, 'X', true, false, false, ToInt(CommandId::Cut)},
    {AcceleratorKey::Character, 'A', true, false, false, ToInt(CommandId::SelectAll)},
    {AcceleratorKey::Character, 'Z', true, false, false, ToInt(CommandId::Undo)},
    {AcceleratorKey::Character, 'Y', true, false, false, ToInt(CommandId::Redo)},
    {AcceleratorKey::Character, 'Z', true, true, false, ToInt(CommandId::Redo)},
    {AcceleratorKey::Character, '0', true, false, false, ToInt(CommandId::FitPage)},
    {AcceleratorKey::Delete, 0, false, false, false, ToInt(CommandId::Delete)},
    {AcceleratorKey::Function, 5, false, false, false, ToInt(CommandId::PlaneCycle)},
    {AcceleratorKey::Character, '#', false, false, false, ToInt(CommandId::GridSnap)},
    {AcceleratorKey::PageUp, 0, true, false, false, ToInt(CommandId::OneBack)},
    {AcceleratorKey::PageUp, 0, true, true, false, ToInt(CommandId::ToBack)},
    {AcceleratorKey::PageDown, 0, true, false, false, ToInt(CommandId::OneForward)},
    {AcceleratorKey::PageDown, 0, true, true, false, ToInt(CommandId::ToFront)},
    {AcceleratorKey::Character, '7', false, false, true, ToInt(CommandId::Info)},
    {AcceleratorKey::Character, 0xDF, false, false, true, ToInt(CommandId::Info)},
};

constexpr int kSelectionCommands[] = {
    ToInt(CommandId::Copy),    ToInt(CommandId::Cut),   ToInt(CommandId::Delete), ToInt(CommandId::Rotate),
    ToInt(CommandId::Stretch), ToInt(CommandId::Shear), ToInt(CommandId::Move),
};

} // namespace

std::span<const MenuItem> MainMenuItems() {
    return kMenu;
}
std::span<const Accelerator> MainAccelerators() {
    return kAccelerators;
}
std::span<const int> SelectionCommands() {
    return kSelectionCommands;
}

} // namespace velmar
