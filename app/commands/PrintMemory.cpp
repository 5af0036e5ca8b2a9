// A page description costs about 16 bytes a node and 48 an object (its pen and brush); a text
// is painted as the outlines of its characters, some 40 nodes each.
#include "app/commands/PrintMemory.h"

#include "model/Document.h"
#include "model/Group.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "platform/AddressSpace.h"
#include "text/TextObject.h"

#include <vector>

namespace velmar {

namespace {
constexpr u64 kBytesPerNode = 16;
constexpr u64 kBytesPerObject = 48;
constexpr u64 kBytesPerCharacter = 40 * kBytesPerNode;
// What Qt's engine takes besides, measured at 34 MiB: its start (fonts among it) and the chunks
// of 10 MiB in which it compresses the page, read and written.
constexpr u64 kEngineBytes = u64{40} << 20;
} // namespace

u64 PrintedPageBytes(const Document& document) {
    u64 description = 0;
    std::vector<const GraphicObject*> open{&document};
    while (!open.empty()) {
        const GraphicObject* object = open.back();
        open.pop_back();
        description += kBytesPerObject;
        Visit(
            *object, [&](const PathObject& path) { description += kBytesPerNode * path.CountNodes(); },
            [&](const TextObject& text) { description += kBytesPerCharacter * text.GetText().Length(); },
            [&](const Group& container) {
                for (const GraphicObject* child : container.Children())
                    open.push_back(child);
            },
            [](const GraphicObject&) {});
    }
    return 2 * description + kEngineBytes;
}

void EnsureRoomToPrint(const Document& document) {
    platform::EnsureAddressSpaceFor(PrintedPageBytes(document));
}

} // namespace velmar
