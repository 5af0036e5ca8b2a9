// Building a text's outline from the font engine: placement by cell increments, the request.
#include "text/BuildTextOutline.h"

#include "model/PathObject.h"
#include "tests/text/FakeFontEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace velmar {
namespace {

using testing::FakeFontEngine;

TEST(BuildTextOutline, EmptyTextAddsNothing) {
    FakeFontEngine engine;
    PathObject path;
    EXPECT_EQ(BuildTextOutline("", "Arial", false, false, path), 0);
    EXPECT_EQ(BuildTextOutline(nullptr, "Arial", false, false, path), 0);
    EXPECT_EQ(path.CountNodes(), 0u);
    EXPECT_TRUE(engine.queries.empty());
}

// Millions of characters advance beyond what an int holds.
TEST(BuildTextOutline, TheAdvanceOfAVeryLongTextDoesNotOverflow) {
    FakeFontEngine engine;
    engine.fixed = true;
    engine.Define(u'A', FakeFontEngine::Square(100, 2000));
    const std::string text(1200000, 'A');
    GlyphRun run;
    double advance = 0;
    ASSERT_TRUE(ShareTextGlyphs(text.c_str(), "Arial", false, false, run, advance));
    EXPECT_EQ(advance, 2000.0 * 1200000);
    EXPECT_EQ(run.glyphs.size(), text.size());
}

// An engine whose outlines never change is asked once per character, face and style; the texts
// built from what it gave are those built by asking each time.
TEST(BuildTextOutline, FixedOutlinesAreAskedForOncePerFaceAndStyle) {
    PathObject asked;
    int askedAdvance = 0;
    {
        FakeFontEngine engine;
        engine.Define(u'A', FakeFontEngine::Square(100, 600));
        engine.failingCell = 30;
        askedAdvance = BuildTextOutline("AxA", "Arial", false, false, asked);
    }
    FakeFontEngine engine;
    engine.fixed = true;
    engine.Define(u'A', FakeFontEngine::Square(100, 600));
    engine.failingCell = 30;
    PathObject first;
    PathObject second;
    EXPECT_EQ(BuildTextOutline("AxA", "Arial", false, false, first), askedAdvance);
    EXPECT_EQ(BuildTextOutline("AxA", "Arial", false, false, second), askedAdvance);
    ASSERT_EQ(engine.queries.size(), 2u); // A and x
    for (const PathObject* path : {&first, &second}) {
        ASSERT_EQ(path->CountNodes(), asked.CountNodes());
        for (u32 i = 0; i < asked.CountNodes(); ++i) {
            EXPECT_EQ(path->GetNode(i), asked.GetNode(i));
            EXPECT_EQ(path->GetNodeType(i), asked.GetNodeType(i));
        }
    }
    PathObject bold;
    BuildTextOutline("A", "Arial", true, false, bold);
    BuildTextOutline("A", "Times", false, false, bold);
    EXPECT_EQ(engine.queries.size(), 4u); // another style, another face
}

TEST(BuildTextOutline, GlyphsFollowOneAnotherByTheirCellIncrements) {
    FakeFontEngine engine;
    engine.Define(u'A', FakeFontEngine::Square(100, 600));
    engine.Define(u'B', FakeFontEngine::Square(200, 700));
    engine.Define(u' ', {{}, 250}); // no outline, only an advance
    engine.failingCell = 40;        // a failing query still advances by what it returned
    PathObject path;
    const int advance = BuildTextOutline("A B\x01"
                                         "A",
                                         "Arial", true, false, path);
    EXPECT_EQ(advance, 600 + 250 + 700 + 40 + 600);
    EXPECT_EQ(path.CountSubpaths(), 3u);
    ASSERT_EQ(path.CountNodes(), 15u);
    // B starts after A and the space, the second A after B and the failed character.
    EXPECT_EQ(path.GetNode(5), (Point{850, 0}));
    EXPECT_EQ(path.GetNode(7), (Point{1050, 200}));
    EXPECT_EQ(path.GetNode(10), (Point{1590, 0}));
    EXPECT_EQ(path.GetNodeType(9), NodeLineTo | NodeClose);
    ASSERT_EQ(engine.queries.size(), 5u);
    EXPECT_EQ(engine.queries[0].face, "Arial");
    EXPECT_TRUE(engine.queries[0].bold);
    EXPECT_FALSE(engine.queries[0].italic);
}

TEST(BuildTextOutline, AsksOnceForEveryUtf16CodeUnitWithTheFaceNameCutTo31Bytes) {
    FakeFontEngine engine;
    PathObject path;
    // ä is one code unit, the G clef a surrogate pair.
    BuildTextOutline("\xC3\xA4\xF0\x9D\x84\x9E", "A face name that is longer than 31 bytes", false, true,
                     path);
    ASSERT_EQ(engine.queries.size(), 3u);
    EXPECT_EQ(engine.queries[0].codeUnit, u'\u00E4');
    EXPECT_EQ(engine.queries[1].codeUnit, char16_t{0xD834});
    EXPECT_EQ(engine.queries[2].codeUnit, char16_t{0xDD1E});
    EXPECT_EQ(engine.queries[0].face, "A face name that is longer than");
    EXPECT_TRUE(engine.queries[0].italic);
}

} // namespace
} // namespace velmar
