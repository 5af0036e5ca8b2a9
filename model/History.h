// The history of a document: steps that take back and redo changes of the drawing, and the
// changed flag of the drawing against its saved state.
//
// A command records one step with one scoped object, opened before it changes anything:
//
//     HistoryStep step(document, StepScope::Selection);
//     RotateSelectedObjects(document, angle);
//
// The step is recorded when it goes out of scope (or at Commit), and only when the drawing
// changed. A step copies the own content of the objects in its scope (with everything below
// them) and the child lists of the containers around them, and keeps the objects a command
// removes; undo and redo exchange those contents and lists, so every object keeps its identity
// and recording, undo and redo cost what the step changed, not what the drawing holds. Every
// object the command changes, moves or destroys must be in the scope.
#pragma once

#include "core/String.h"
#include "core/Types.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace velmar {

class Document;
class GraphicObject;
class Group;
struct RecordedStep;

enum class StepScope {
    // The selected objects change, are destroyed or are replaced (transforms, styles, nodes,
    // delete, cut, group, ungroup, combine, arrange, text to path); objects may also be added.
    Selection,
    // Objects or layers are added, layers are renamed, hidden, locked, reordered or removed, the
    // current layer changes; no existing object changes (paste, generators, drawing tools).
    Insert,
    // Every object may change besides (the exchange import moves the whole drawing).
    Drawing,
};

class History {
public:
    static constexpr u64 kDefaultBudget = u64{256} << 20; // bytes of all steps together
    static constexpr u32 kMostSteps = 1000;

    explicit History(Document& document);
    ~History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    bool CanUndo() const { return undone_ < steps_.size(); }
    bool CanRedo() const { return undone_ > 0; }
    // Takes back the newest step (restoring the drawing and the selection); false when none.
    bool Undo();
    // Applies the step taken back last; false when none.
    bool Redo();

    // An empty history for a drawing that is now unchanged (New, Open).
    void Clear();
    // Whether the drawing differs from the state last saved or opened.
    bool IsChanged() const { return current_ != saved_; }
    void MarkSaved() {
        saved_ = current_;
        Notify();
    }
    // A change that no step takes back: the history is emptied and the drawing counts as changed.
    void MarkChanged();

    // Called whenever what can be taken back or redone, or the changed flag, may have changed
    // (the window title and the menu follow it).
    void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

    // Told, after a step was recorded, taken back or redone, the objects it touched: changed,
    // added or taken out, and the containers whose children changed. everything is true when the
    // drawing was replaced as a whole (New, Open, a change no step takes back) or an object is
    // destroyed outside a step. What spatial indexes of the drawing keep up to date by.
    using DrawingListener = std::function<void(std::span<GraphicObject* const> touched, bool everything)>;
    void SetDrawingListener(DrawingListener listener) { drawingListener_ = std::move(listener); }

    void SetBudget(u64 bytes);
    u64 HeldBytes() const;
    u32 UndoCount() const { return static_cast<u32>(steps_.size() - undone_); }
    u32 RedoCount() const { return static_cast<u32>(undone_); }

    // While a step records, takes an object that a command took out of the tree instead of
    // destroying it, so that undo can put the same object back. False when no step records: the
    // caller destroys the object.
    bool KeepRemoved(GraphicObject* object);

    // For HistoryStep: the step being recorded (null when none), and taking a finished one.
    RecordedStep* Recording() const { return recording_; }
    void SetRecording(RecordedStep* step) { recording_ = step; }
    void Add(std::unique_ptr<RecordedStep> step);

private:
    bool MergesIntoNewest(const RecordedStep& step) const;
    void DropRedoSteps();
    void KeepToBudget();
    void Notify() const {
        if (listener_)
            listener_();
    }
    void NotifyDrawing(const RecordedStep* step) const;

    Document& document_;
    std::vector<std::unique_ptr<RecordedStep>> steps_; // oldest first
    size_t undone_ = 0;                                // the last undone_ steps are taken back
    u64 budget_ = kDefaultBudget;
    u64 serials_ = 0;
    u64 current_ = 0; // serial of the state the drawing is in
    u64 saved_ = 0;
    RecordedStep* recording_ = nullptr;
    std::function<void()> listener_;
    DrawingListener drawingListener_;
};

// One step of the history, recorded from construction to Commit or destruction. A step opened
// while another one records joins that one and records nothing itself.
class HistoryStep {
public:
    HistoryStep(Document& document, StepScope scope);
    // One object changes (the nodes of one path, the style of one object); it need not be
    // selected.
    HistoryStep(Document& document, GraphicObject& object);
    // These objects change, are destroyed or are replaced.
    HistoryStep(Document& document, const std::vector<GraphicObject*>& objects);
    // Objects move between these containers, besides what Insert records; no object's own
    // content changes, so none is copied (moving many objects to another layer).
    HistoryStep(Document& document, const std::vector<Group*>& containers);
    ~HistoryStep();
    HistoryStep(const HistoryStep&) = delete;
    HistoryStep& operator=(const HistoryStep&) = delete;

    // Repeats of one gesture (typing in a field, nudging with the arrow keys) make one step: a
    // step with the same key as the newest one, over the same objects and changing only their
    // contents, merges into it, unless the drawing was saved in between.
    void SetMergeKey(const char* key);

    // Records the step now; true when the drawing changed and a step was added or merged.
    bool Commit();

private:
    void Begin(const std::vector<GraphicObject*>& objects, const std::vector<Group*>& lists = {});

    Document& document_;
    std::unique_ptr<RecordedStep> step_;
};

} // namespace velmar
