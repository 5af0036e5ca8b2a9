// The globals of the running editor: the one document and the main window.
#pragma once

namespace velmar::platform {
class MainWindow;
}

namespace velmar {

class Document;

// The one document of the program run, owned by TheEditor() (app/Editor.h).
Document& TheDocument();
// The main window; null until it exists (and in tests without a window).
platform::MainWindow* GetMainWindow();
// Sets the main window (not owned) and makes its canvas the document's drawing target; null
// detaches both.
void SetMainWindow(platform::MainWindow* window);

} // namespace velmar
