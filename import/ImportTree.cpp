// Building the imported objects into a drawing or a group.
#include "import/ImportTree.h"

#include "core/Rect.h"
#include "model/Document.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "text/TextObject.h"

#include <cmath>

namespace velmar {

// Collects what a reader makes and hangs it into either a whole Document or one detached Group;
// group_ is set only in the second case and decides between the two. Objects arrive through Add,
// which takes ownership and checks their numbers first, while containers come from Root, AddLayer
// and AddGroup. CountElement keeps the running total that IsFull reports, and PlaceAtOrigin
// belongs after the last Add.
ImportTree::ImportTree(Document& drawing, ImportLimits limits) : doc_(drawing), limits_(limits) {}

ImportTree::ImportTree(Document& ids, Group& group, ImportLimits limits)
    : doc_(ids), group_(&group), limits_(limits) {}

// Made on first use, so a drawing whose content all sits in layers gets no empty extra layer;
// root_ keeps it for later calls.
Group& ImportTree::Root() {
    if (!root_)
        root_ = group_ ? group_ : &AddLayer("", false);
    return *root_;
}

Group& ImportTree::AddLayer(const char* name, bool hidden) {
    Group* layer = nullptr;
    if (group_) {
        layer = new Group;
        group_->Insert(layer, &doc_, false, 0, -1, 0);
    } else {
        layer = new Layer;
        doc_.Insert(layer, &doc_, false, 0, -1, 0);
    }
    layer->SetName(name);
    layer->SetHidden(hidden);
    return *layer;
}

Group& ImportTree::AddGroup(Group& container) {
    auto* group = new Group;
    container.Insert(group, &doc_, false, 0, -1, 0);
    return *group;
}

// Goes on counting past the limit, which is what keeps IsFull true: with a limit of 3 the fourth
// call makes elements_ 4 and returns false.
bool ImportTree::CountElement() {
    return ++elements_ <= limits_.mostElements;
}

bool ImportTree::IsSound(GraphicObject& obj) const {
    const auto fits = [this](double v) {
        return std::isfinite(v) && std::fabs(v) <= limits_.largestCoordinate;
    };
    return Visit(
        obj,
        [&](PathObject& path) {
            for (const Point& p : path.Points()) {
                if (!fits(p.x) || !fits(p.y))
                    return false;
            }
            return fits(path.GetPenWidth());
        },
        [&](TextObject& text) {
            const Matrix& m = text.GetTextMatrix();
            return fits(text.GetPosition().x) && fits(text.GetPosition().y) && fits(text.GetSize()) &&
                   fits(m.m11) && fits(m.m12) && fits(m.m21) && fits(m.m22) && fits(text.GetPenWidth());
        },
        [](GraphicObject&) { return true; });
}

bool ImportTree::Add(Group& container, GraphicObject* obj) {
    if (!IsSound(*obj)) {
        delete obj;
        report_.Add(LeftOut::BadNumber);
        return false;
    }
    container.Insert(obj, &doc_, false, 0, -1, 0);
    return true;
}

void ImportTree::PlaceAtOrigin() {
    Group& all = group_ ? *group_ : static_cast<Group&>(doc_);
    Rect bounds = kEmptyBounds;
    if (all.GetBounds(bounds, false) == 0 || bounds.left > bounds.right || bounds.bottom > bounds.top)
        return;
    // Bounds with left 30 and bottom -10 shift everything by -30 and +10.
    if (bounds.left != 0 || bounds.bottom != 0)
        all.Transform(Matrix{1, 0, 0, 1, -bounds.left, -bounds.bottom});
}

} // namespace velmar
