// The outline of a whole word measured against the font file itself, read with FreeType at its
// own units: a wrong fixed-point conversion, a lost contour or a misplaced glyph shows here.
#include "model/PathObject.h"
#include "platform/freetype/FontFileLookup.h"
#include "text/BuildTextOutline.h"
#include "text/TextObject.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace velmar {
namespace {

// What the font file says about a word, in units of an em of 1000.
struct FontFacts {
    double advance = 0;
    u32 contours = 0;
    // Per contour: the move-to, one anchor per on-curve point, two controls per curve, and the
    // closing line when a curve ends on the exact start, more than 0.25 from its integer part.
    u32 nodes = 0;
    Rect anchors{1e9, -1e9, -1e9, 1e9}; // the on-curve points
};

FontFacts ReadFontFacts(const char* word) {
    FontFacts facts;
    platform::FontFileLookup lookup;
    platform::FontFile file;
    EXPECT_TRUE(lookup.Find("Arial", false, false, file));
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    EXPECT_EQ(FT_Init_FreeType(&library), 0);
    EXPECT_EQ(FT_New_Face(library, file.path.c_str(), file.index, &face), 0);
    const double scale = 1000.0 / face->units_per_EM;
    for (const char* c = word; *c; ++c) {
        EXPECT_EQ(FT_Load_Char(face, static_cast<unsigned char>(*c), FT_LOAD_NO_SCALE), 0);
        const FT_Outline& o = face->glyph->outline;
        int first = 0;
        for (int k = 0; k < o.n_contours; ++k) {
            const int last = o.contours[k];
            u32 on = 0;
            u32 runs = 0;
            for (int i = first; i <= last; ++i) {
                const int previous = i == first ? last : i - 1;
                const bool isOn = FT_CURVE_TAG(o.tags[i]) == FT_CURVE_TAG_ON;
                if (isOn) {
                    ++on;
                    facts.anchors.Include(facts.advance + o.points[i].x * scale, o.points[i].y * scale);
                } else if (FT_CURVE_TAG(o.tags[previous]) == FT_CURVE_TAG_ON) {
                    ++runs;
                }
            }
            const bool firstOn = FT_CURVE_TAG(o.tags[first]) == FT_CURVE_TAG_ON;
            EXPECT_TRUE(firstOn || FT_CURVE_TAG(o.tags[last]) == FT_CURVE_TAG_ON) << "start is implied";
            const int start = firstOn ? first : last;
            const int beforeStart = start == first ? last : start - 1;
            const double sx = o.points[start].x * scale;
            const double sy = o.points[start].y * scale;
            const bool closingCurve = FT_CURVE_TAG(o.tags[beforeStart]) != FT_CURVE_TAG_ON;
            const bool closingLine =
                closingCurve && std::hypot(sx - std::floor(sx), sy - std::floor(sy)) > 0.25;
            ++facts.contours;
            facts.nodes += 1 + on + 2 * runs + (closingLine ? 1 : 0);
            first = last + 1;
        }
        facts.advance += std::lround(face->glyph->metrics.horiAdvance * scale);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return facts;
}

Rect AnchorBounds(const PathObject& path) {
    Rect r{1e9, -1e9, -1e9, 1e9};
    u32 i = 0;
    while (i < path.CountNodes()) {
        if (NodeKind(path.GetNodeType(i)) == NodeBezier) {
            i += 2; // the end point of the triple is the anchor
        }
        r.Include(path.GetNode(i).x, path.GetNode(i).y);
        ++i;
    }
    return r;
}

TEST(WordOutline, MatchesTheFontsOwnContoursAnchorsAndAdvances) {
    const char* word = "Velmar Isometrie";
    const FontFacts facts = ReadFontFacts(word);
    PathObject path;
    const int advance = BuildTextOutline(word, "Arial", false, false, path);
    EXPECT_EQ(advance, facts.advance);
    EXPECT_EQ(path.CountSubpaths(), facts.contours);
    EXPECT_EQ(path.CountNodes(), facts.nodes);
    // Anchors keep their place to within the unit that the integer parts drop.
    const Rect anchors = AnchorBounds(path);
    EXPECT_NEAR(anchors.left, facts.anchors.left, 1.0);
    EXPECT_NEAR(anchors.right, facts.anchors.right, 1.0);
    EXPECT_NEAR(anchors.top, facts.anchors.top, 1.0);
    EXPECT_NEAR(anchors.bottom, facts.anchors.bottom, 1.0);

    // The same word as a text of size 12 is the font-unit outline scaled by 12 / 1000.
    TextObject text;
    text.SetText(word);
    Rect bounds;
    Rect units;
    ASSERT_NE(text.GetBounds(bounds, false), 0u);
    path.GetBounds(units, false);
    EXPECT_NEAR(bounds.left, units.left * 0.012, 1e-9);
    EXPECT_NEAR(bounds.top, units.top * 0.012, 1e-9);
    EXPECT_NEAR(bounds.right, units.right * 0.012, 1e-9);
    EXPECT_NEAR(bounds.bottom, units.bottom * 0.012, 1e-9);
    EXPECT_NEAR(text.GetAdvance(), advance * 0.012, 1e-9);
}

TEST(WordOutline, SecondLetterSitsOneCellIncrementRightOfTheFirst) {
    PathObject a;
    PathObject b;
    PathObject ab;
    const int advanceA = BuildTextOutline("A", "Arial", false, false, a);
    const int advanceB = BuildTextOutline("B", "Arial", false, false, b);
    EXPECT_EQ(BuildTextOutline("AB", "Arial", false, false, ab), advanceA + advanceB);
    ASSERT_EQ(ab.CountNodes(), a.CountNodes() + b.CountNodes());
    for (u32 i = 0; i < b.CountNodes(); ++i) {
        const u32 j = a.CountNodes() + i;
        EXPECT_EQ(ab.GetNode(j), (Point{b.GetNode(i).x + advanceA, b.GetNode(i).y}));
        EXPECT_EQ(ab.GetNodeType(j), b.GetNodeType(i));
    }
    // A space adds no nodes, only its advance.
    PathObject spaced;
    const int advanceSpace = BuildTextOutline(" ", "Arial", false, false, spaced);
    EXPECT_EQ(spaced.CountNodes(), 0u);
    EXPECT_GT(advanceSpace, 0);
    BuildTextOutline("A B", "Arial", false, false, spaced);
    ASSERT_EQ(spaced.CountNodes(), ab.CountNodes());
    EXPECT_EQ(spaced.GetNode(a.CountNodes()).x, ab.GetNode(a.CountNodes()).x + advanceSpace);
}

} // namespace
} // namespace velmar
