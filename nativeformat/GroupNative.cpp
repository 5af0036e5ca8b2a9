// The native text of the containers: a group or layer writes its contents, the document the
// whole file with its frame.
#include "model/Document.h"
#include "model/Group.h"
#include "model/Layer.h"

#include "model/Visit.h"
#include "nativeformat/NativeFrame.h"
#include "nativeformat/NativeStyleState.h"
#include "nativeformat/ObjectNative.h"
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

void WriteGroupNative(Group& group, String& out, bool resetState) {
    if (resetState)
        ResetWriterState();
    auto leaf = [&](GraphicObject& object) { WriteNative(object, out, false); };
    // Empty groups, layers and documents below the top are left out.
    for (GraphicObject* child : group.Children()) {
        Visit(
            *child, [&](PathObject& path) { leaf(path); }, [&](TextObject& text) { leaf(text); },
            [&](Hotspot& hotspot) { leaf(hotspot); }, [](Layer&) {}, [](Document&) {},
            [&](Group& inner) {
                if (inner.CountObjects() < 1)
                    return;
                out.Append("\r\nGroup ");
                out.Append(inner.GetName());
                out.Append("\r\n");
                WriteNative(inner, out, false);
                out.Append("GroupEnd\r\n");
            });
    }
}

void WriteDocumentNative(Document& doc, String& out, bool resetState) {
    (void)resetState; // a file text always starts from the reset state
    ResetWriterState();
    out.Reserve(GenerousNativeSize(doc));
    out.Assign(native::kHeader);
    out.Append(" ");
    out.Append(native::kVersion);
    out.Append("\r\n");
    for (GraphicObject* child : doc.Children()) {
        // A hidden or locked layer keeps its state: the reader reads it from the options.
        const auto* layer = static_cast<const Layer*>(child);
        out.Append("\r\nLayer ");
        out.Append(native::LayerOptions(layer->IsHidden() != 0, layer->IsLocked()));
        out.Append(" ");
        out.Append(layer->GetName());
        out.Append("\r\n");
        WriteNative(*child, out, false);
    }
    out.Append("\r\n");
    out.Append(native::kEnd);
    out.Append("\r\n");
}

} // namespace velmar
