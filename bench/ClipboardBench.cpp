// Copying a whole layer to the clipboard and pasting it back, and importing a long plain text.
#include "editing/SelectLayerObjects.h"
#include "model/Document.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "nativeformat/Clipboard.h"
#include "platform/Clipboard.h"
#include "platform/Ui.h"
#include "support/LargeDrawing.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace velmar {
namespace {

// Times copy, paste and text import against a clipboard held in memory instead of the system one.
// Each benchmark installs a local MemoryClipboard as the platform clipboard, then pastes into a
// document made new for every round while the timer is paused. The copy benchmark fills the
// clipboard within the timed part, the import benchmark once before the loop. Both reset the
// global pointer before the local object goes away.
class MemoryClipboard : public platform::Clipboard {
public:
    bool HasText() const override { return true; }
    bool GetText(std::u16string& out) const override { return out = units, true; }
    void SetText(const std::string& bytes) override {
        // Each byte becomes one unit of the same value, without decoding. The cast through
        // unsigned char matters where char is signed: byte 0xE4 becomes 0x00E4, not 0xFFE4.
        units.assign(bytes.size(), u'\0');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            units[i] = static_cast<unsigned char>(bytes[i]);
    }
    std::u16string units;
};

// Answers every message with Yes, so the import runs without a user.
class YesUi : public platform::Ui {
public:
    int Message(const std::string&, u32) override { return platform::kIdYes; }
};

// The drawing of the previous round is destroyed outside the measurement.
void BM_CopyAndPasteLayer(benchmark::State& state) {
    MemoryClipboard clipboard;
    platform::SetClipboard(&clipboard);
    std::unique_ptr<Document> document;
    for (auto _ : state) {
        state.PauseTiming();
        document = std::make_unique<Document>();
        bench::FillLayer(*document, static_cast<int>(state.range(0)));
        SelectLayerObjects(*document);
        state.ResumeTiming();
        CopySelection(*document);
        PasteClipboard(*document);
        benchmark::DoNotOptimize(document->Selection.Count());
    }
    platform::SetClipboard(nullptr);
}
BENCHMARK(BM_CopyAndPasteLayer)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ImportPlainText(benchmark::State& state) {
    MemoryClipboard clipboard;
    for (int i = 0; i < state.range(0); ++i)
        for (char c : "eine Zeile importierter Text " + std::to_string(i) + "\r\n")
            clipboard.units.push_back(static_cast<char16_t>(c));
    platform::SetClipboard(&clipboard);
    YesUi ui;
    platform::ScopedUi scope(ui);
    // Declared outside the loop, so the previous round's document is destroyed by the assignment
    // below, while the timer is paused.
    std::unique_ptr<Document> document;
    for (auto _ : state) {
        state.PauseTiming();
        document = std::make_unique<Document>();
        state.ResumeTiming();
        PasteClipboard(*document);
        benchmark::DoNotOptimize(document->CountObjects());
    }
    platform::SetClipboard(nullptr);
}
BENCHMARK(BM_ImportPlainText)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmar
