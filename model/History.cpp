// Recording, taking back and redoing steps; the changed flag against the saved state.
#include "model/History.h"

#include "model/Document.h"
#include "model/Group.h"
#include "model/Layer.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace velmar {

namespace {

using ObjectList = std::vector<GraphicObject*>;

// The children of one container that a step changed: from start on, before holds the children of
// the state before the step and after those of the state after it.
struct ContainerChange {
    Group* container = nullptr;
    u32 start = 0;
    ObjectList before;
    ObjectList after;
};

struct ContentChange {
    GraphicObject* object = nullptr;
    GraphicObject* other = nullptr;
};

struct LayerLook {
    Layer* layer = nullptr;
    String name;
    bool hidden = false;
    bool locked = false;

    bool operator==(const LayerLook& other) const {
        return layer == other.layer && hidden == other.hidden && locked == other.locked &&
               name.View() == other.name.View();
    }
};

struct LayersLook {
    std::vector<LayerLook> layers;
    u32 current = 0;

    bool operator==(const LayersLook& other) const {
        return current == other.current && layers == other.layers;
    }
};

LayersLook LookOfLayers(Document& document) {
    LayersLook look;
    look.current = document.GetCurrentLayerIndex();
    for (u32 i = 0; i < document.LayerCount(); ++i)
        if (Layer* layer = document.LayerAt(i))
            look.layers.push_back({layer, layer->GetName(), layer->IsHidden() != 0, layer->IsLocked()});
    return look;
}

void ApplyLook(Document& document, const LayersLook& look) {
    for (const LayerLook& layer : look.layers) {
        layer.layer->SetName(layer.name.CStr());
        layer.layer->SetHidden(layer.hidden);
        layer.layer->SetLocked(layer.locked);
    }
    document.SetCurrentLayerIndex(look.current);
}

ObjectList ChildrenOf(const Group& container) {
    return ObjectList(container.Children().begin(), container.Children().end());
}

// Bytes of the object and everything below it.
u64 SubtreeBytes(const GraphicObject& root) {
    u64 bytes = 0;
    std::vector<const GraphicObject*> open{&root};
    while (!open.empty()) {
        const GraphicObject* object = open.back();
        open.pop_back();
        bytes += object->HeldBytes();
        if (IsContainerKind(object->Kind()))
            for (const GraphicObject* child : static_cast<const Group*>(object)->Children())
                open.push_back(child);
    }
    return bytes;
}

// Every selected bit of the listed objects is set or cleared.
void MarkSelected(const PointerArray& selection, bool on) {
    for (GraphicObject* object : selection)
        object->SetSelected(on);
}

void SetSelection(Document& document, const ObjectList& selection) {
    MarkSelected(document.Selection, false);
    document.Selection.Clear();
    document.Selection.Reserve(static_cast<u32>(selection.size()));
    for (GraphicObject* object : selection)
        document.Selection.Append(object);
    MarkSelected(document.Selection, true);
}

} // namespace

struct RecordedStep {
    ~RecordedStep() {
        for (ContentChange& content : contents)
            delete content.other;
        for (GraphicObject* object : done ? beforeOnly : afterOnly)
            delete object;
    }

    void SwapContents() {
        for (ContentChange& content : contents)
            content.object->SwapContent(*content.other);
    }

    void TakeBack(Document& document) {
        SwapContents();
        for (auto it = changes.rbegin(); it != changes.rend(); ++it)
            it->container->SpliceChildren(it->start, static_cast<u32>(it->after.size()), it->before.data(),
                                          static_cast<u32>(it->before.size()));
        ApplyLook(document, lookBefore);
        SetSelection(document, selectionBefore);
        done = false;
    }

    void Apply(Document& document) {
        SwapContents();
        for (ContainerChange& change : changes)
            change.container->SpliceChildren(change.start, static_cast<u32>(change.before.size()),
                                             change.after.data(), static_cast<u32>(change.after.size()));
        ApplyLook(document, lookAfter);
        SetSelection(document, selectionAfter);
        done = true;
    }

    // Each object in scope with a copy of its content; while recording the copy holds the
    // content of before, afterwards the content of the state the drawing is not in.
    std::vector<ContentChange> contents;
    // While recording: every listed container's children of before (start 0, after empty).
    std::vector<ContainerChange> changes;
    // Objects the command took out of the tree.
    ObjectList removed;

