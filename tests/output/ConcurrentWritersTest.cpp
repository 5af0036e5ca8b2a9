// Every writer owns its running state: exports made on two threads at once give exactly the
// bytes that the same exports give one after the other.
#include "exchange/ExchangeWriter.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "nativeformat/NativeWriter.h"
#include "output/EmfExport.h"
#include "output/SvgExport.h"
#include "platform/emf/EmfDevice.h"
#include "text/TextObject.h"

#include <gtest/gtest.h>

#include <barrier>
#include <string>
#include <thread>

namespace velmar {
namespace {

// Styles that change from object to object, so every writer's state has something to remember.
void FillDrawing(Document& document) {
    Layer& layer = *document.CurrentLayer();
    for (int i = 0; i < 400; ++i) {
        auto* path = new PathObject;
        path->MoveTo(i, 0);
        path->LineTo(i + 10, 5);
        path->CurveTo({i + 12.0, 8}, {i + 3.0, 9}, {i + 1.0, 12});
        path->SetStrokeColor(0x010203u * static_cast<u32>(i % 5));
        path->SetPenWidth(0.25 * (1 + i % 3));
        path->SetDashPattern(i % 4 == 0 ? 0x0103 : 0);
        path->SetFill(i % 2 == 0);
        path->SetFillColor(0x00FF00u + static_cast<u32>(i % 7));
        layer.Insert(path, &document, false, 0, -1, 0);
    }
    auto* group = new Group;
    layer.Insert(group, &document, false, 0, -1, 0);
    for (int i = 0; i < 6; ++i) {
        auto* text = new TextObject;
        text->SetText(i % 2 ? "Maß" : "Achse");
        text->SetTextFont(i % 3 ? "Arial" : "Times New Roman");
        text->SetTextBold(i % 2 == 0);
        text->SetTextSize(10 + i);
        text->SetTextPosition(5.0 * i, 30);
        group->Insert(text, &document, false, 0, -1, 0);
    }
    auto* hotspot = new Hotspot;
    hotspot->SetName("Ziel");
    hotspot->SetArea(0, 40, 10, 50);
    document.NewLayer("Zweite", "E")->Insert(hotspot, &document, false, 0, -1, 0);
}

struct Exports {
    std::string native, exchange, svg, emf;
};

std::string Native(Document& document) {
    String out;
    WriteNative(document, out);
    return std::string(out.View());
}
std::string Exchange(Document& document) {
    return std::string(WriteExchangeDocument(document).View());
}
std::string Svg(Document& document) {
    String out;
    BuildSvg(document, out);
    return std::string(out.View());
}
std::string Emf(Document& document) {
    auto dc = platform::CreateEmfContext(u"Velmar");
    RenderEmf(document, *dc);
    std::string out;
    dc->Finish(out);
    return out;
}

TEST(ConcurrentWriters, TwoThreadsGiveTheBytesOfOneExportAfterTheOther) {
    Document document;
    FillDrawing(document);
    const Exports alone{Native(document), Exchange(document), Svg(document), Emf(document)};
    ASSERT_FALSE(alone.native.empty() || alone.exchange.empty() || alone.svg.empty() || alone.emf.empty());

    // Both threads write the same formats at once; only one of them writes the metafile, which
    // measures glyphs, as the font engine serves one thread at a time.
    constexpr int kRounds = 20;
    std::barrier together(2);
    auto exportEach = [&](bool withEmf, Exports& last, bool& same) {
        for (int i = 0; i < kRounds; ++i) {
            together.arrive_and_wait();
            last = {Native(document), Exchange(document), Svg(document), withEmf ? Emf(document) : alone.emf};
            same = same && last.native == alone.native && last.exchange == alone.exchange &&
                   last.svg == alone.svg && last.emf == alone.emf;
        }
    };
    Exports first, second;
    bool firstSame = true, secondSame = true;
    std::thread one([&] { exportEach(true, first, firstSame); });
    std::thread other([&] { exportEach(false, second, secondSame); });
    one.join();
    other.join();
    // Whole files are compared without printing them.
    EXPECT_TRUE(firstSame);
    EXPECT_TRUE(secondSame);
    for (const Exports* last : {&first, &second}) {
        EXPECT_TRUE(last->native == alone.native) << "native";
        EXPECT_TRUE(last->exchange == alone.exchange) << "exchange";
        EXPECT_TRUE(last->svg == alone.svg) << "svg";
        EXPECT_TRUE(last->emf == alone.emf) << "emf";
    }
}

} // namespace
} // namespace velmar
