// The native record of a text, and the text made from a "Text" line by the reader.
#include "text/TextObject.h"

#include "nativeformat/NativeAttributes.h"
#include "nativeformat/NativeNumber.h"
#include "nativeformat/NativeStyleState.h"
#include "nativeformat/NativeText.h"

namespace velmar {

void TextObject::WriteNative(String& out, bool resetState) {
    if (resetState)
        ResetWriterState();
    if (GetText().IsEmpty())
        return;
    out.Append("\r\n");
    if (!GetName().IsEmpty()) {
        out.Append("TextObject ");
        out.Append(GetName());
        out.Append("\r\n");
    }
    bool fill = HasFill() != 0;
    bool stroke = HasStroke() != 0;
    if (fill)
        WriteFillColor(out, GetFillColor());
    if (stroke) {
        WriteStrokeColor(out, GetStrokeColor());
        WritePenWidth(out, GetPenWidth());
        WriteDash(out, GetDashPattern());
    }
    WriteFont(out, GetFontName(), IsBold(), IsItalic());
    WriteTextSize(out, GetSize());
    const Matrix& m = GetTextMatrix();
    WriteTextTransform(out, {m.m11, m.m12, m.m21, m.m22});

    char head[8 + 2 * (kNumberTextRoom + 1)] = {'T', 'e', 'x', 't', ' ', PaintLetter(fill, stroke), ' '};
    char* end = FormatRounded(GetPosition().x, 4, head + 7);
    *end++ = ' ';
    end = FormatRounded(GetPosition().y, 4, end);
    *end++ = ' ';
    out.Append(head, static_cast<u32>(end - head));
    // The text stays on its line.
    String text = GetText();
    text.ReplaceChar('\r', ' ');
    text.ReplaceChar('\n', ' ');
    out.Append(text);
    out.Append("\r\n");
}

GraphicObject* MakeNativeText(char letter, double x, double y, std::string_view text,
                              const NativeStyleState& state) {
    auto* object = new TextObject();
    ApplyNativeStyle(*object, letter, state);
    object->SetTextFont(state.fontName.CStr());
    object->SetTextBold(state.bold);
    object->SetTextItalic(state.italic);
    object->SetTextSize(state.textSize);
    const auto& m = state.textTransform;
    object->SetTextMatrix(Matrix{m[0], m[1], m[2], m[3], 0, 0});
    object->SetTextPosition(x, y);
    object->SetText(String(text).CStr());
    return object;
}

} // namespace velmar