    LayersLook lookBefore;
    LayersLook lookAfter;
    ObjectList selectionBefore;
    ObjectList selectionAfter;
    // Objects that only the state before (after) the step holds in its lists; the step owns those
    // of the state the drawing is not in.
    ObjectList beforeOnly;
    ObjectList afterOnly;
    bool done = true;
    std::string mergeKey;
    u64 bytes = 0;
    u64 serialBefore = 0;
    u64 serialAfter = 0;
};

History::History(Document& document) : document_(document) {}

void History::NotifyDrawing(const RecordedStep* step) const {
    if (!drawingListener_)
        return;
    if (!step) {
        drawingListener_({}, true);
        return;
    }
    ObjectList touched;
    for (const ContentChange& content : step->contents)
        touched.push_back(content.object);
    for (const ContainerChange& change : step->changes) {
        touched.push_back(change.container);
        touched.insert(touched.end(), change.before.begin(), change.before.end());
        touched.insert(touched.end(), change.after.begin(), change.after.end());
    }
    drawingListener_(touched, false);
}

History::~History() = default;

bool History::Undo() {
    if (!CanUndo())
        return false;
    RecordedStep& step = *steps_[steps_.size() - 1 - undone_];
    step.TakeBack(document_);
    current_ = step.serialBefore;
    ++undone_;
    NotifyDrawing(&step);
    Notify();
    return true;
}

bool History::Redo() {
    if (!CanRedo())
        return false;
    RecordedStep& step = *steps_[steps_.size() - undone_];
    step.Apply(document_);
    current_ = step.serialAfter;
    --undone_;
    NotifyDrawing(&step);
    Notify();
    return true;
}

void History::Clear() {
    DropRedoSteps();
    steps_.clear();
    current_ = saved_ = ++serials_;
    NotifyDrawing(nullptr);
    Notify();
}

void History::MarkChanged() {
    DropRedoSteps();
    steps_.clear();
    current_ = ++serials_;
    NotifyDrawing(nullptr);
    Notify();
}

bool History::KeepRemoved(GraphicObject* object) {
    if (!object)
        return false;
    if (!recording_) {
        // The caller destroys it: what indexes the drawing must not keep it.
        NotifyDrawing(nullptr);
        return false;
    }
    recording_->removed.push_back(object);
    return true;
}

void History::SetBudget(u64 bytes) {
    budget_ = bytes;
    KeepToBudget();
    Notify();
}

u64 History::HeldBytes() const {
    u64 bytes = 0;
    for (const auto& step : steps_)
        bytes += step->bytes;
    return bytes;
}

bool History::MergesIntoNewest(const RecordedStep& step) const {
    if (step.mergeKey.empty() || undone_ > 0 || steps_.empty() || saved_ == current_)
        return false;
    const RecordedStep& newest = *steps_.back();
    if (newest.mergeKey != step.mergeKey || !newest.changes.empty() || !step.changes.empty() ||
        !newest.beforeOnly.empty() || !step.beforeOnly.empty() ||
        newest.contents.size() != step.contents.size() || !(newest.lookBefore == newest.lookAfter) ||
        !(step.lookBefore == step.lookAfter))
        return false;
    for (size_t i = 0; i < step.contents.size(); ++i)
        if (newest.contents[i].object != step.contents[i].object)
            return false;
    return true;
}

void History::Add(std::unique_ptr<RecordedStep> step) {
    if (MergesIntoNewest(*step)) {
        // The newest step keeps the contents of before its first repeat and now ends here.
        RecordedStep& newest = *steps_.back();
        newest.selectionAfter = std::move(step->selectionAfter);
        NotifyDrawing(step.get());
        Notify();
        return;
    }
    DropRedoSteps();
    step->serialBefore = current_;
    step->serialAfter = current_ = ++serials_;
    // Told before the budget may drop the step and the objects it took out.
    NotifyDrawing(step.get());
    steps_.push_back(std::move(step));
    KeepToBudget();
    Notify();
}

void History::DropRedoSteps() {
    steps_.resize(steps_.size() - undone_);
    undone_ = 0;
}

