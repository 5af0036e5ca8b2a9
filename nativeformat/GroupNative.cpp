// The native text of the containers: a group or layer writes its contents, the document the
// whole file with its frame.
#include "model/Document.h"
#include "model/Group.h"
#include "model/Layer.h"

#include "model/Visit.h"
#include "nativeformat/NativeFrame.h"
#include "nativeformat/NativeWriter.h"
#include "text/TextObject.h"

namespace velmar {

namespace {

// Room for the file text, taken once so that a large text is not built through repeated growth
// and copying. Judged from the ids handed out (about one per object) without walking the tree;
// room that the text does not use is never touched and so costs no memory.
u32 GenerousNativeSize(const Document& doc) {
    constexpr u64 kPerObject = 512;
    constexpr u64 kMost = 0x40000000; // beyond this the text grows as it needs
    u64 size = (static_cast<u64>(doc.GetIdCounter()) + 1) * kPerObject;
    return static_cast<u32>(size < kMost ? size : kMost);
}

} // namespace

void NativeWriter::WriteGroup(Group& group) {
    auto leaf = [&](GraphicObject& object) { Write(object); };
    // Empty groups, layers and documents below the top are left out.
    for (GraphicObject* child : group.Children()) {
        Visit(
            *child, [&](PathObject& path) { leaf(path); }, [&](TextObject& text) { leaf(text); },
            [&](Hotspot& hotspot) { leaf(hotspot); }, [](Layer&) {}, [](Document&) {},
            [&](Group& inner) {
                if (inner.CountObjects() < 1)
                    return;
                out_.Append("\r\nGroup ");
                out_.Append(inner.GetName());
                out_.Append("\r\n");
                WriteGroup(inner);
                out_.Append("GroupEnd\r\n");
            });
    }
}

void NativeWriter::WriteDocument(Document& doc) {
    // A file text always starts from the reset state.
    state_ = NativeStyleState();
    out_.Reserve(GenerousNativeSize(doc));
    out_.Assign(native::kHeader);
    out_.Append(" ");
    out_.Append(native::kVersion);
    out_.Append("\r\n");
    for (GraphicObject* child : doc.Children()) {
        // A hidden or locked layer keeps its state: the reader reads it from the options.
        const auto* layer = static_cast<const Layer*>(child);
        out_.Append("\r\nLayer ");
        out_.Append(native::LayerOptions(layer->IsHidden(), layer->IsLocked()));
        out_.Append(" ");
        out_.Append(layer->GetName());
        out_.Append("\r\n");
        Write(*child);
    }
    out_.Append("\r\n");
    out_.Append(native::kEnd);
    out_.Append("\r\n");
}

} // namespace velmar
