// Moving selected objects within their parent's children list.
#include "editing/Arrange.h"

#include "model/Document.h"
#include "model/History.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace velmar {

namespace {

using Order = std::vector<GraphicObject*>;

Group* ContainerOf(GraphicObject* object) {
    GraphicObject* parent = object->GetParent();
    return parent && IsContainerKind(parent->GetKind()) ? static_cast<Group*>(parent) : nullptr;
}

// The index of the highest or the lowest unselected child, or -1.
int UnselectedEnd(const Order& order, bool highest) {
    const int count = static_cast<int>(order.size());
    for (int k = 0; k < count; ++k) {
        const int j = highest ? count - 1 - k : k;
        if (!order[static_cast<std::size_t>(j)]->IsSelected())
            return j;
    }
    return -1;
}

// Takes the object out at from and puts it at index to of the shortened list.
void Move(Order& order, int from, int to) {
    GraphicObject* object = order[static_cast<std::size_t>(from)];
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, object);
}

// One step of one selected object within the children of its parent.
void Arrange(Order& order, GraphicObject* object, int step) {
    const auto found = std::find(order.begin(), order.end(), object);
    if (found == order.end())
        return;
    const int i = static_cast<int>(found - order.begin());
    const int count = static_cast<int>(order.size());
    switch (step) {
    case ArrangeUpOne:
        if (i + 1 < count && !order[static_cast<std::size_t>(i + 1)]->IsSelected())
            std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(i + 1)]);
        break;
    case ArrangeDownOne:
        if (i > 0 && !order[static_cast<std::size_t>(i - 1)]->IsSelected())
            std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(i - 1)]);
        break;
    case ArrangeToTop: {
        const int j = UnselectedEnd(order, true);
        if (j > i)
            Move(order, i, j);
        break;
    }
    case ArrangeToBottom: {
        const int j = UnselectedEnd(order, false);
        if (j >= 0 && j < i)
            Move(order, i, j);
        break;
    }
    default:
        break;
    }
}

// Puts the children of parent into the new order. They are taken out last first and appended
// again, which keeps their ids and costs no search of the drawing.
void Rebuild(Document& document, Group& parent, const Order& order) {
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
    std::vector<Group*> parents;
    std::vector<Order> orders;
    std::unordered_map<const Group*, std::size_t> slots;
    const u32 count = document.Selection.Count();
    for (u32 k = 0; k < count; ++k) {
        GraphicObject* object = document.Selection[step > 0 ? count - 1 - k : k];
        Group* parent = ContainerOf(object);
        if (!parent)
            continue;
        auto [slot, added] = slots.try_emplace(parent, parents.size());
        if (added) {
            parents.push_back(parent);
            orders.emplace_back(parent->Children().begin(), parent->Children().end());
        }
        Arrange(orders[slot->second], object, step);
    }
    for (std::size_t p = 0; p < parents.size(); ++p)
        if (!std::equal(orders[p].begin(), orders[p].end(), parents[p]->Children().begin()))
            Rebuild(document, *parents[p], orders[p]);
}

} // namespace velmar
