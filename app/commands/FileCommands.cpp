// File commands around the native file level (LoadFile, WriteFile, AddDefaultExtension).
#include "app/commands/FileCommands.h"

#include "app/Application.h"
#include "app/Palette.h"
#include "app/StatusBar.h"
#include "app/commands/ImportCommands.h"
#include "app/commands/RecentFiles.h"
#include "app/dialogs/UnsavedChanges.h"
#include "app/panel/LayersPanel.h"
#include "app/panel/PropertiesPanel.h"
#include "app/tools/CanvasCursor.h"
#include "app/tools/Tools.h"
#include "exchange/DrawingContent.h"
#include "exchange/ExchangeFile.h"
#include "import/PictureImport.h"
#include "model/Document.h"
#include "nativeformat/NativeFile.h"
#include "platform/DialogControls.h"
#include "platform/MainWindow.h"

namespace velmar {

namespace {

// The palette and the pointer show the select tool again after the drawing was replaced (the
// reset sets the tool number only).
void ShowSelectTool(Document& document) {
    if (platform::MainWindow* window = GetMainWindow())
        window->Palette().SetChecked(PaletteButtons()[ToolSelect], true);
    SetCanvasCursor(document, platform::CursorId::Arrow);
}

// The drawing replaced by the exchange file, as its import brings it in; unnamed, so that saving
// asks for a name rather than writing native text over the exchange file.
bool OpenExchangeFile(Document& document, const char* path) {
    document.Reset();
    const bool read = ImportExchangeFile(document, path);
    ShowSelectTool(document);
    UpdateTitle(nullptr);
    if (read)
        AddRecentFile(path);
    RefreshPropertiesPanel(document);
    RefreshLayersPanel();
    return read;
}

} // namespace

platform::FileDialogRequest NativeFileRequest(const Document& document) {
    return {{{"Velmar-Dateien *.velMar", "*.velMar"}, {"Alle Dateien *.*", "*.*"}},
            document.FileName.CStr(),
            "velMar"};
}

void NewDrawing(Document& document) {
    if (!ConfirmDiscardChanges(document))
        return;
    document.Reset();
    ShowSelectTool(document);
    UpdateTitle(nullptr);
    RefreshLayersPanel();
}

bool OpenFileByName(Document& document, const char* path) {
    // Told by content: the desktop offers exchange files of any name to the editor.
    if (ContentOfFile(path) == DrawingContent::Exchange)
        return OpenExchangeFile(document, path);
    // An SVG picture or a DXF drawing becomes a new, unnamed drawing: saving asks for a name.
    const bool picture = PictureFormatOfName(path).has_value();
    if (picture ? !OpenPictureFile(document, path) : LoadFile(document, path) == 0)
        return false;
    ShowSelectTool(document);
    UpdateTitle(picture ? nullptr : document.FileName.CStr());
    AddRecentFile(picture ? path : document.FileName.CStr());
    // The style for new objects was reset with the drawing.
    RefreshPropertiesPanel(document);
    RefreshLayersPanel();
    return true;
}

void OpenDrawing(Document& document) {
    if (!ConfirmDiscardChanges(document))
        return;
    platform::FileDialogRequest request = NativeFileRequest(document);
    request.filters.insert(request.filters.end() - 1,
                           {PictureFileFilter(PictureFormat::Svg), PictureFileFilter(PictureFormat::Dxf)});
    std::string path;
    if (platform::CurrentFileDialogs().AskOpenFileName(request, path))
        OpenFileByName(document, path.c_str());
}

void SaveDrawing(Document& document) {
    if (document.FileName.IsEmpty()) {
        SaveDrawingAs(document);
        return;
    }
    const String path = document.FileName;
    if (WriteFile(document, path.CStr()) > 0)
        UpdateTitle(path.CStr());
}

void SaveDrawingAs(Document& document) {
    std::string chosen;
    if (!platform::CurrentFileDialogs().AskSaveFileName(NativeFileRequest(document), chosen))
        return;
    const String path = AddDefaultExtension(chosen.c_str(), ".velMar");
    if (WriteFile(document, path.CStr()) > 0) {
        UpdateTitle(path.CStr());
        AddRecentFile(path.CStr());
    }
}

} // namespace velmar
