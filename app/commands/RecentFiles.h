// "Zuletzt geöffnet": the last eight drawings opened or saved, newest first, kept between runs,
// and opening one of them or a file dropped on the window.
#pragma once

#include "core/Types.h"

#include <string>
#include <vector>

namespace velmar {

class Document;

constexpr u32 kMostRecentFiles = 8;
// Command ids of the entries, newest first.
constexpr int kRecentFileFirstId = 32890;
constexpr bool IsRecentFileCommand(int id) {
    return id >= kRecentFileFirstId && id < kRecentFileFirstId + static_cast<int>(kMostRecentFiles);
}

// The paths, newest first, as the settings last held them.
std::vector<std::string> RecentFiles();
// Puts path at the front (once), dropping the oldest beyond eight.
void AddRecentFile(const std::string& path);
void RemoveRecentFile(const std::string& path);

// The menu text of entry index: its access key (1 to 8) and the path.
std::string RecentFileMenuText(u32 index, const std::string& path);

// Whether a file of this name can be opened from outside (a drop): .velMar, .g, .jgs, and the
// pictures .svg and .dxf, which open as a new drawing.
bool OpensFromOutside(const std::string& path);
// Opens a drawing or picture by its name as Open does, after the unsaved-changes question; the exchange
// formats (.g, .jgs) go through the exchange import into the drawing. A file that is not there
// any more is reported and taken off the list. False when nothing was opened.
bool OpenFileFromOutside(Document& document, const std::string& path);
// The entry of a recent-file command id.
bool OpenRecentFile(Document& document, int commandId);

} // namespace velmar
