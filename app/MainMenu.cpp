// The entries of menu 109 and accelerator table 109.
#include "app/MainMenu.h"

#include "app/commands/CommandId.h"

namespace velmar {

namespace {

// Holds the main menu and the keyboard shortcuts as constant tables and hands them out as spans.
// The menu is one flat list in which Popup opens a level and kEnd closes the innermost open one,
// so nesting comes from order alone. Commands are named by the integer of their CommandId, in the
// menu as in the shortcut table. Only these integers tie the two tables together; the shortcut
// shown in a menu text and the one that works are written down separately.
constexpr MenuItem Popup(const char* text) {
    return {MenuItemKind::Popup, text, 0};
}
// The text holds the label with & before its mnemonic letter and, after a tab, the shortcut as the
// user reads it. ShowDrawingAids ticks entries by the same number that is stored here.
constexpr MenuItem Item(const char* text, CommandId id) {
    return {MenuItemKind::Command, text, ToInt(id)};
}
constexpr MenuItem kSeparator{MenuItemKind::Separator, "", 0};
// Each Popup needs its own kEnd, top-level menus included. A missing one would pull the following
// menu into the current level, and a surplus one would close a level too early.
constexpr MenuItem kEnd{MenuItemKind::End, "", 0};
// Marks where the recent files go; the table itself holds no file names.
constexpr MenuItem kRecentFiles{MenuItemKind::RecentFiles, "", 0};

// After Popup("&Datei") the recent files popup opens a second level, its kEnd returns to Datei,
// and only the kEnd after Beenden closes Datei. No further end mark follows the last menu. A
// changed shortcut text needs the matching change in kAccelerators.
constexpr MenuItem kMenu[] = {
    Popup("&Datei"),
    Item("&Neu\tStrg+N", CommandId::New),
    Item("&Öffnen...\tStrg+O", CommandId::Open),
    Popup("&Zuletzt geöffnet"),
    kRecentFiles,
    kEnd,
    Popup("&Importieren"),
    Item("&Tessaray-Grafik...", CommandId::ImportExchange),
    Item("&SVG-Grafik…", CommandId::ImportSvg),
    Item("&DXF-Zeichnung…", CommandId::ImportDxf),
    kEnd,
    kSeparator,
    Item("&Speichern\tStrg+S", CommandId::Save),
    Item("Speichern &unter...\tStrg+Umschalt+S", CommandId::SaveAs),
    Popup("&Exportieren"),
    Item("&Tessaray-Grafik...", CommandId::ExportExchange),
    Item("&SVG-Grafik...", CommandId::ExportSvg),
    Item("&EMF-Grafik...", CommandId::ExportEmf),
    Item("&PDF-Dokument...", CommandId::ExportPdf),
    Item("PN&G-Bild...", CommandId::ExportPng),
    kEnd,
    kSeparator,
    Item("&Drucken...\tStrg+P", CommandId::Print),
    Item("Eins&tellungen...", CommandId::Settings),
    kSeparator,
    Item("S&chließen\tStrg+W", CommandId::Close),
    Item("&Beenden\tStrg+Q", CommandId::Exit),
    kEnd,

    Popup("&Bearbeiten"),
    Item("&Rückgängig\tStrg+Z", CommandId::Undo),
    Item("&Wiederherstellen\tStrg+Y", CommandId::Redo),
    kSeparator,
    Item("&Kopieren\tStrg+C", CommandId::Copy),
    Item("&Einfügen\tStrg+V", CommandId::Paste),
    Item("&Ausschneiden\tStrg+X", CommandId::Cut),
    Item("&Löschen\tEntf", CommandId::Delete),
    Item("Alles a&uswählen\tStrg+A", CommandId::SelectAll),
    kSeparator,
    Popup("&Isometrie"),
    Item("nach &links", CommandId::IsoLeft),
    Item("nach &rechts", CommandId::IsoRight),
    Item("nach oben &1", CommandId::IsoTop1),
    Item("nach oben &2", CommandId::IsoTop2),
    kSeparator,
    Item("zurück von lin&ks", CommandId::IsoBackLeft),
    Item("zurück von re&chts", CommandId::IsoBackRight),
    Item("zurück von o&ben 1", CommandId::IsoBackTop1),
    Item("zurück von ob&en 2", CommandId::IsoBackTop2),
    kEnd,
    Popup("Is&ometrie II"),
    Item("Um &Zylinder wickeln...", CommandId::Cylinder),
    Item("Ebene im &Raum drehen...", CommandId::PlaneRotation),
    kEnd,
    kSeparator,
    Item("Ro&tieren...", CommandId::Rotate),
    Item("&Dehnen...", CommandId::Stretch),
    Item("&Scheren...", CommandId::Shear),
    Item("&Verschieben...", CommandId::Move),
    kEnd,

    Popup("&Objekt"),
    Popup("&Anordnen"),
    Item("&eins nach hinten\tStrg + Bild rauf", CommandId::OneBack),
    Item("nach &hinten\tStrg + Umsch + Bild rauf", CommandId::ToBack),
    Item("eins nach v&orn\tStrg + Bild runter", CommandId::OneForward),
    Item("nach &vorn\tStrg + Umsch + Bild runter", CommandId::ToFront),
    kEnd,
    Item("&Vieleck...", CommandId::Polygon),
    Item("&Kreis...", CommandId::Circle),
    Item("&Isokreis...", CommandId::IsoCircle),
    Item("&Sinus...", CommandId::Sine),
    Item("S&pirale...", CommandId::Spiral),
    kEnd,

    Popup("&Ansicht"),
    Item("&Eigenschaften...", CommandId::Properties),
    Item("E&benen...", CommandId::Layers),
    Item("&Konzept", CommandId::Concept),
    Item("&Ganze Seite\tStrg+0", CommandId::FitPage),
    Item("&Vergrößern\tStrg++", CommandId::ZoomIn),
    Item("Verklei&nern\tStrg+-", CommandId::ZoomOut),
    Item("&100 %\tStrg+1", CommandId::ZoomActual),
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
    Item("&Info && Online-Hilfe...\tF1", CommandId::Info),
    kEnd,
};

// Each row gives the kind of key, its character or number, three modifier flags and the command.
// Read against the menu texts, the first flag is Strg and the second Umschalt: 'S' with true,
// false is Save, with true, true SaveAs. Such pairs differ in a flag alone, so a key has to be
// matched together with its flags. Function keys carry their number, 1 for F1. Several rows may
// lead to one command, as Strg+Y and Strg+Umschalt+Z do for Redo.
constexpr Accelerator kAccelerators[] = {
    {AcceleratorKey::Character, 'N', true, false, false, ToInt(CommandId::New)},
    {AcceleratorKey::Character, 'O', true, false, false, ToInt(CommandId::Open)},
    {AcceleratorKey::Character, 'S', true, false, false, ToInt(CommandId::Save)},
    {AcceleratorKey::Character, 'S', true, true, false, ToInt(CommandId::SaveAs)},
    {AcceleratorKey::Character, 'P', true, false, false, ToInt(CommandId::Print)},
    {AcceleratorKey::Character, 'W', true, false, false, ToInt(CommandId::Close)},
    {AcceleratorKey::Character, 'Q', true, false, false, ToInt(CommandId::Exit)},
    {AcceleratorKey::Function, 1, false, false, false, ToInt(CommandId::Info)},
    {AcceleratorKey::Character, '+', true, false, false, ToInt(CommandId::ZoomIn)},
    {AcceleratorKey::Character, '=', true, false, false,
     ToInt(CommandId::ZoomIn)}, // '+' without Shift on US keys
    {AcceleratorKey::Character, '-', true, false, false, ToInt(CommandId::ZoomOut)},
    {AcceleratorKey::Character, '1', true, false, false, ToInt(CommandId::ZoomActual)},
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

// Nothing in kMenu marks these entries, so a command that is to belong to this group has to be
// added here by hand.
constexpr int kSelectionCommands[] = {
    ToInt(CommandId::Copy),    ToInt(CommandId::Cut),   ToInt(CommandId::Delete), ToInt(CommandId::Rotate),
    ToInt(CommandId::Stretch), ToInt(CommandId::Shear), ToInt(CommandId::Move),
};

} // namespace

// The span views a constant with static storage, so it stays valid for the whole run, and it takes
// its length from the array; a new entry needs no count to be adjusted.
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
