// The native text of the containers: a group or layer writes its contents, the document the
// whole file with its frame.
#include "model/Document.h"
#include "model/Group.h"
#include "model/Layer.h"

#include "nativeformat/NativeFrame.h"
#include "nativeformat/NativeStyleState.h"

namespace velmar {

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
    out.Assign(native::kHeader);
    out.Append(" ");
    out.Append(native::kVersion);
    out.Append("\r\n");
    for (GraphicObject* layer : Children()) {
        out.Append("\r\nLayer EVP ");
        out.Append(layer->GetName());
        out.Append("\r\n");
        layer->WriteNative(out, false);
    }
    out.Append("\r\n");
    out.Append(native::kEnd);
    out.Append("\r\n");
}

} // namespace velmar
