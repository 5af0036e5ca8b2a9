// The plain-text import of the paste command: each line becomes a "Text" record at the left
// margin, one line height below the previous one, inside a group of its own.
#include "nativeformat/PlainTextImport.h"

#include "nativeformat/NativeFrame.h"
#include "nativeformat/TextCursor.h"
#include "platform/Ui.h"

namespace velmar {

namespace {

constexpr long long kImportX = 20;
constexpr long long kImportTopY = 810;
constexpr long long kImportLineStep = 10;

bool AskYes(const char* question) {
    return AskMessage(platform::kMsgYesNo | platform::kMsgIconQuestion, "%s", question) == platform::kIdYes;
}

bool AskToGoOn(long long lines) {
    return AskMessage(platform::kMsgYesNo | platform::kMsgIconQuestion,
                      "Es wurden %lld Zeilen für den Import vorbereitet.\r\n\r\nMöchten Sie fortfahren?",
                      lines) == platform::kIdYes;
}

// The line as a text record takes it: trailing control characters and blanks cut, tabs as blanks.
String ImportLine(std::string_view line) {
    String text(line);
    text.TrimRight(1);
    text.ReplaceChar('\t', ' ');
    return text;
}

} // namespace

bool HasImportableLine(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) > ' ')
            return true;
    return false;
}

bool ImportPlainText(std::string_view text, String& out) {
    if (!AskYes("Möchten Sie ein automatisch generiertes Textobjekte einfügen?"))
        return false;
    String native;
    native.AppendFormat("%s\nGroup %s\nFillColor 0\nTextFont n Arial\nTextSize 10\n", native::kHeader,
                        kImportGroupName);
    TextCursor input(text);
    for (long long i = 0; !input.AtEnd(); ++i) {
        String line = ImportLine(input.TakeLine());
        if (!line.IsEmpty())
            native.AppendFormat("Text F %lld %lld %s\n", kImportX, kImportTopY - kImportLineStep * i,
                                line.CStr());
        if (i > 0 && i % kImportProgressLines == 0 && !AskToGoOn(i))
            break;
    }
    native.AppendFormat("GroupEnd\n%s\n", native::kEnd);
    out = std::move(native);
    return true;
}

} // namespace velmar
