// The native record of a text, and the text made from a "Text" line by the reader.
#include "text/TextObject.h"

#include "nativeformat/NativeAttributes.h"
#include "nativeformat/NativeNumber.h"
#include "nativeformat/NativeText.h"
#include "nativeformat/NativeWriter.h"

namespace velmar {

// Style goes out before the "Text" line, which carries only paint letter, position and characters;
// MakeNativeText takes font, size and matrix from the state gathered by then. An empty text writes
// nothing, not even its name.
void NativeWriter::WriteText(TextObject& object) {
    if (object.GetText().IsEmpty())
        return;
    out_.Append("\r\n");
    if (!object.GetName().IsEmpty()) {
        out_.Append("TextObject ");
        out_.Append(object.GetName());
        out_.Append("\r\n");
    }
    bool fill = object.HasFill();
    bool stroke = object.HasStroke();
    if (fill)
        WriteFillColor(object.GetFillColor());
    if (stroke) {
        WriteStrokeColor(object.GetStrokeColor());
        WritePenWidth(object.GetPenWidth());
        WriteDash(object.GetDashPattern());
    }
    WriteFont(object.GetFontName(), object.IsBold(), object.IsItalic());
    WriteTextSize(object.GetSize());
    const Matrix& m = object.GetTextMatrix();
    // Only the four linear coefficients are written; the position travels in the "Text" line, and
    // MakeNativeText sets the matrix translation to 0.
    WriteTextTransform({m.m11, m.m12, m.m21, m.m22});

    // The fixed part fills indexes 0 to 6, so the first number starts at head + 7; each number has
    // room for its blank.
    char head[8 + 2 * (kNumberTextRoom + 1)] = {'T', 'e', 'x', 't', ' ', PaintLetter(fill, stroke), ' '};
    char* end = FormatRounded(object.GetPosition().x, 4, head + 7);
    *end++ = ' ';
    end = FormatRounded(object.GetPosition().y, 4, end);
    *end++ = ' ';
    out_.Append(head, static_cast<u32>(end - head));
    // The text stays on its line.
    String text = object.GetText();
    // A line break left in the text would end the record early for a line reader. A carriage
    // return and line feed pair becomes two blanks.
    text.ReplaceChar('\r', ' ');
    text.ReplaceChar('\n', ' ');
    out_.Append(text);
    out_.Append("\r\n");
}

// The object comes from new and is returned as a raw pointer, so the caller takes it over.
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
    // A string_view need not end in a zero, so a temporary String supplies one; it lives until the
    // call returns.
    object->SetText(String(text).CStr());
    return object;
}

} // namespace velmar
