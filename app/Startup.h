// The start-up of the editor once its main window exists.
#pragma once

#include <string>
#include <vector>

namespace velmar::platform {
class MainWindow;
}

namespace velmar {

// The command line as one path: the arguments joined by blanks, every double quote removed.
std::string CommandLinePath(const std::vector<std::string>& arguments);

// Attaches the window, writes the file association, opens the command-line file (if any) and
// asks for the first paint.
void StartEditor(platform::MainWindow& window, const std::vector<std::string>& arguments);

} // namespace velmar
