// The clipboard commands: the selection written like a file without layer lines, read back
// like the records of a file.
#include "app/ClipboardCommands.h"

#include "editing/DeleteFromDocument.h"
#include "editing/Selection.h"
#include "model/Document.h"
#include "nativeformat/NativeReader.h"
#include "nativeformat/NativeStyleState.h"
#include "nativeformat/TextCursor.h"
#include "platform/Clipboard.h"
#include "platform/Encoding.h"
#include "platform/Ui.h"

#include <string_view>

namespace velmar {

namespace {

// Moves drawing objects through the system clipboard as text in the native record format. Copying
// writes a header line, the selected objects and an end line; cutting does the same and then
// deletes. Pasting turns the clipboard text into bytes, wraps text that does not begin with the
// native word into generated text records, skips the header line and hands the rest to the record
// reader. Copying and pasting both reset the shared writer state before they touch records.
constexpr std::size_t kPreviewLength = 150;
constexpr int kProgressStep = 100;
constexpr std::u16string_view kWideHeader = u"Velmar Version ";

// The first blank- or line-separated word of the text.
std::string_view FirstToken(std::string_view text) {
    const std::size_t end = text.find_first_of(" \t\r\n");
    return text.substr(0, end);
}

bool StartsAsNative(std::string_view text) {
    const std::string_view token = FirstToken(text);
    return token == "Velmar" || token == "\xEF\xBB\xBFVelmar";
}

bool AnsweredYes(int answer) {
    return answer == platform::kIdYes;
}

} // namespace

void CopySelection(Document& document) {
    // An empty selection leaves the clipboard as it was instead of replacing it with a header and
    // an end line.
    if (document.Selection.Count() == 0)
        return;
    ResetWriterState();
    String text;
    text.Format("%s %s\r\n", "Velmar", "Version 1.0");
    for (GraphicObject* object : document.Selection)
        object->WriteNative(text, false);
    text.AppendFormat("\r\n%s\r\n", "VelmarEnd");
    platform::CurrentClipboard().SetText(std::string(text.View()));
}

void CutSelection(Document& document) {
    CopySelection(document);
    DeleteFromDocument(document, nullptr);
}

bool BuildPlainTextImport(const std::string& text, bool wide, String& out) {
    const u32 question = platform::kMsgYesNo | platform::kMsgIconQuestion;
    const int answer =
        wide ? AskMessage(question, "Möchten Sie ein automatisch generiertes Textobjekte einfügen?")
             : AskMessage(question,
                          "Möchten Sie ein automatisch generiertes Textobjekte einfügen?\r\n\r\nInhalt: %s",
                          text.substr(0, kPreviewLength).c_str());
    if (!AnsweredYes(answer))
        return false;
    out.Clear();
    out.Append("Velmar\nGroup importierter Text\nFillColor 0\nTextFont n Arial\nTextSize 10\n");
    std::string_view rest = text;
    for (int i = 0; !rest.empty(); ++i) {
        const std::size_t end = rest.find('\n');
        String line(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        line.TrimRight(1);
        line.ReplaceChar('\t', ' ');
        if (!line.IsEmpty()) {
            const std::string utf8 = wide ? std::string(line.View()) : platform::AnsiToUtf8(line.View());
            out.AppendFormat("%s %c %d %d %s\n", "Text", 'F', 20, 810 - 10 * i, utf8.c_str());
        }
        // First asked at i = 100, when 101 lines have been handled. A refusal only empties rest
        // and so ends the loop; the lines gathered so far are closed with GroupEnd and still
        // imported.
        if (i > 0 && i % kProgressStep == 0 &&
            !AnsweredYes(AskMessage(
                question, "Es wurden %d Zeilen für den Import vorbereitet.\r\n\r\nMöchten Sie fortfahren?",
                i)))
            rest = {};
    }
    out.Append("GroupEnd\nVelmarEnd\n");
    return true;
}

void PasteClipboard(Document& document) {
    std::u16string wideText;
    if (!platform::CurrentClipboard().GetText(wideText))
        return;
    std::string text;
    // Text with the native header is taken as one byte per UTF-16 unit, so the else branch keeps
    // the low byte of each; other text is converted to UTF-8.
    const bool wide = wideText.rfind(kWideHeader, 0) != 0;
    if (wide) {
        text = platform::Utf16ToUtf8(wideText);
    } else {
        text.reserve(wideText.size());
        for (char16_t unit : wideText)
            text += static_cast<char>(unit & 0xFF);
    }
    if (!StartsAsNative(text)) {
        String native;
        if (!BuildPlainTextImport(text, wide, native))
            return;
        text.assign(native.View());
    }
    TextCursor cursor(text);
    cursor.SkipLine();
    // The returns above all come before this point, so an unreadable clipboard or a refused import
    // leaves the document and its selection alone.
    Deselect(document, nullptr);
    ResetWriterState();
    ReadNativeRecords(document, cursor, true);
}

} // namespace velmar
