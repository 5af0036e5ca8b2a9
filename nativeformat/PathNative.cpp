// The native record of a path: optional name line, the attribute lines that are due, the node
// lines and the paint letter.
#include "model/PathObject.h"

#include "nativeformat/NativeAttributes.h"
#include "nativeformat/NativeNodes.h"
#include "nativeformat/NativeWriter.h"

namespace velmar {

namespace {

// Close bits on a move-to or on the first entry of a Bézier triple mean nothing; the writer
// drops them from the path.
void ClearStrayCloseBits(PathObject& path) {
    for (u32 i = 0; i < path.CountNodes(); ++i) {
        u8 type = path.GetNodeType(i);
        u8 kind = type & 7;
        if (kind == 5 || kind == 7)
            path.SetNodeType(i, type & ~NodeClose);
        if (NodeKind(type) == NodeBezier)
            i += 2;
    }
}

} // namespace

void NativeWriter::WritePath(PathObject& path) {
    if (path.CountNodes() < 2)
        return;
    ClearStrayCloseBits(path);
    out_.Append("\r\n");
    if (!path.GetName().IsEmpty()) {
        out_.Append("PathObject ");
        out_.Append(path.GetName());
        out_.Append("\r\n");
    }
    bool stroke = path.HasStroke();
    bool fill = path.HasFill();
    if (stroke) {
        WriteStrokeColor(path.GetStrokeColor());
        WritePenWidth(path.GetPenWidth());
        WriteDash(path.GetDashPattern());
    }
    if (fill)
        WriteFillColor(path.GetFillColor());
    AppendNodes(out_, path.Points().Data(), path.Types().Data(), path.CountNodes(), false);
    char paint[] = {PaintLetter(fill, stroke), '\r', '\n'};
    out_.Append(paint, 3);
}

} // namespace velmar
