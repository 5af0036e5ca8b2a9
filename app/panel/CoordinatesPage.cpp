// The coordinates page: the nodes of the selected path as node lines in millimetres, read back
// when the edit loses the focus after a change.
#include "app/panel/PropertyPages.h"

#include "app/canvas/View.h"
#include "app/panel/FieldNumber.h"
#include "model/Document.h"
#include "model/History.h"
#include "model/PathObject.h"
#include "model/SelectionStatus.h"
#include "model/Visit.h"
#include "nativeformat/NativeNodeReader.h"
#include "nativeformat/NativeNodes.h"
#include "text/TextObject.h"

#include <array>

namespace velmar {

namespace {

constexpr std::array<int, 6> kTabStops = {10, 50, 100, 140, 190, 230};

// The position in UTF-16 units of a byte offset into UTF-8 text, as edit fields count.
PathObject* SelectedPath(const Document& document) {
    return document.Selection.Count() > 0 ? As<PathObject>(document.Selection[0]) : nullptr;
}

} // namespace

void CoordinatesPage::OnInit(platform::DialogControls& controls) {
    controls.SetTabStops(kCoordinatesEdit, kTabStops);
    controls.SetText(kCoordinatesStatus, "-");
}

void CoordinatesPage::Refresh(platform::DialogControls& controls) {
    Filling filling(*this);
    String text;
    if (const PathObject* path = SelectedPath(document_)) {
        WriteNodes(text, path->Points().Data(), path->Types().Data(), path->CountNodes(), true);
        text.ReplaceChar('.', ',');
    }
    controls.SetText(kCoordinatesEdit, text.CStr());
    controls.SetText(kCoordinatesStatus, "");
    modified_ = false;
}

void CoordinatesPage::OnCommand(platform::DialogControls& controls, int id,
                                platform::Notification notification) {
    if (id != kCoordinatesEdit || filling_)
        return;
    if (notification == platform::Notification::Changed) {
        modified_ = true;
        controls.SetText(kCoordinatesStatus, "geändert");
    } else if (notification == platform::Notification::KillFocus && modified_) {
        modified_ = false;
        Apply(controls);
    }
}

void CoordinatesPage::Apply(platform::DialogControls& controls) {
    const std::string text = WithDecimalPoint(controls.GetText(kCoordinatesEdit));
    PathObject nodes;
    std::size_t error = 0;
    if (!ReadNodes(text, nodes, true, error)) {
        controls.SetText(kCoordinatesStatus, "Fehler");
        std::size_t end = text.find_first_of("\r\n", error + 1);
        if (end == std::string::npos)
            end = text.size();
        controls.SetFocus(kCoordinatesEdit);
        controls.SelectRange(kCoordinatesEdit, UnitOffset(text, error), UnitOffset(text, end));
        return;
    }
    PathObject* path = SelectedPath(document_);
    // A single point is no path; the list is kept as typed and nothing changes.
    if (nodes.CountNodes() < 2 || !path)
        return;
    HistoryStep undoStep(document_, *path);
    path->ClearNodes();
    path->AppendNodesOffset(nodes, 0.0, 0.0);
    UpdateSelectionStatus(document_); // the node count
    InvalidateCanvas(true);
    controls.SetText(kCoordinatesStatus, "OK");
}

} // namespace velmar
