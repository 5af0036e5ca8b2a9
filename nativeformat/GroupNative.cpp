// The native text of the containers: a group or layer writes its contents, the document the
// whole file with its frame.
#include "model/Document.h"
#include "model/Group.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "text/TextObject.h"

#include "nativeformat/NativeFrame.h"
#include "nativeformat/NativeStyleState.h"

#include <vector>

namespace velmar {

namespace {

// About the length of the file text, a little more rather than less, so that the text is
// allocated once instead of growing through copies.
u64 EstimatedNativeSize(const Group& root) {
    constexpr u64 kPerNode = 22;   // a node line with two rounded coordinates
    constexpr u64 kPerObject = 48; // record frame, name and attribute lines
    u64 size = 64;
    std::vector<const Group*> pending{&root};
    while (!pending.empty()) {
        const Group* group = pending.back();
        pending.pop_back();
        for (GraphicObject* child : group->Children()) {
            size += kPerObject + child->GetName().Length();
            if (child->GetKind() == KindPath)
                size += kPerNode * static_cast<const PathObject*>(child)->CountNodes();
            else if (child->GetKind() == KindText)
                size += static_cast<const TextObject*>(child)->GetText().Length() + 2 * kPerObject;
            else if (IsContainerKind(child->GetKind()))
                pending.push_back(static_cast<const Group*>(child));
        }
    }
    return size;
}

} // namespace

void Group::WriteNative(String& out, bool resetState) {
    if (resetState)
        ResetWriterState();
    for (GraphicObject* child : Children()) {
        u32 kind = child->GetKind();
        if (kind == KindPath || kind == KindText || kind == KindHotspot) {
            child->WriteNative(out, false);
        } else if (kind == KindGroup && child->CountObjects() >= 1) {
            out.Append("\r\nGroup ");
            out.Append(child->GetName());
            out.Append("\r\n");
            child->WriteNative(out, false);
            out.Append("GroupEnd\r\n");
        }
    }
}

void Document::WriteNative(String& out, bool resetState) {
    (void)resetState; // a file text always starts from the reset state
    ResetWriterState();
    u64 estimate = EstimatedNativeSize(*this);
    if (estimate < 0x7FFFFFF0u)
        out.Reserve(static_cast<u32>(estimate));
    out.Assign(native::kHeader);
    out.Append(" ");
    out.Append(native::kVersion);
    out.Append("\r\n");
    for (GraphicObject* layer : Children()) {
        // A hidden layer keeps its state: the reader hides a layer whose options hold a 'v'.
        out.Append("\r\nLayer ");
        out.Append(layer->IsHidden() ? native::kHiddenLayerOptions : native::kLayerOptions);
        out.Append(" ");
        out.Append(layer->GetName());
        out.Append("\r\n");
        layer->WriteNative(out, false);
    }
    out.Append("\r\n");
    out.Append(native::kEnd);
    out.Append("\r\n");
}

} // namespace velmar
