// Menu 109 and accelerator table 109 of the main window, as data the window builds itself from.
#pragma once

#include <span>

namespace velmar {

enum class MenuItemKind { Popup, Command, Separator, End, RecentFiles };

// One line of the menu: a popup opens a level that its End closes; RecentFiles stands for the
// entries of the recently opened files, made when the menu opens. Texts are UTF-8 with '&'
// before the access key and "\t" before the shown accelerator.
struct MenuItem {
    MenuItemKind kind;
    const char* text;
    int id; // the command id; for a popup, its position-independent tag (0)
};

std::span<const MenuItem> MainMenuItems();

// Key of an accelerator in the window system's neutral form.
enum class AcceleratorKey { Character, Delete, PageUp, PageDown, Function };

struct Accelerator {
    AcceleratorKey key;
    unsigned character; // the Unicode character for AcceleratorKey::Character, n for Fn
    bool ctrl;
    bool shift;
    bool alt;
    int id;
};

std::span<const Accelerator> MainAccelerators();

// Commands that the menu enabling greys without a selection (the "&Isometrie" submenu is greyed
// as a whole, by its position in "&Bearbeiten": 8, one further down for "Alles auswählen").
std::span<const int> SelectionCommands();
constexpr int kIsometrySubmenuPosition = 9;

} // namespace velmar
