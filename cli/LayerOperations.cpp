// `velmar-cli apply` operations on layers, addressed by name: new, current, hidden, locked,
// renamed, deleted, and moving the selection to one.
#include "cli/ApplyOperation.h"
#include "cli/CliUi.h"

#include "editing/LayerCommands.h"
#include "editing/MoveToLayer.h"
#include "model/Document.h"
#include "model/Layer.h"

#include <algorithm>

namespace velmar::cli {

namespace {

using Args = std::span<const std::string>;

// The position of the layer named name; a drawing without it is bad input, reported here.
bool Named(const Document& document, const std::string& name, u32& index) {
    const int found = FindLayer(document, name.c_str());
    if (found < 0) {
        ReportError("keine Ebene \"" + name + "\" in der Zeichnung");
        return false;
    }
    index = static_cast<u32>(found);
    return true;
}

bool New(Document& document, Args args, std::string&) {
    return AddLayerAbove(document, args[0].c_str()) != nullptr;
}

bool Select(Document& document, Args args, std::string&) {
    u32 index = 0;
    return Named(document, args[0], index) && SetCurrentLayer(document, index);
}

template <bool Hidden> bool Hide(Document& document, Args args, std::string&) {
    u32 index = 0;
    if (!Named(document, args[0], index))
        return false;
    SetLayerHidden(document, index, Hidden);
    return true;
}

template <bool Locked> bool Lock(Document& document, Args args, std::string&) {
    u32 index = 0;
    if (!Named(document, args[0], index))
        return false;
    SetLayerLocked(document, index, Locked);
    return true;
}

bool Rename(Document& document, Args args, std::string&) {
    u32 index = 0;
    if (!Named(document, args[0], index))
        return false;
    RenameLayer(document, index, args[1].c_str());
    return true;
}

bool Delete(Document& document, Args args, std::string&) {
    u32 index = 0;
    if (!Named(document, args[0], index))
        return false;
    if (DeleteLayer(document, index))
        return true;
    ReportError("die letzte Ebene \"" + args[0] + "\" kann nicht gelöscht werden");
    return false;
}

bool MoveTo(Document& document, Args args, std::string&) {
    u32 index = 0;
    if (!Named(document, args[0], index))
        return false;
    const Layer* layer = document.LayerAt(index);
    if (layer && layer->IsLocked()) {
        ReportError("die Ebene \"" + args[0] + "\" ist gesperrt");
        return false;
    }
    MoveSelectionToLayer(document, index);
    return true;
}

} // namespace

bool CurrentLayerTakesObjects(Document& document) {
    // Asked without making a layer (CurrentLayer would): a drawing without one gets it from the
    // step that adds, which undo takes back.
    const u32 layers = document.LayerCount();
    const Layer* layer =
        layers > 0 ? document.LayerAt(std::min(document.GetCurrentLayerIndex(), layers - 1)) : nullptr;
    if (layer && layer->IsLocked()) {
        ReportError("die aktuelle Ebene \"" + std::string(layer->GetName().CStr()) + "\" ist gesperrt");
        return false;
    }
    return true;
}

namespace {

const RegisterApplyOperations registration{
    {"layer-new", 1, 1, New},          {"layer-select", 1, 1, Select},   {"layer-hide", 1, 1, Hide<true>},
    {"layer-show", 1, 1, Hide<false>}, {"layer-lock", 1, 1, Lock<true>}, {"layer-unlock", 1, 1, Lock<false>},
    {"layer-rename", 2, 2, Rename},    {"layer-delete", 1, 1, Delete},   {"move-to-layer", 1, 1, MoveTo},
};

} // namespace

} // namespace velmar::cli
