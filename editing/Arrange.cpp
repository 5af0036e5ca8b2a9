// Moving selected objects within their parent's children list.
#include "editing/Arrange.h"

#include "model/Document.h"
#include "model/History.h"
#include "model/Visit.h"
#include "text/TextObject.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace velmar {

namespace {

Group* ContainerOf(GraphicObject* object) {
    return As<Group>(object->GetParent());
}

// The children of one parent while a step is worked out on them. Children are named by their
// index before the step (which IndexOf still gives, as nothing is moved in the tree until the
// end).
class ChildOrder {
public:
    explicit ChildOrder(Group& parent) : parent_(parent) {
        const u32 n = parent.ChildCount();
        order_.resize(n);
        at_.resize(n);
        taken_.resize(n, false);
        for (u32 i = 0; i < n; ++i)
            order_[i] = at_[i] = i;
    }

    Group& Parent() const { return parent_; }

    // One selected object of this parent, in the order the step visits them.
    void Step(GraphicObject* object, int step) {
        const int original = parent_.IndexOf(object);
        if (original < 0)
            return;
        const u32 o = static_cast<u32>(original);
        if (step == ArrangeUpOne || step == ArrangeDownOne)
            StepOne(o, step);
        else
            Take(o, step);
    }

    // The children in their new order.
    std::vector<GraphicObject*> Result(int step) const {
        std::vector<GraphicObject*> children;
        children.reserve(order_.size());
        if (step == ArrangeUpOne || step == ArrangeDownOne) {
            for (u32 o : order_)
                children.push_back(parent_.ChildAt(o));
            return children;
        }
        // Each object taken to the top went directly above the highest unselected child, below
        // those taken before it; each one taken to the bottom directly below the lowest, above
        // those taken before it.
        for (u32 o = 0; o < order_.size(); ++o) {
            const bool edge = edgeKnown_ && static_cast<int>(o) == edge_;
            if (edge && step == ArrangeToBottom)
                for (u32 t : takenInOrder_)
                    children.push_back(parent_.ChildAt(t));
            if (!taken_[o])
                children.push_back(parent_.ChildAt(o));
            if (edge && step == ArrangeToTop)
                for (auto t = takenInOrder_.rbegin(); t != takenInOrder_.rend(); ++t)
                    children.push_back(parent_.ChildAt(*t));
        }
        return children;
    }

private:
    bool IsSelectedChild(u32 o) const { return parent_.ChildAt(o)->IsSelected(); }

    // The highest or the lowest unselected child, or -1. Arranging changes no selected flag, and
    // unselected children never pass each other, so this child is the same during the whole step.
    int UnselectedEnd(bool highest) const {
        const int n = static_cast<int>(order_.size());
        for (int k = 0; k < n; ++k) {
            const int o = highest ? n - 1 - k : k;
            if (!IsSelectedChild(static_cast<u32>(o)))
                return o;
        }
        return -1;
    }

    void StepOne(u32 o, int step) {
        const u32 i = at_[o];
        const u32 count = static_cast<u32>(order_.size());
        if (step == ArrangeUpOne ? i + 1 >= count : i == 0)
            return;
        const u32 j = step == ArrangeUpOne ? i + 1 : i - 1;
        const u32 neighbour = order_[j];
        if (IsSelectedChild(neighbour))
            return;
        std::swap(order_[i], order_[j]);
        at_[o] = j;
        at_[neighbour] = i;
    }

    // An object still on the far side of the unselected end is taken over it; one already taken
    // lies beyond it and stays.
    void Take(u32 o, int step) {
        if (taken_[o])
            return;
        if (!edgeKnown_) {
            edge_ = UnselectedEnd(step == ArrangeToTop);
            edgeKnown_ = true;
        }
        if (edge_ < 0)
            return;
        const bool beyond = step == ArrangeToTop ? static_cast<int>(o) < edge_ : static_cast<int>(o) > edge_;
        if (!beyond)
            return;
        taken_[o] = true;
        takenInOrder_.push_back(o);
    }

    Group& parent_;
    std::vector<u32> order_;        // ±1: the children by their index before the step, in the new order
    std::vector<u32> at_;           // ±1: where each child stands now
    std::vector<bool> taken_;       // ±111: by index before the step
    std::vector<u32> takenInOrder_; // ±111: the children taken over the end, in the order they went
    int edge_ = -1;                 // ±111: the unselected end, once a selected child asked for it
    bool edgeKnown_ = false;
};

// Puts the children of parent into the new order. They are taken out last first and appended
// again, which keeps their ids and costs no search of the drawing.
void Rebuild(Document& document, Group& parent, const std::vector<GraphicObject*>& order) {
    for (u32 i = parent.ChildCount(); i-- > 0;)
        parent.Detach(parent.ChildAt(i));
    for (GraphicObject* child : order)
        parent.Insert(child, &document, false, 0, -1, 0);
}

} // namespace

void ArrangeSelection(Document& document, int step) {
    HistoryStep undoStep(document, StepScope::Selection);
    if (step != ArrangeToBottom && step != ArrangeDownOne && step != ArrangeUpOne && step != ArrangeToTop)
        return;
    // Objects of different parents do not affect each other: each parent's list is worked out on
    // its own, in the selection order the step asks for, and written back once.
    std::vector<ChildOrder> orders;
    std::unordered_map<const Group*, std::size_t> slots;
    const u32 count = document.Selection.Count();
    for (u32 k = 0; k < count; ++k) {
        GraphicObject* object = document.Selection[step > 0 ? count - 1 - k : k];
        Group* parent = ContainerOf(object);
        if (!parent)
            continue;
        auto [slot, added] = slots.try_emplace(parent, orders.size());
        if (added)
            orders.emplace_back(*parent);
        orders[slot->second].Step(object, step);
    }
    for (const ChildOrder& order : orders) {
        Group& parent = order.Parent();
        const std::vector<GraphicObject*> children = order.Result(step);
        if (!std::equal(children.begin(), children.end(), parent.Children().begin()))
            Rebuild(document, parent, children);
    }
}

} // namespace velmar
