// `velmar-cli apply` operations of the editing commands: selection, grouping, combining, text to
// path, hotspot, delete, arrange, isometric projection, property scripts and node operations.
#include "cli/ApplyOperation.h"
#include "cli/CliUi.h"

#include "editing/Arrange.h"
#include "editing/NodeMenu.h"
#include "editing/ObjectMenu.h"
#include "editing/SelectLayerObjects.h"
#include "model/Document.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "model/Visit.h"
#include "properties/PropertyCommands.h"
#include "text/TextObject.h"
#include "transforms/IsoProjection.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace velmar::cli {

namespace {

using Args = std::span<const std::string>;

// The whole word must be the number.
bool ReadInteger(const std::string& word, long& value) {
    const char* end = word.data() + word.size();
    auto result = std::from_chars(word.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

bool ReadNumber(const std::string& word, double& value) {
    const char* end = word.data() + word.size();
    auto result = std::from_chars(word.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

bool SelectAll(Document& document, Args, std::string&) {
    SelectLayerObjects(document);
    return true;
}

bool SelectName(Document& document, Args args, std::string&) {
    AddToSelection(document, document.FindByName(args[0].c_str(), true), false);
    return true;
}

bool DeselectAll(Document& document, Args, std::string&) {
    Deselect(document, nullptr);
    return true;
}

// Runs a command that may refuse with a message (a group nested beyond what a file keeps): the
// refusal fails the run without a second message.
template <typename Command> bool RefusalFails(std::string& error, Command&& command) {
    MessageWatch watch;
    command();
    if (!watch.Shown())
        return true;
    error.clear();
    return false;
}

bool Iso(Document& document, Args args, std::string& error) {
    static const std::pair<const char*, int> modes[] = {
        {"left", ToLeft},        {"right", ToRight},        {"top1", ToTop1},        {"top2", ToTop2},
        {"from-left", FromLeft}, {"from-right", FromRight}, {"from-top1", FromTop1}, {"from-top2", FromTop2},
    };
    for (const auto& [word, mode] : modes) {
        const int chosen = mode; // clang 14 lambdas cannot capture a structured binding
        if (args[0] == word)
            return RefusalFails(error, [&] { IsoProjectSelection(document, chosen); });
    }
    error = "unbekannte Richtung '" + args[0] +
            "' (left, right, top1, top2, from-left, from-right, from-top1, from-top2)";
    return false;
}

bool GroupObjects(Document& document, Args, std::string& error) {
    return RefusalFails(error, [&] { RunObjectMenuEntry(document, ObjectMenuGroup, DeleteTarget::Objects); });
}

// The object commands run as the context menu runs them: only when their entry is enabled.
template <int Entry> bool ObjectCommand(Document& document, Args, std::string&) {
    RunObjectMenuEntry(document, Entry, DeleteTarget::Objects);
    return true;
}

bool ArrangeStep(Document& document, Args args, std::string& error) {
    long step = 0;
    // The four steps of the stacking menu; any other number would be cut to int or do nothing.
    if (!ReadInteger(args[0], step) ||
        (step != ArrangeToBottom && step != ArrangeDownOne && step != ArrangeUpOne && step != ArrangeToTop)) {
        error = "'" + args[0] + "' ist kein Schritt (-111, -1, 1, 111)";
        return false;
    }
    ArrangeSelection(document, static_cast<int>(step));
    return true;
}

bool Property(Document& document, Args args, std::string&) {
    ExecPropertyCommand(document, args[0].c_str(), true, nullptr);
    return true;
}

PathObject* FirstSelectedPath(Document& document) {
    return As<PathObject>(document.Selection.At(0));
}

// For every entry whether it is an anchor: any entry but a Bézier one, and the third entry of a
// triple, counting the Bézier entries from the start of their run.
std::vector<bool> Anchors(const PathObject& path) {
    std::vector<bool> anchors(path.CountNodes());
    u32 run = 0;
    for (u32 i = 0; i < path.CountNodes(); ++i) {
        run = NodeKind(path.GetNodeType(i)) == NodeBezier ? run + 1 : 0;
        anchors[i] = run % 3 == 0;
    }
    return anchors;
}

bool NodesSelect(Document& document, Args args, std::string& error) {
    std::vector<long> indexes;
    for (const std::string& word : args) {
        long index = 0;
        if (!ReadInteger(word, index)) {
            error = "'" + word + "' ist keine Knotennummer";
            return false;
        }
        indexes.push_back(index);
    }
    PathObject* path = FirstSelectedPath(document);
    if (!path)
        return true;
    path->ClearNodeMarks(-1);
    const std::vector<bool> anchors = Anchors(*path);
    for (long index : indexes)
        if (index >= 0 && static_cast<unsigned long>(index) < anchors.size() &&
            anchors[static_cast<std::size_t>(index)])
            path->SelectNode(static_cast<int>(index), false);
    return true;
}

bool NodeInsert(Document& document, Args args, std::string& error) {
    double x = 0.0, y = 0.0;
    if (!ReadNumber(args[0], x) || !ReadNumber(args[1], y)) {
        error = "X und Y müssen Zahlen sein";
        return false;
    }
    RunNodeMenuEntry(document, NodeMenuInsert, {x, y}, document.View.ZoomFactor);
    return true;
}

template <int Entry> bool NodeCommand(Document& document, Args, std::string&) {
    RunNodeMenuEntry(document, Entry, {}, document.View.ZoomFactor);
    return true;
}

const RegisterApplyOperations registration{
    {"select-all", 0, 0, SelectAll},
    {"select-name", 1, 1, SelectName},
    {"deselect", 0, 0, DeselectAll},
    {"iso", 1, 1, Iso, kOnSelection},
    {"group", 0, 0, GroupObjects, kOnSelection},
    {"ungroup", 0, 0, ObjectCommand<ObjectMenuUngroup>, kOnSelection},
    {"combine", 0, 0, ObjectCommand<ObjectMenuCombine>, kOnSelection},
    {"uncombine", 0, 0, ObjectCommand<ObjectMenuUncombine>, kOnSelection},
    {"text-to-path", 0, 0, ObjectCommand<ObjectMenuTextToPath>, kOnSelection},
    {"hotspot", 0, 0, ObjectCommand<ObjectMenuHotspot>, kOnSelection},
    {"delete", 0, 0, ObjectCommand<ObjectMenuDelete>, kOnSelection},
    {"arrange", 1, 1, ArrangeStep, kOnSelection},
    {"property", 1, 1, Property, kOnSelection},
    {"nodes-select", 1, kAnyNumberOfArgs, NodesSelect, kOnSelection},
    {"node-insert", 2, 2, NodeInsert, kOnSelection},
    {"node-join-line", 0, 0, NodeCommand<NodeMenuJoinLine>, kOnSelection},
    {"node-join-intersection", 0, 0, NodeCommand<NodeMenuJoinIntersection>, kOnSelection},
    {"node-delete", 0, 0, NodeCommand<NodeMenuDelete>, kOnSelection},
    {"node-split", 0, 0, NodeCommand<NodeMenuSplit>, kOnSelection},
    {"node-to-curve", 0, 0, NodeCommand<NodeMenuToCurve>, kOnSelection},
    {"node-to-line", 0, 0, NodeCommand<NodeMenuToLine>, kOnSelection},
    {"node-reduce", 0, 0, NodeCommand<NodeMenuAutoReduce>, kOnSelection},
};

} // namespace

} // namespace velmar::cli
