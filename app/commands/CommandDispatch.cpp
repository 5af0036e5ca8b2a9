// The dispatch table; commands that change the document repaint the canvas afterwards.
#include "app/commands/CommandDispatch.h"

#include "app/Application.h"
#include "app/DrawingAids.h"
#include "app/canvas/ScrollIntoView.h"
#include "app/canvas/View.h"
#include "app/canvas/ViewExtent.h"
#include "app/commands/ClipboardCommands.h"
#include "app/commands/CommandId.h"
#include "app/commands/ExportCommands.h"
#include "app/commands/FileCommands.h"
#include "app/commands/HistoryCommands.h"
#include "app/commands/ImportCommands.h"
#include "app/commands/OutOfMemory.h"
#include "app/commands/PrintCommands.h"
#include "app/commands/RecentFiles.h"
#include "app/dialogs/GeneratorDialogs.h"
#include "app/dialogs/InfoDialog.h"
#include "app/dialogs/IsoCircleDialog.h"
#include "app/dialogs/IsoSpaceDialogs.h"
#include "app/dialogs/TransformDialogs.h"
#include "app/panel/LayersPanel.h"
#include "app/panel/PropertiesPanel.h"
#include "app/tools/Tools.h"
#include "editing/Arrange.h"
#include "editing/DeleteFromDocument.h"
#include "editing/LayerCommands.h"
#include "editing/SelectLayerObjects.h"
#include "editing/TextToPath.h"
#include "model/Document.h"
#include "model/SelectionStatus.h"
#include "nativeformat/Clipboard.h"
#include "platform/MainWindow.h"
#include "platform/Ui.h"
#include "transforms/IsoProjection.h"

