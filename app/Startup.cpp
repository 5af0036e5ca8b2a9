// Start-up after the window is shown.
#include "app/Startup.h"

#include "app/Application.h"
#include "app/DrawingAids.h"
#include "app/Editor.h"
#include "app/StatusBar.h"
#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "app/commands/CommandId.h"
#include "app/commands/FileCommands.h"
#include "app/panel/LayersPanel.h"
#include "app/panel/PropertiesPanel.h"
#include "app/tools/ToolSnapping.h"
#include "model/Document.h"
#include "platform/FileAssociation.h"
#include "platform/MainWindow.h"
#include "platform/StatusHooks.h"

namespace velmar {

namespace {

// Status and panel refreshes asked for by the editing operations reach the window.
class WindowStatusHooks : public platform::StatusHooks {
public:
    void SetStatusText(const char* text) override { velmar::SetStatusText(text); }
    void RefreshPropertiesPanel(Document& document) override {
        velmar::RefreshPropertiesPanel(document);
        // What the layer buttons can do follows the selection.
        RefreshLayersPanel();
    }
};

} // namespace

std::string CommandLinePath(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty())
            line += ' ';
        line += argument;
    }
    std::erase(line, '"');
    return line;
}

void StartEditor(platform::MainWindow& window, const std::vector<std::string>& arguments) {
    static WindowStatusHooks hooks;
    platform::SetStatusHooks(&hooks);
    SetMainWindow(&window);
    LoadDrawingAids(TheDrawingAids());
    FollowDrawingWithSnapIndex(TheDocument());
    // The palette reaches its buttons through the main window, which is known only from here on.
    OnPaletteInit();
    // The panel opens unless it was closed when the editor last ended.
    ShowPropertiesPanel(TheDocument(), &window, 0, 0);
    if (PropertiesPanel* panel = TheEditor().Windows.Properties; panel && panel->Window().ClosedLastRun())
        HidePropertiesPanel(TheDocument());
    window.SetMenuChecked(ToInt(CommandId::Properties), IsPropertiesPanelShown(TheDocument()));
    RefreshPropertiesPanel(TheDocument());
    // The layers panel beside it, likewise.
    ShowLayersPanel(TheDocument(), &window);
    if (LayersPanel* layers = TheLayersPanel(); layers && layers->List().ClosedLastRun())
        HideLayersPanel();
    window.SetMenuChecked(ToInt(CommandId::Layers), IsLayersPanelShown());
    // The title's mark of unsaved changes and the layers panel follow every step, undo, redo and
    // save.
    TheDocument().GetHistory().SetChangeListener([] {
        UpdateTitle(TheDocument().FileName.CStr());
        RefreshLayersPanel();
    });
    UpdateTitle(TheDocument().FileName.CStr());
    platform::RegisterFileAssociation();
    const std::string path = CommandLinePath(arguments);
    if (!path.empty())
        OpenFileByName(TheDocument(), path.c_str());
    window.FocusFrame();
    InvalidateCanvas(true);
}

} // namespace velmar