void History::KeepToBudget() {
    u64 bytes = HeldBytes();
    size_t drop = 0;
    while (drop < steps_.size() && (steps_.size() - drop > kMostSteps || bytes > budget_))
        bytes -= steps_[drop++]->bytes;
    if (drop == 0)
        return;
    if (drop > steps_.size() - undone_) {
        // A step taken back went: the newer ones no longer start from a state the drawing has.
        steps_.clear();
        undone_ = 0;
        return;
    }
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(drop));
}

namespace {

using ObjectSet = std::unordered_set<const GraphicObject*>;

// The object itself or its nearest ancestor in set; null when there is none.
const GraphicObject* InSetOrAbove(const ObjectSet& set, const GraphicObject* object) {
    for (const GraphicObject* up = object; up; up = up->GetParent())
        if (set.count(up))
            return up;
    return nullptr;
}

// The topmost objects below root that are in before.
ObjectList ObjectsOfBefore(GraphicObject& root, const ObjectSet& before) {
    ObjectList found;
    std::vector<GraphicObject*> open{&root};
    while (!open.empty()) {
        GraphicObject* object = open.back();
        open.pop_back();
        if (object != &root && before.count(object))
            found.push_back(object);
        else if (IsContainerKind(object->Kind()))
            for (GraphicObject* child : static_cast<Group*>(object)->Children())
                open.push_back(child);
    }
    return found;
}

} // namespace

HistoryStep::HistoryStep(Document& document, StepScope scope) : document_(document) {
    std::vector<GraphicObject*> objects;
    if (scope == StepScope::Selection)
        objects.assign(document.Selection.begin(), document.Selection.end());
    if (scope == StepScope::Drawing)
        for (GraphicObject* layer : document.Children())
            for (GraphicObject* object : static_cast<Group*>(layer)->Children())
                objects.push_back(object);
    Begin(objects);
}

HistoryStep::HistoryStep(Document& document, GraphicObject& object) : document_(document) {
    Begin({&object});
}

HistoryStep::HistoryStep(Document& document, const std::vector<GraphicObject*>& objects)
    : document_(document) {
    Begin(objects);
}

HistoryStep::HistoryStep(Document& document, const std::vector<Group*>& containers) : document_(document) {
    Begin({}, containers);
}

void HistoryStep::SetMergeKey(const char* key) {
    if (step_ && key)
        step_->mergeKey = key;
}

HistoryStep::~HistoryStep() {
    Commit();
}

void HistoryStep::Begin(const std::vector<GraphicObject*>& objects, const std::vector<Group*>& lists) {
    History& history = document_.GetHistory();
    if (history.Recording())
        return;
    step_ = std::make_unique<RecordedStep>();
    RecordedStep& step = *step_;

    std::vector<Group*> containers;
    ObjectSet listed;
    auto addContainer = [&](GraphicObject* container) {
        if (container && IsContainerKind(container->Kind()) && listed.insert(container).second)
            containers.push_back(static_cast<Group*>(container));
    };
    addContainer(&document_);
    if (document_.LayerCount() > 0)
        addContainer(
            document_.LayerAt(std::min(document_.GetCurrentLayerIndex(), document_.LayerCount() - 1)));
    for (Group* container : lists)
        addContainer(container);

    // Every object in scope and below it gets a copy of its content; the containers among them
    // and around them are listed.
    const ObjectSet inScope(objects.begin(), objects.end());
    ObjectSet copied;
    for (GraphicObject* root : objects) {
        if (!root || !root->GetParent() || InSetOrAbove(inScope, root->GetParent()) ||
            !copied.insert(root).second)
            continue;
        addContainer(root->GetParent());
        std::vector<GraphicObject*> open{root};
        while (!open.empty()) {
            GraphicObject* object = open.back();
            open.pop_back();
            if (GraphicObject* copy = object->Clone())
                step.contents.push_back({object, copy});
            if (IsContainerKind(object->Kind())) {
                addContainer(object);
                for (GraphicObject* child : static_cast<Group*>(object)->Children())
                    open.push_back(child);
            }
        }
    }

    for (Group* container : containers)
        step.changes.push_back({container, 0, ChildrenOf(*container), {}});
    step.selectionBefore.assign(document_.Selection.begin(), document_.Selection.end());
    step.lookBefore = LookOfLayers(document_);
    history.SetRecording(step_.get());
}

