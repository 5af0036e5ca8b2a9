// The waiting objects sorted by their document order keys, then merged into the ordered list
// by one pass over it.
#include "model/SelectionList.h"

#include "model/GraphicObject.h"
#include "model/Selection.h"

#include <algorithm>
#include <vector>

namespace velmar {

namespace {

// A few waiting objects are cheaper to insert one by one than to merge in a pass over the list.
constexpr u32 kInsertedAlone = 8;

struct Waiting {
    U32Array key;
    GraphicObject* object = nullptr;
};

} // namespace

void SelectionList::MergeWaiting() const {
    std::vector<Waiting> waiting(waiting_.Count());
    for (u32 i = 0; i < waiting_.Count(); ++i) {
        waiting[i].object = waiting_[i];
        waiting_[i]->DocumentOrderKey(waiting[i].key);
    }
    waiting_.Clear();
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const Waiting& a, const Waiting& b) { return CompareOrderKeys(a.key, b.key) < 0; });
    if (waiting.size() <= kInsertedAlone) {
        for (const Waiting& w : waiting) {
            const u32 pos = InsertionPosition(listed_, w.key);
            if (listed_.At(pos) != w.object)
                listed_.Insert(pos, w.object);
        }
        return;
    }
    PointerArray merged;
    merged.Reserve(listed_.Count() + static_cast<u32>(waiting.size()));
    u32 copied = 0;
    for (const Waiting& w : waiting) {
        const u32 pos = std::max(copied, InsertionPosition(listed_, w.key));
        for (; copied < pos; ++copied)
            merged.Append(listed_[copied]);
        // Listed already, or waiting twice: once is enough.
        if (listed_.At(pos) == w.object || merged.Last() == w.object)
            continue;
        merged.Append(w.object);
    }
    for (; copied < listed_.Count(); ++copied)
        merged.Append(listed_[copied]);
    listed_ = std::move(merged);
}

} // namespace velmar
