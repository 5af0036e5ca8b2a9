// Every command that changes a drawing is one step: undo gives the drawing of before, redo the one
// of after, byte for byte, with node marks, layers and the selection.
#include "EditingFixture.h"

#include "app/commands/ExportCommands.h"
#include "editing/Arrange.h"
#include "editing/DeleteFromDocument.h"
#include "editing/LayerCommands.h"
#include "editing/MoveToLayer.h"
#include "editing/NodeMenu.h"
#include "editing/ObjectMenu.h"
#include "editing/SelectLayerObjects.h"
#include "exchange/ExchangeFile.h"
#include "generators/AddGeneratedPath.h"
#include "model/History.h"
#include "model/Selection.h"
#include "nativeformat/Clipboard.h"
#include "nativeformat/NativeReader.h"
#include "nativeformat/NativeWriter.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "properties/PropertyCommands.h"
#include "transforms/CylinderWrapCommand.h"
#include "transforms/IsoProjection.h"
#include "transforms/IsoSpaceDialogValues.h"
#include "transforms/PlaneRotationCommand.h"
#include "transforms/TransformSelection.h"

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace velmar::testing {
namespace {

// Layer 0 holds G with a and b, then c, p and T; layer 1 holds q. The shapes serve the steps
// below: c has two subpaths to join or separate, p has five nodes on one line, and T is text to
// convert. Steps find objects by these names, and LockedLayerTest searches for the line of the
// second layer, so renaming something here means changing those places too.
constexpr const char* kDrawing =
    "Velmar Version 1.0\r\n"
    "\r\nLayer EVP Main\r\n"
    "\r\nGroup G\r\n"
    "\r\nPathObject a\r\nM\t0\t0\r\nL\t10\t0\r\nL\t10\t10\r\nB\r\n"
    "\r\nPathObject b\r\nM\t20\t0\r\nL\t30\t0\r\nS\r\n"
    "GroupEnd\r\n"
    "\r\nPathObject c\r\nM\t0\t50\r\nL\t10\t50\r\nM\t20\t50\r\nL\t30\t50\r\nS\r\n"
    "\r\nPathObject p\r\nM\t0\t100\r\nL\t10\t100\r\nL\t20\t100\r\nL\t30\t100\r\n"
    "L\t40\t100\r\nS\r\n"
    "\r\nTextObject T\r\nFillColor 0\r\nText F 0 200 Hi\r\n"
    "\r\nLayer EVP Second\r\n"
    "\r\nPathObject q\r\nM\t0\t300\r\nL\t50\t300\r\nS\r\n"
    "\r\nVelmarEnd\r\n";

// Keeps the clipboard in a string and installs itself for as long as it lives. A test must create
// it before the first step that cuts, copies or pastes, and keep it until the last one.
class TextClipboard : public platform::Clipboard {
public:
    TextClipboard() { platform::SetClipboard(this); }
    ~TextClipboard() override { platform::SetClipboard(nullptr); }
    bool HasText() const override { return !text.empty(); }
    bool GetText(std::u16string& out) const override {
        // Widens byte by byte, one UTF-16 unit per char, which is right for ASCII text. An empty
        // clipboard empties out as well and reports false.
        out.assign(text.begin(), text.end());
        return !text.empty();
    }
    void SetText(const std::string& bytes) override { text = bytes; }

    std::string text;
};

// Answers an open request with a fixed path in place of a dialog, so a command that asks for a
// file can run unattended. It is installed from construction to destruction, so it has to exist
// before the command starts.
class ChosenFile : public platform::FileDialogs {
public:
    explicit ChosenFile(std::string chosen) : path(std::move(chosen)) { platform::SetFileDialogs(this); }
    ~ChosenFile() override { platform::SetFileDialogs(nullptr); }
    bool AskOpenFileName(const platform::FileDialogRequest&, std::string& out) override {
        out = path;
        return true;
    }
    bool AskSaveFileName(const platform::FileDialogRequest&, std::string&) override { return false; }

    std::string path;
};

// Walks depth first and writes one line per leaf; a selected path with type bytes 1 and 2 would
// give its name, then "*1,2,". A container adds nothing of its own. Document and Layer are passed
// in as roots too, so the cast to Group relies on both being containers of that type.
void AppendLeaves(GraphicObject& object, std::string& out) {
    if (IsContainerKind(object.Kind())) {
        for (GraphicObject* child : static_cast<Group&>(object).Children())
            AppendLeaves(*child, out);
        return;
    }
    out += object.GetName().CStr();
    out += object.IsSelected() ? "*" : "-";
    if (object.Kind() == ObjectKind::Path)
        for (u8 type : static_cast<PathObject&>(object).Types())
            out += std::to_string(type) + ",";
    out += "\n";
}

// The native text, each leaf's selected bit and node-type bytes (node marks included), the
// selection in document order and the current layer.
std::string StateOf(Document& document) {
    String native;
    WriteNative(document, native);
    std::string state(native.View());
    AppendLeaves(document, state);
    state += "selection:";
    for (GraphicObject* object : document.Selection) {
        // Objects are identified by their position and not by address, so the text still compares
        // equal if undo or redo has built an object anew. A key of 0 and 2 is written as "0.2."
        // and a space ends it.
        U32Array key;
        object->DocumentOrderKey(key);
        for (u32 index : key)
            state += std::to_string(index) + ".";
        state += " ";
    }
    state += "\ncurrent layer " + std::to_string(document.GetCurrentLayerIndex());
    return state;
}

// Groups too (the tree search leaves out a group's own name).
GraphicObject* Named(GraphicObject& object, const char* name) {
    // The object's own name is tested before its children, so with duplicate names the first one
    // in document order wins.
    if (object.GetName().View() == name)
        return &object;
    if (IsContainerKind(object.Kind()))
        for (GraphicObject* child : static_cast<Group&>(object).Children())
            if (GraphicObject* found = Named(*child, name))
                return found;
    return nullptr;
}

void Select(Document& document, std::initializer_list<const char*> names) {
    // Starting from an empty selection makes the result depend on the names alone. A name that is
    // not found is skipped silently; the chain test needs this, because its earlier steps delete
    // and rename objects that later steps ask for.
    Deselect(document, nullptr);
    for (const char* name : names)
        if (GraphicObject* object = Named(document, name))
            AddToSelection(document, object, false);
}

// Selects path with the given nodes marked.
void SelectNodes(Document& document, const char* path, std::initializer_list<int> nodes) {
    Select(document, {path});
    GraphicObject* object = Named(document, path);
    // The name may belong to a group or a text, or to nothing, and the cast below is valid for a
    // path alone.
    if (!object || object->Kind() != ObjectKind::Path)
        return;
    for (int node : nodes)
        static_cast<PathObject*>(object)->SelectNode(node, false);
}

void SelectNodesOfP(Document& document) {
    // Nodes count from 0, so these are the inner nodes at x = 10 and x = 20, the two ends of one
    // segment.
    SelectNodes(document, "p", {1, 2});
}

// One entry serves the single-step test, the chain test and the locked-layer test. The name is
// more than a label: it becomes part of the test name, so it must be unique and made of letters,
// digits or underscores. The tests also filter by it, looking for "Node" or "Layer" at the start
// or "Empty" anywhere.
struct StepCase {
    const char* name;
    std::function<void(Document&)> prepare; // selection changes only: no step
    std::function<void(Document&)> command;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of the step on a failure;
// otherwise it would dump the bytes of the struct.
void PrintTo(const StepCase& step, std::ostream* out) {
    *out << step.name;
}

class UndoStepsTest : public EditingTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UndoStepsTest, UndoGivesTheDrawingOfBeforeAndRedoTheOneOfAfter) {
    TextClipboard clipboard;
    ASSERT_TRUE(LoadNativeText(document, kDrawing));
    // Drops whatever loading may have left in the history, so that the one step counted below can
    // come from the command alone.
    document.GetHistory().Clear();
    GetParam().prepare(document);
    ASSERT_FALSE(document.GetHistory().CanUndo()) << "preparing made a step";

    const std::string before = StateOf(document);
    GetParam().command(document);
    const std::string after = StateOf(document);
    // If the two states were equal, the undo and redo comparisons below would hold without proving
    // anything.
    ASSERT_NE(before, after) << "the command changed nothing";
    // A command that changes several objects must still be taken back by a single undo.
    ASSERT_EQ(document.GetHistory().UndoCount(), 1u);

    // The second round undoes a step that has already been redone, which catches a step that uses
    // up its stored data the first time or holds on to objects that redo has replaced.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(document.GetHistory().Undo());
        EXPECT_EQ(StateOf(document), before) << "round " << round;
        EXPECT_FALSE(document.GetHistory().CanUndo());
        ASSERT_TRUE(document.GetHistory().Redo());
        EXPECT_EQ(StateOf(document), after) << "round " << round;
        EXPECT_FALSE(document.GetHistory().CanRedo());
    }
}

Matrix Shift(double dx, double dy) {
    Matrix m;
    m.PreTranslate(dx, dy);
    return m;
}

void SelectAll(Document& document) {
    SelectLayerObjects(document);
}

void Nothing(Document&) {}

// The chain test runs this table from top to bottom on one drawing, so each entry it takes finds
// what the earlier ones left. Moving or inserting an entry changes what later ones work on, and
// may turn them into steps that find nothing to do.
const StepCase kSteps[] = {
    {"Move", SelectAll, [](Document& d) { TransformSelection(d, Shift(5, 7)); }},
    {"MoveOneOfTheGroup", [](Document& d) { Select(d, {"b"}); },
     [](Document& d) { TransformSelection(d, Shift(5, 7)); }},
    {"IsoLeftOfTwo",
     [](Document& d) {
         Select(d, {"c", "p"});
     },
     [](Document& d) { IsoProjectSelection(d, ToLeft); }},
    {"IsoBackFromTop", [](Document& d) { Select(d, {"G"}); },
     [](Document& d) { IsoProjectSelection(d, FromTop1); }},
    {"Cylinder",
     [](Document& d) {
         Select(d, {"c", "p", "T"});
     },
     [](Document& d) { ApplyCylinderWrap(d, RememberedIsoSpaceValues(), 45, true); }},
    {"Plane",
     [](Document& d) {
         Select(d, {"G", "p"});
     },
     [](Document& d) {
         PlaneRotationChoice choice;
         choice.angle1 = 30;
         choice.angle2 = 20;
         ApplyPlaneRotation(d, RememberedIsoSpaceValues(), choice);
     }},
    {"ArrangeToBack", [](Document& d) { Select(d, {"T"}); }, [](Document& d) { ArrangeSelection(d, -111); }},
    {"ArrangeOneForward",
     [](Document& d) {
         // In the drawing c lies between G and p, so two separate objects have to move, not one
         // block.
         Select(d, {"G", "p"});
     },
     [](Document& d) { ArrangeSelection(d, 1); }},
    {"Delete",
     [](Document& d) {
         // G and p lie on the first layer and q on the second, so undo has to put objects back
         // into two layers, each at its old place.
         Select(d, {"G", "p", "q"});
     },
     [](Document& d) { DeleteSelection(d, DeleteTarget::Objects); }},
    {"DeleteInsideGroup", [](Document& d) { Select(d, {"a"}); },
     [](Document& d) { DeleteSelection(d, DeleteTarget::Objects); }},
    {"Cut",
     [](Document& d) {
         // StateOf does not include the clipboard, so what is compared here is the removal of c
         // and T.
         Select(d, {"c", "T"});
     },
     CutSelection},
    {"Paste",
     [](Document& d) {
         Select(d, {"G", "q"});
         // Copying belongs to the preparation: it fills the clipboard for the paste and must not
         // make a step, or the check after preparing fails.
         CopySelection(d);
     },
     PasteClipboard},
    {"PasteIntoNewLayers",
     [](Document& d) {
         // This text brings two layers whose names kDrawing does not have, so the paste is tried
         // with layers as well as objects. It goes straight to the clipboard because no selection
         // of the drawing could produce it.
         platform::CurrentClipboard().SetText(
             "Velmar Version 1.0\r\n\r\nLayer EVP Neu\r\n\r\nPathObject n\r\nM\t1\t1\r\nL\t2\t2\r\nS\r\n"
             "\r\nLayer EvP Versteckt\r\n\r\nPathObject h\r\nM\t3\t3\r\nL\t4\t4\r\nS\r\n");
         Select(d, {"c"});
     },
     PasteClipboard},
    {"Group",
     [](Document& d) {
         // q comes from another layer than c and T, so undoing the group has to return its members
         // to two layers.
         Select(d, {"c", "T", "q"});
     },
     [](Document& d) { RunObjectMenuEntry(d, ObjectMenuGroup, DeleteTarget::Objects); }},
    {"Ungroup", [](Document& d) { Select(d, {"G"}); },
     [](Document& d) { RunObjectMenuEntry(d, ObjectMenuUngroup, DeleteTarget::Objects); }},
    {"Combine",
     [](Document& d) {
         Select(d, {"c", "p"});
     },
     [](Document& d) { RunObjectMenuEntry(d, ObjectMenuCombine, DeleteTarget::Objects); }},
    {"Uncombine", [](Document& d) { Select(d, {"c"}); },
     [](Document& d) { RunObjectMenuEntry(d, ObjectMenuUncombine, DeleteTarget::Objects); }},
    {"TextToPath", [](Document& d) { Select(d, {"T"}); },
     [](Document& d) { RunObjectMenuEntry(d, ObjectMenuTextToPath, DeleteTarget::Objects); }},
    {"Hotspot", [](Document& d) { Select(d, {"c"}); },
     [](Document& d) { RunObjectMenuEntry(d, ObjectMenuHotspot, DeleteTarget::Objects); }},
    {"MenuDelete", [](Document& d) { Select(d, {"q"}); },
     [](Document& d) { RunObjectMenuEntry(d, ObjectMenuDelete, DeleteTarget::Objects); }},
    {"PropertyOnGroup", Nothing,
     [](Document& d) {
         // The group is handed over directly and not through the selection, hence the empty
         // preparation. In the chain, earlier steps may have removed G; then nothing runs and the
         // chain leaves the entry out.
         if (GraphicObject* group = Named(d, "G"))
             ExecPropertyCommand(d, "SetFillColor 0000FF", true, static_cast<Group*>(group));
     }},
    {"NodeInsert", [](Document& d) { Select(d, {"p"}); },
     [](Document& d) {
         // The point lies halfway on the segment of p from (10, 100) to (20, 100), between nodes 1
         // and 2. The other node entries work from marked nodes and pass an empty point.
         RunNodeMenuEntry(d, NodeMenuInsert, {15, 100}, d.View.ZoomFactor);
     }},
    {"NodeDelete", SelectNodesOfP,
     [](Document& d) { RunNodeMenuEntry(d, NodeMenuDelete, {}, d.View.ZoomFactor); }},
    {"NodeSplit", SelectNodesOfP,
     [](Document& d) { RunNodeMenuEntry(d, NodeMenuSplit, {}, d.View.ZoomFactor); }},
    {"NodeToCurve", [](Document& d) { SelectNodes(d, "p", {2}); },
     [](Document& d) { RunNodeMenuEntry(d, NodeMenuToCurve, {}, d.View.ZoomFactor); }},
    {"NodeJoinLine",
     [](Document& d) {
         // Node 1 ends the first subpath of c at (10, 50) and node 2 starts the second at (20,
         // 50), so the line has a gap to close.
         SelectNodes(d, "c", {1, 2});
     },
     [](Document& d) { RunNodeMenuEntry(d, NodeMenuJoinLine, {}, d.View.ZoomFactor); }},
    {"NodeAutoReduce",
     [](Document& d) {
         // The five nodes lie on the line y = 100, so the three inner ones can go without changing
         // the shape.
         SelectNodes(d, "p", {0, 1, 2, 3, 4});
     },
     [](Document& d) { RunNodeMenuEntry(d, NodeMenuAutoReduce, {}, d.View.ZoomFactor); }},
    {"Generator", [](Document& d) { Select(d, {"c"}); },
     [](Document& d) { AddGeneratedPath(d, MakeRect(1, 2, 3, 4)); }},
    {"GeneratorIntoAnEmptyDrawing", [](Document& d) { d.Reset(); },
     [](Document& d) { AddGeneratedPath(d, MakeRect(1, 2, 3, 4)); }},
    {"ImportExchange", [](Document& d) { Select(d, {"c"}); },
     [](Document& d) {
         Document source;
         // A failing ASSERT returns from this lambda and not from the test, which then goes on to
         // compare the states.
         ASSERT_TRUE(LoadNativeText(source, kDrawing));
         // The process id keeps test processes that run at the same time from writing or removing
         // each other's file.
         std::string path = ::testing::TempDir() + "undo-import-" + std::to_string(getpid()) + ".g";
         ASSERT_TRUE(ExportExchangeFile(source, String(path.c_str()), false));
         ChosenFile chosen(path);
         ImportExchangeCommand(d);
         std::remove(path.c_str());
     }},
    {"Property", SelectAll,
     [](Document& d) {
         // Three commands in one text, separated by line feeds, have to count as one step. The new
         // name n also hides the changed objects from later chain entries that look for the old
         // names.
         ExecPropertyCommand(d, "SetStrokeColor 00FF00\nSetPenWidth 2\nSetName n", true, nullptr);
     }},
    {"MoveToLayer",
     [](Document& d) {
         // The three names are not in document order, and a sits inside G while the others lie
         // directly in the layer, so undo must also put a back into its group.
         Select(d, {"T", "c", "a"});
     },
     [](Document& d) { MoveSelectionToLayer(d, 1); }},
    {"LayerNew", [](Document& d) { SetCurrentLayer(d, 0); }, [](Document& d) { AddLayerAbove(d, ""); }},
    {"LayerRename", Nothing, [](Document& d) { RenameLayer(d, 0, "Umriss"); }},
    {"LayerMove", [](Document& d) { SetCurrentLayer(d, 0); }, [](Document& d) { MoveLayer(d, 0, 1); }},
    {"LayerHide", SelectAll, [](Document& d) { SetLayerHidden(d, 0, true); }},
    {"LayerLock", SelectAll, [](Document& d) { SetLayerLocked(d, 1, true); }},
    {"LayerShowAll",
     [](Document& d) {
         // The flags are set on the layers directly, because SetLayerHidden would make a step of
         // its own during the preparation.
         d.LayerAt(0)->SetHidden(true);
         d.LayerAt(1)->SetHidden(true);
     },
     ShowAllLayers},
    {"LayerDelete", SelectAll, [](Document& d) { DeleteLayer(d, 0); }},
};

// All steps one after the other on one drawing: undo walks back through every state, redo forwards.
TEST_F(EditingTest, UndoAndRedoWalkThroughAChainOfSteps) {
    TextClipboard clipboard;
    ASSERT_TRUE(LoadNativeText(document, kDrawing));
    document.GetHistory().Clear();
    // Per step: the drawing as the step found it and as it left it.
    std::vector<std::string> found;
    // Entry i of both lists belongs to the same step. Both are needed, because the preparation of
    // the next step changes the selection in between: left[i] and found[i + 1] may differ.
    std::vector<std::string> left;
    for (const StepCase& step : kSteps) {
        // Node marks set by hand between steps are no step; redo would not bring them back.
        const std::string name = step.name;
        // A result of 0 from rfind with start 0 means that the name begins with "Node". The
        // "Empty" entry is left out because its preparation resets the drawing, which is no step
        // that undo could walk back over.
        if (name.find("Empty") != std::string::npos || name.rfind("Node", 0) == 0)
            continue;
        step.prepare(document);
        // Taken after the preparation, since undo returns to the selection the command started
        // from, not to the one the previous step left.
        const std::string prepared = StateOf(document);
        const u32 steps = document.GetHistory().UndoCount();
        step.command(document);
        if (document.GetHistory().UndoCount() == steps)
            continue; // nothing to do on this drawing
        found.push_back(prepared);
        left.push_back(StateOf(document));
    }
    // Guards against a chain in which most entries find nothing to do and the walk below proves
    // little.
    ASSERT_GT(found.size(), 15u);
    // The test comes before the decrement, so the unsigned index does not wrap inside the loop:
    // three entries give 2, 1, 0.
    for (size_t i = found.size(); i-- > 0;) {
        ASSERT_TRUE(document.GetHistory().Undo());
        ASSERT_EQ(StateOf(document), found[i]) << "undo of step " << i;
    }
    EXPECT_FALSE(document.GetHistory().CanUndo());
    for (size_t i = 0; i < left.size(); ++i) {
        ASSERT_TRUE(document.GetHistory().Redo());
        ASSERT_EQ(StateOf(document), left[i]) << "redo of step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfStep, UndoStepsTest, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// Every command kind, run with the selection it is meant for, never changes what a locked layer
// holds: its objects cannot be selected, and it is the current layer that new objects would go to.
class LockedLayerTest : public EditingTest, public ::testing::WithParamInterface<StepCase> {};

// Like StateOf, but for one layer and without the selection list and the current layer index,
// which a command may change without touching this layer.
std::string ContentOf(Layer& layer) {
    String native;
    WriteNative(layer, native);
    std::string content(native.View());
    AppendLeaves(layer, content);
    return content;
}

TEST_P(LockedLayerTest, NoCommandReachesALockedLayer) {
    TextClipboard clipboard;
    std::string drawing = kDrawing;
    // The lower-case e makes the layer load as locked, as the assertion below confirms. 16 is the
    // length of the text searched for; if kDrawing no longer held it, replace would throw.
    drawing.replace(drawing.find("Layer EVP Second"), 16, "Layer eVP Second");
    ASSERT_TRUE(LoadNativeText(document, drawing));
    document.GetHistory().Clear();
    Layer& locked = *document.LayerAt(1);
    ASSERT_TRUE(locked.IsLocked());
    ASSERT_EQ(document.CurrentLayer(), &locked);
    const std::string before = ContentOf(locked);

    GetParam().prepare(document);
    // Several preparations ask for q, which lies on the locked layer; the selection has to leave
    // it out.
    for (GraphicObject* object : document.Selection)
        EXPECT_NE(LayerOf(*object), &locked) << object->GetName().CStr() << " was selected";
    GetParam().command(document);
    EXPECT_EQ(ContentOf(locked), before);
    // The same object at the same index shows that the command neither replaced the layer nor put
    // another one before it.
    EXPECT_EQ(document.LayerAt(1), &locked);
}

// Not the operations on layers themselves, nor those that start from an empty drawing.
bool IsObjectCommand(const StepCase& step) {
    const std::string name = step.name;
    return name.rfind("Layer", 0) != 0 && name.find("Empty") == std::string::npos;
}

// A new entry in kSteps joins the locked-layer test by itself, unless its name keeps it out.
std::vector<StepCase> ObjectCommands() {
    std::vector<StepCase> commands;
    for (const StepCase& step : kSteps)
        if (IsObjectCommand(step))
            commands.push_back(step);
    return commands;
}

INSTANTIATE_TEST_SUITE_P(EveryCommandKind, LockedLayerTest, ::testing::ValuesIn(ObjectCommands()),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

} // namespace
} // namespace velmar::testing
