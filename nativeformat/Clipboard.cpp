// The clipboard commands. The clipboard holds 8-bit native text with one byte per character, so
// a copied text narrowed unit by unit gives the written bytes back exactly.
#include "nativeformat/Clipboard.h"

#include "core/WideString.h"
#include "editing/DeleteFromDocument.h"
#include "model/Document.h"
#include "model/History.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/SelectionStatus.h"
#include "nativeformat/NativeFrame.h"
#include "nativeformat/NativeReader.h"
#include "nativeformat/NativeStyleState.h"
#include "nativeformat/NativeWriter.h"
#include "nativeformat/PlainTextImport.h"
#include "nativeformat/TextCursor.h"
#include "platform/Clipboard.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmar {

namespace {

constexpr std::u16string_view kNativeStart = u"Velmar Version ";

// The clipboard text: copied native text narrowed back to its bytes, any other text as UTF-8.
// False when the clipboard holds no text.
bool ReadClipboard(String& text) {
    platform::Clipboard& clipboard = platform::CurrentClipboard();
    std::string bytes;
    if (clipboard.GetNarrowTextStartingWith(kNativeStart, bytes)) {
        text = String(std::string_view(bytes));
        return true;
    }
    std::u16string units;
    if (!clipboard.GetText(units))
        return false;
    WideString converted;
    converted.Assign(units.c_str());
    converted.ToUtf8(text);
    return true;
}

// The number of children of each layer, so that what a paste appends can be told apart.
std::vector<u32> LayerChildCounts(const Document& document) {
    std::vector<u32> counts;
    for (u32 i = 0; i < document.LayerCount(); ++i) {
        const Layer* layer = document.LayerAt(i);
        counts.push_back(layer ? layer->ChildCount() : 0);
    }
    return counts;
}

// Selects every object appended directly to a layer since the counts were taken. They come in
// document order behind an empty selection, so they are appended without searching, which keeps
// pasting a large drawing linear.
void SelectPasted(Document& document, const std::vector<u32>& before) {
    for (u32 i = 0; i < document.LayerCount(); ++i) {
        Layer* layer = document.LayerAt(i);
        if (!layer || layer->IsLocked())
            continue;
        for (u32 k = i < before.size() ? before[i] : 0; k < layer->ChildCount(); ++k)
            AppendToSelection(document, layer->ChildAt(k));
    }
    SelectionChanged(document);
}

} // namespace

String SelectionNativeText(Document& document) {
    String text;
    if (document.Selection.Count() == 0)
        return text;
    text.Format("%s %s\r\n", native::kHeader, native::kVersion);
    NativeWriter writer(text);
    for (GraphicObject* object : document.Selection)
        writer.Write(*object);
    text.AppendFormat("\r\n%s\r\n", native::kEnd);
    return text;
}

bool CopySelectionInto(Document& from, Document& into) {
    const String text = SelectionNativeText(from);
    return !text.IsEmpty() && LoadNativeText(into, text.View());
}

void CopySelection(Document& document) {
    if (document.Selection.Count() == 0)
        return;
    platform::CurrentClipboard().SetText(std::string(SelectionNativeText(document).View()));
}

void CutSelection(Document& document) {
    HistoryStep undoStep(document, StepScope::Selection);
    CopySelection(document);
    DeleteSelection(document, DeleteTarget::Objects);
}

void PasteClipboard(Document& document) {
    HistoryStep undoStep(document, StepScope::Insert);
    const Layer* target = document.CurrentLayer();
    if (!target || target->IsLocked())
        return;
    String text;
    if (!ReadClipboard(text))
        return;
    if (!HasNativeHeader(text.View())) {
        String native;
        if (!HasImportableLine(text.View()) || !ImportPlainText(text.View(), native))
            return;
        text = std::move(native);
    }
    TextCursor cursor(text.View());
    cursor.SkipLine();
    Deselect(document, nullptr);
    const std::vector<u32> before = LayerChildCounts(document);
    ReadNativeRecords(document, cursor, false);
    SelectPasted(document, before);
}

} // namespace velmar
