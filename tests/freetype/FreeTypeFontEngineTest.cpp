// The FreeType font engine on the installed Liberation fonts: lookup, metrics, outlines.
#include "platform/freetype/FreeTypeFontEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velmar::platform {
namespace {

std::string FileFor(const char* face, bool bold = false, bool italic = false) {
    FontFileLookup lookup;
    FontFile file;
    if (!lookup.Find(face, bold, italic, file)) {
        return {};
    }
    // Leaves only the file name. Without a slash rfind returns npos, and npos + 1 is 0, so the
    // whole path is kept.
    return file.path.substr(file.path.rfind('/') + 1);
}

TEST(FreeTypeFontEngine, FaceNamesResolveToMetricCompatibleFiles) {
    EXPECT_EQ(FileFor("Arial"), "LiberationSans-Regular.ttf");
    EXPECT_EQ(FileFor("arial"), "LiberationSans-Regular.ttf");
    EXPECT_EQ(FileFor("Times New Roman"), "LiberationSerif-Regular.ttf");
    EXPECT_EQ(FileFor("Courier New"), "LiberationMono-Regular.ttf");
    EXPECT_EQ(FileFor("Arial", true, false), "LiberationSans-Bold.ttf");
    EXPECT_EQ(FileFor("Arial", true, true), "LiberationSans-BoldItalic.ttf");
    // An unknown face gets a substitute, never an error.
    EXPECT_FALSE(FileFor("Keine solche Schrift 4711").empty());
    EXPECT_FALSE(FileFor("").empty());
}

// Widths are in thousandths of the em: A in Arial is 667, and in the fixed-width face the narrow i
// and the wide W are both 600.
TEST(FreeTypeFontEngine, CellIncrementsAreTheFontsAdvancesAtAnEmOf1000) {
    FreeTypeFontEngine engine;
    struct Case {
        const char* face;
        char16_t c;
        int cell;
    } cases[] = {
        {"Arial", u'A', 667},       {"Arial", u' ', 278},       {"Arial", u'i', 222},
        {"Courier New", u'i', 600}, {"Courier New", u'W', 600}, {"Times New Roman", u'A', 722},
    };
    for (const Case& c : cases) {
        GlyphOutline g;
        EXPECT_TRUE(engine.GetGlyphOutline(c.face, false, false, c.c, g)) << c.face;
        EXPECT_EQ(g.cellIncrement, c.cell) << c.face << " " << static_cast<int>(c.c);
    }
}

TEST(FreeTypeFontEngine, LettersHaveContoursSpacesAndControlsHaveNone) {
    FreeTypeFontEngine engine;
    GlyphOutline g;
    ASSERT_TRUE(engine.GetGlyphOutline("Arial", false, false, u'O', g));
    // The letter O has an outer and an inner contour.
    ASSERT_EQ(g.contours.size(), 2u);
    for (const GlyphContour& contour : g.contours) {
        ASSERT_FALSE(contour.records.empty());
        for (const GlyphRecord& r : contour.records) {
            EXPECT_EQ(r.type, kGlyphQuadSpline);
            // A spline record needs at least one control point and an end point.
            EXPECT_GE(r.points.size(), 2u);
        }
        // Every contour leads back to its start.
        EXPECT_EQ(contour.records.back().points.back(), contour.start);
    }
    // The same outline object is used again on purpose: a glyph without contours must also clear
    // those left by the O.
    ASSERT_TRUE(engine.GetGlyphOutline("Arial", false, false, u' ', g));
    EXPECT_TRUE(g.contours.empty());
    ASSERT_TRUE(engine.GetGlyphOutline("Arial", false, false, u'\t', g));
    EXPECT_TRUE(g.contours.empty());
    EXPECT_GT(g.cellIncrement, 0);
}

TEST(FreeTypeFontEngine, StylesChooseOtherShapes) {
    FreeTypeFontEngine engine;
    GlyphOutline regular, bold, Bold;
    ASSERT_TRUE(engine.GetGlyphOutline("Arial", false, false, u'l', regular));
    ASSERT_TRUE(engine.GetGlyphOutline("Arial", true, false, u'l', bold));
    // Face names are matched regardless of case, so this spelling must give the same bold glyph.
    ASSERT_TRUE(engine.GetGlyphOutline("ARIAL", true, false, u'l', Bold));
    EXPECT_NE(regular.cellIncrement, bold.cellIncrement);
    EXPECT_EQ(bold.cellIncrement, Bold.cellIncrement);
    EXPECT_EQ(bold.contours[0].start, Bold.contours[0].start);
}

// The top left corner of the stem of an l: the start of its only contour.
double StemTopX(const GlyphOutline& g) {
    // Finds the leftmost point above 600 units, which leaves out the foot of the letter. If no
    // point lies that high, the start value of 1e9 comes back.
    double x = 1e9;
    for (const GlyphRecord& r : g.contours.at(0).records) {
        for (const FixedPoint& p : r.points) {
            if (p.y.integer > 600) {
                // The fraction counts 65536ths of a unit.
                x = std::min(x, p.x.integer + p.x.fraction / 65536.0);
            }
        }
    }
    return x;
}

TEST(FreeTypeFontEngine, MissingStylesAreSynthesisedAsFontconfigAsks) {
    // A face that comes in one style only.
    const char* face = "DejaVu Math TeX Gyre";
    FontFileLookup lookup;
    FontFile file;
    ASSERT_TRUE(lookup.Find(face, true, true, file));
    // An unknown face is replaced by a substitute rather than refused, so a successful Find does
    // not prove that this face is installed; the file name does.
    if (file.path.find("DejaVuMathTeXGyre") == std::string::npos) {
        GTEST_SKIP() << "the single-style face is not installed";
    }
    EXPECT_TRUE(file.embolden);
    EXPECT_TRUE(file.transformed);
    FreeTypeFontEngine engine;
    GlyphOutline regular, bold, italic;
    ASSERT_TRUE(engine.GetGlyphOutline(face, false, false, u'l', regular));
    ASSERT_TRUE(engine.GetGlyphOutline(face, true, false, u'l', bold));
    ASSERT_TRUE(engine.GetGlyphOutline(face, false, true, u'l', italic));
    // Emboldening widens the advance, while slanting leaves it alone.
    EXPECT_GT(bold.cellIncrement, regular.cellIncrement);
    EXPECT_EQ(italic.cellIncrement, regular.cellIncrement);
    // The slant moves the top of the stem to the right by a fifth of its height.
    EXPECT_GT(StemTopX(italic), StemTopX(regular) + 100);
}

TEST(FreeTypeFontEngine, BitmapOnlyFaceGivesNoOutline) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, VELMAR_TEST_DATA "/text/bitmap-only.bdf", 0, &face), 0);
    GlyphOutline g;
    EXPECT_FALSE(FreeTypeFontEngine::LoadGlyphOutline(face, u'A', {}, g));
    EXPECT_TRUE(g.contours.empty());
    // The face belongs to the library and must be released before it.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

class NoFontEngine : public FontEngine {
public:
    // Fails without touching the outline it is given.
    bool GetGlyphOutline(const char*, bool, bool, char16_t, GlyphOutline&) override { return false; }
};

// SetFontEngine returns the engine it replaces and does not copy the new one, so the local
// substitute must be taken out again before it goes out of scope.
TEST(FreeTypeFontEngine, IsTheInstalledEngineUntilASubstituteReplacesIt) {
    FontEngine& installed = GetFontEngine();
    EXPECT_NE(dynamic_cast<FreeTypeFontEngine*>(&installed), nullptr);
    NoFontEngine substitute;
    EXPECT_EQ(SetFontEngine(&substitute), &installed);
    EXPECT_EQ(&GetFontEngine(), &substitute);
    SetFontEngine(nullptr);
    GlyphOutline g;
    // Starts with one contour so that the check below can tell whether the failing call really
    // empties the outline.
    g.contours.resize(1);
    EXPECT_FALSE(GetFontEngine().GetGlyphOutline("DejaVu Sans", false, false, u'A', g));
    EXPECT_TRUE(g.contours.empty());
    // Puts the first engine back for the tests that follow. The checks above are EXPECTs, which do
    // not end the test on failure, so this line is still reached.
    SetFontEngine(&installed);
}

} // namespace
} // namespace velmar::platform
