// Where an importer puts what it reads: the layers of a drawing read aside (opening a file as a
// new drawing), or one group for the open drawing (importing), whose ids come from that drawing.
#pragma once

#include "import/ImportLimits.h"
#include "import/ImportReport.h"

namespace velmar {

class Document;
class GraphicObject;
class Group;

class ImportTree {
public:
    // Layers become layers of drawing; what lies outside any layer goes into a first layer.
    explicit ImportTree(Document& drawing, ImportLimits limits = {});
    // Everything goes into group (not yet in the tree); layers become named groups in it.
    ImportTree(Document& ids, Group& group, ImportLimits limits = {});

    const ImportLimits& Limits() const { return limits_; }
    ImportReport& Report() { return report_; }
    const ImportReport& Report() const { return report_; }

    // The container for what lies outside any layer.
    Group& Root();
    // A layer named name (hidden when asked), or a named group in group mode.
    Group& AddLayer(const char* name, bool hidden);
    // A new group appended to container.
    Group& AddGroup(Group& container);
    // Appends obj to container (which takes it) unless one of its coordinates is not finite or
    // beyond the limit: then obj is destroyed and counted. Texts and paths only.
    bool Add(Group& container, GraphicObject* obj);
    // Counts one element; false once more than the limit were made.
    bool CountElement();
    bool IsFull() const { return elements_ > limits_.mostElements; }

    // Moves what was read so that the lower-left corner of its bounds is at the origin.
    void PlaceAtOrigin();

private:
    bool IsSound(GraphicObject& obj) const;

    Document& doc_;
    Group* group_ = nullptr; // group mode
    Group* root_ = nullptr;
    ImportLimits limits_;
    ImportReport report_;
    std::uint64_t elements_ = 0;
};

} // namespace velmar