namespace velmar {

namespace {

// Maps a command id to its operation and decides what is refreshed afterwards. DispatchCommand
// first lets the current layer refuse commands that add objects, then calls Run inside
// RunReportingOutOfMemory. The number Run returns steers the rest: 1 leads to the selection
// notice, both panels and a canvas repaint, 0 to none of these, and -1 makes DispatchCommand
// return false. The concept and properties toggles take their present state from the menu's check
// marks, so the marks have to be set again after each switch.
bool IsMenuChecked(int id) {
    const platform::MainWindow* window = GetMainWindow();
    return window && window->IsMenuChecked(id);
}

void SetMenuChecked(int id, bool checked) {
    if (platform::MainWindow* window = GetMainWindow())
        window->SetMenuChecked(id, checked);
}

// Runs the operation of id; returns whether the canvas is repainted, or -1 for an unknown id.
int Run(Document& document, CommandId id) {
    // Recent files have no case in the switch, so they are caught before it. Here and below, the
    // comma runs the operation, drops its result and returns the number after it.
    if (IsRecentFileCommand(ToInt(id)))
        return OpenRecentFile(document, ToInt(id)), 1;
    switch (id) {
    case CommandId::Exit:
        if (platform::MainWindow* window = GetMainWindow())
            window->Close();
        return 0;
    case CommandId::Undo:
        // False from UndoCommand becomes 0, so canvas and panels are left as they are; Redo works
        // the same way.
        return UndoCommand(document) ? 1 : 0;
    case CommandId::Redo:
        return RedoCommand(document) ? 1 : 0;
    case CommandId::New:
    case CommandId::Close:
        // Close does not remove the document object; like New, it runs NewDrawing on it.
        return NewDrawing(document), 1;
    case CommandId::Open:
        return OpenDrawing(document), 1;
    case CommandId::Save:
        return SaveDrawing(document), 1;
    case CommandId::SaveAs:
        return SaveDrawingAs(document), 1;
    case CommandId::ImportExchange:
        return ImportExchangeCommand(document), 1;
    case CommandId::ImportSvg:
        return ImportPictureCommand(document, PictureFormat::Svg), 1;
    case CommandId::ImportDxf:
        return ImportPictureCommand(document, PictureFormat::Dxf), 1;
    case CommandId::ExportExchange:
        return ExportExchangeCommand(document), 0;
    case CommandId::ExportSvg:
        return ExportSvgCommand(document), 0;
    case CommandId::ExportEmf:
        return ExportEmfCommand(document), 0;
    case CommandId::ExportPdf:
        return ExportPdfCommand(document), 0;
    case CommandId::ExportPng:
        return ExportPngCommand(document), 0;
    case CommandId::Copy:
        // Copying leaves the drawing as it is, hence 0, while Cut also deletes the selection and
        // returns 1.
        return CopyCommand(document), 0;
    case CommandId::Paste:
        return PasteCommand(document), 1;
    case CommandId::Cut:
        return CutCommand(document), 1;
    case CommandId::Delete:
        return DeleteSelection(document, CurrentDeleteTarget(document)), 1;
    case CommandId::OneBack:
        return ArrangeSelection(document, ArrangeDownOne), 1;
    case CommandId::ToBack:
        return ArrangeSelection(document, ArrangeToBottom), 1;
    case CommandId::OneForward:
        return ArrangeSelection(document, ArrangeUpOne), 1;
    case CommandId::ToFront:
        return ArrangeSelection(document, ArrangeToTop), 1;
    case CommandId::TextToPath:
        return ConvertSelectedTextToPaths(document), 1;
    case CommandId::Rotate:
        return RotateSelection(document), 1;
    case CommandId::Stretch:
        return StretchSelection(document), 1;
    case CommandId::Shear:
        return ShearSelection(document), 1;
    case CommandId::Move:
        return MoveSelection(document), 1;
    case CommandId::Cylinder:
        return WrapSelectionOnCylinder(document), 1;
    case CommandId::PlaneRotation:
        return RotatePlaneInSpace(document), 1;
    case CommandId::IsoLeft:
        return IsoProjectSelection(document, ToLeft), 1;
    case CommandId::IsoRight:
        return IsoProjectSelection(document, ToRight), 1;
    case CommandId::IsoTop1:
        return IsoProjectSelection(document, ToTop1), 1;
    case CommandId::IsoTop2:
        return IsoProjectSelection(document, ToTop2), 1;
    case CommandId::IsoBackLeft:
        return IsoProjectSelection(document, FromLeft), 1;
    case CommandId::IsoBackRight:
        return IsoProjectSelection(document, FromRight), 1;
    case CommandId::IsoBackTop1:
        return IsoProjectSelection(document, FromTop1), 1;
    case CommandId::IsoBackTop2:
        return IsoProjectSelection(document, FromTop2), 1;
    case CommandId::Properties:
        return ToggleProperties(document), 0;
    case CommandId::Layers:
        return ToggleLayersPanel(document), 0;
    case CommandId::Concept:
        // No object changes, but Paint passes DrawConcept to the layers in this mode, so the
        // canvas has to be drawn again.
        return ToggleConceptMode(document), 1;
    case CommandId::SelectAll:
        return SelectVisibleObjects(document), 1;
    case CommandId::FitPage:
        // FitPageToCanvas and SetZoom change only the view and leave the repaint to their caller,
        // which the 1 provides.
        return FitPageToCanvas(document), 1;
    case CommandId::ZoomIn:
        return ZoomStepAboutCentre(document, false), 1;
    case CommandId::ZoomOut:
        return ZoomStepAboutCentre(document, true), 1;
    case CommandId::ZoomActual:
        // Pixel (0, 0) stands for the canvas centre, so the point in the middle stays there.
        return SetZoom(document, 1.0, 0, 0), 1;
    case CommandId::Info:
        return RunInfoDialog(), 0;
    case CommandId::Polygon:
        return PolygonCommand(document), 1;
    case CommandId::Circle:
        return CircleCommand(document), 1;
    case CommandId::Sine:
        return SineCommand(document), 1;
    case CommandId::Spiral:
        return SpiralCommand(document), 1;
    case CommandId::Settings:
        return SettingsCommand(document), 1;
    case CommandId::Print:
        return PrintCommand(document), 0;
    case CommandId::PlaneFlat:
        // The plane and snap commands take no document; 0 means that no repaint is requested from
        // here.
        return SetFacePlane(FacePlane::Flat), 0;
    case CommandId::PlaneLeft:
        return SetFacePlane(FacePlane::Left), 0;
    case CommandId::PlaneRight:
        return SetFacePlane(FacePlane::Right), 0;
    case CommandId::PlaneTop:
        return SetFacePlane(FacePlane::Top), 0;
    case CommandId::PlaneCycle:
        return CycleFacePlane(), 0;
    case CommandId::GridSnap:
        return ToggleGridSnap(), 0;
    case CommandId::ObjectSnap:
        return ToggleObjectSnap(), 0;
    case CommandId::IsoCircle:
        return IsoCircleCommand(document), 0;
    }
    // Reached by numbers without a case, since DispatchCommand casts its int to CommandId
    // unchecked.
    return -1;
}

// The commands that put new objects into the drawing, selected.
bool MakesNewObjects(CommandId id) {
    // The list serves two purposes: a command named here can be refused by the current layer, and
    // its result is scrolled into view. A command added here gets both.
    switch (id) {
    case CommandId::Paste:
    case CommandId::Polygon:
    case CommandId::Circle:
    case CommandId::Sine:
    case CommandId::Spiral:
        return true;
    default:
        return false;
    }
}

// A command that would put objects into a hidden or locked layer says why instead of running.
bool RefusedByCurrentLayer(Document& document, CommandId id) {
    // ImportExchange is named separately because it can be refused too, but DispatchCommand does
    // not scroll to what it brings in.
    if (!MakesNewObjects(id) && id != CommandId::ImportExchange)
        return false;
    // An empty text means that the layer accepts new objects.
    const String why = CurrentLayerRefusal(document);
    if (why.IsEmpty())
        return false;
    // The text goes in as an argument, not as the format, so a percent sign in it is shown as it
    // is.
    ShowMessage("%s", why.CStr());
    return true;
}

} // namespace

void ToggleConceptMode(Document& document) {
    // The check mark, not the document, is the state being toggled; without a main window it reads
    // as off.
    const bool on = !IsMenuChecked(ToInt(CommandId::Concept));
    document.SetConceptMode(on);
    SetMenuChecked(ToInt(CommandId::Concept), on);
}

void ToggleProperties(Document& document) {
    // Read before the panel is switched, since the new check mark is the opposite of this value.
    const bool shown = IsMenuChecked(ToInt(CommandId::Properties));
    if (shown)
        HidePropertiesPanel(document);
    else
        ShowPropertiesPanel(document, GetMainWindow(), 0, 0);
    SetMenuChecked(ToInt(CommandId::Properties), !shown);
}

bool DispatchCommand(Document& document, int id) {
    // A refused command counts as handled: the message has been shown, and true keeps it apart
    // from an unknown id.
    if (RefusedByCurrentLayer(document, static_cast<CommandId>(id)))
        return true;
    int repaint = 1; // what a command did before it ran out of memory is shown
    RunReportingOutOfMemory([&] {
        // Taken before Run so that the two counts can be compared: 41 before and 43 after means
        // new objects and a possible scroll, 41 both times leaves the view alone.
        const u32 idsBefore = document.GetIdCounter();
        repaint = Run(document, static_cast<CommandId>(id));
        // A new object where the user cannot see it would look like nothing happened.
        if (MakesNewObjects(static_cast<CommandId>(id)) && document.GetIdCounter() != idsBefore)
            ScrollSelectionIntoView(document);
        // A command may change what the selected objects are (their nodes, their kind) without
        // changing the selection itself.
        if (repaint > 0)
            SelectionChanged(document);
    });
    // Only an id without an operation gets here with -1; if memory runs out inside Run, repaint
    // keeps its initial 1 and the command still counts as handled.
    if (repaint < 0)
        return false;
    if (repaint > 0) {
        // Commands that change the drawing may have moved or restyled the selection.
        RefreshPropertiesPanel(document);
        RefreshLayersPanel();
        // This comes last, after any scrolling. The request goes to the editor's own canvas,
        // whichever document was passed in.
        InvalidateCanvas(true);
    }
    return true;
}

} // namespace velmar
