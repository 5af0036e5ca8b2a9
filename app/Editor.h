// Editor: the drawing being edited and what the editor keeps beside it. The model's Document
// holds the drawing (object tree, layers, ids, file name, history, selection); the editor owns it
// and holds the windows that show it.
#pragma once

#include "model/Document.h"

namespace velmar {

namespace platform {
class CanvasWindow;
}
class PropertiesPanel;

// Windows that show the document; null until they exist.
struct EditorWindows {
    platform::CanvasWindow* Canvas = nullptr;
    PropertiesPanel* Properties = nullptr;
};

class Editor {
public:
    Document& GetDocument() { return document_; }
    const Document& GetDocument() const { return document_; }

    EditorWindows Windows;

private:
    Document document_;
};

// The editor of the program run (its document is TheDocument()).
Editor& TheEditor();
// The windows that show document: the editor's for its document, none for any other.
const EditorWindows& WindowsOf(const Document& document);

} // namespace velmar