bool HistoryStep::Commit() {
    if (!step_)
        return false;
    std::unique_ptr<RecordedStep> owned = std::move(step_);
    RecordedStep& step = *owned;
    History& history = document_.GetHistory();
    history.SetRecording(nullptr);

    // Each container keeps only the run of children between the unchanged ends.
    std::vector<ContainerChange> changes;
    for (ContainerChange& change : step.changes) {
        const ObjectList& before = change.before;
        ObjectList after = ChildrenOf(*change.container);
        size_t head = 0;
        while (head < before.size() && head < after.size() && before[head] == after[head])
            ++head;
        size_t tail = 0;
        while (tail < before.size() - head && tail < after.size() - head &&
               before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        if (head + tail == before.size() && head + tail == after.size())
            continue;
        const auto from = static_cast<std::ptrdiff_t>(head);
        const auto cut = static_cast<std::ptrdiff_t>(tail);
        changes.push_back({change.container, static_cast<u32>(head),
                           ObjectList(before.begin() + from, before.end() - cut),
                           ObjectList(after.begin() + from, after.end() - cut)});
    }
    step.changes = std::move(changes);
    step.lookAfter = LookOfLayers(document_);

    ObjectSet before;
    for (const ContainerChange& change : step.changes)
        before.insert(change.before.begin(), change.before.end());
    // Containers the command made are listed too (empty before), down to the objects that were
    // there before, so that taking the step back empties them.
    ObjectSet after;
    std::vector<GraphicObject*> fresh;
    for (const ContainerChange& change : step.changes)
        for (GraphicObject* object : change.after)
            if (after.insert(object).second && !before.count(object))
                fresh.push_back(object);
    for (size_t i = 0; i < fresh.size(); ++i) {
        GraphicObject* object = fresh[i];
        step.afterOnly.push_back(object);
        if (!IsContainerKind(object->Kind()))
            continue;
        auto* container = static_cast<Group*>(object);
        if (container->ChildCount() == 0)
            continue;
        step.changes.push_back({container, 0, {}, ChildrenOf(*container)});
        for (GraphicObject* child : container->Children())
            if (after.insert(child).second && !before.count(child))
                fresh.push_back(child);
    }

    // Objects removed from the lists of before are kept for undo; those made and removed within
    // the step go now, but not the objects of before they still hold (an empty member left in a
    // group the step made and dropped): those are taken out and kept too.
    ObjectSet kept;
    for (GraphicObject* object : step.removed) {
        if (after.count(object) || !kept.insert(object).second)
            continue;
        if (before.count(object)) {
            step.beforeOnly.push_back(object);
            continue;
        }
        for (GraphicObject* older : ObjectsOfBefore(*object, before)) {
            static_cast<Group*>(older->GetParent())->Detach(older);
            if (kept.insert(older).second)
                step.beforeOnly.push_back(older);
        }
        delete object;
    }
    step.removed.clear();

    const bool changed =
        !step.changes.empty() || !(step.lookBefore == step.lookAfter) ||
        std::any_of(step.contents.begin(), step.contents.end(), [](const ContentChange& content) {
            return !content.object->HasSameContent(*content.other);
        });
    if (!changed)
        return false;

    step.selectionAfter.assign(document_.Selection.begin(), document_.Selection.end());
    u64 bytes = sizeof(RecordedStep) +
                (step.selectionBefore.size() + step.selectionAfter.size()) * sizeof(GraphicObject*) +
                step.contents.size() * sizeof(ContentChange);
    for (const ContentChange& content : step.contents)
        bytes += content.other->HeldBytes();
    for (const ContainerChange& change : step.changes)
        bytes +=
            sizeof(ContainerChange) + (change.before.size() + change.after.size()) * sizeof(GraphicObject*);
    for (const GraphicObject* object : step.beforeOnly)
        bytes += SubtreeBytes(*object);
    for (const GraphicObject* object : step.afterOnly)
        bytes += object->HeldBytes();
    step.bytes = bytes;
    history.Add(std::move(owned));
    return true;
}

} // namespace velmar
