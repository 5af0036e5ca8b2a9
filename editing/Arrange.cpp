// Moving selected objects within their parent's children list.
#include "editing/Arrange.h"

#include "model/Document.h"

#include <vector>

namespace velmar {

namespace {

Group* ContainerOf(GraphicObject* object) {
    GraphicObject* parent = object->GetParent();
    return parent && IsContainerKind(parent->GetKind()) ? static_cast<Group*>(parent) : nullptr;
}

// Moves the child at from to index to of the list without it (appended when to is its length).
void MoveChild(Document& document, Group& parent, GraphicObject* child, int to) {
    parent.Detach(child);
    parent.Insert(child, &document, false, parent.GetId(), to, child->GetId());
}

// The index of the highest (downwards from the top) or lowest unselected child, or -1.
int UnselectedEnd(const Group& parent, bool highest) {
    const int count = static_cast<int>(parent.ChildCount());
    for (int k = 0; k < count; ++k) {
        const int j = highest ? count - 1 - k : k;
        if (!parent.ChildAt(static_cast<u32>(j))->IsSelected())
            return j;
    }
    return -1;
}

void Arrange(Document& document, GraphicObject* object, int step) {
    Group* parent = ContainerOf(object);
    if (!parent)
        return;
    const int i = parent->IndexOf(object);
    const int count = static_cast<int>(parent->ChildCount());
    if (i < 0)
        return;
    switch (step) {
    case ArrangeUpOne:
        if (i + 1 < count && !parent->ChildAt(static_cast<u32>(i + 1))->IsSelected())
            MoveChild(document, *parent, object, i + 1);
        break;
    case ArrangeDownOne:
        if (i > 0 && !parent->ChildAt(static_cast<u32>(i - 1))->IsSelected())
            MoveChild(document, *parent, object, i - 1);
        break;
    case ArrangeToTop: {
        const int j = UnselectedEnd(*parent, true);
        if (j > i)
            MoveChild(document, *parent, object, j);
        break;
    }
    case ArrangeToBottom: {
        const int j = UnselectedEnd(*parent, false);
        if (j >= 0 && j < i)
            MoveChild(document, *parent, object, j);
        break;
    }
    default:
        break;
    }
}

} // namespace

void ArrangeSelection(Document& document, int step) {
    if (step != ArrangeToBottom && step != ArrangeDownOne && step != ArrangeUpOne && step != ArrangeToTop)
        return;
    std::vector<GraphicObject*> selected(document.Selection.begin(), document.Selection.end());
    const bool lastFirst = step > 0;
    for (std::size_t k = 0; k < selected.size(); ++k)
        Arrange(document, selected[lastFirst ? selected.size() - 1 - k : k], step);
}

} // namespace velmar
