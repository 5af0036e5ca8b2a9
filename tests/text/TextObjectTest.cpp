// TextObject on the FreeType engine: the lazy outline, the setters, transforms, forwarding.
#include "text/TextObject.h"

#include "model/Document.h"
#include "model/PathObject.h"
#include "tests/text/FakeFontEngine.h"
#include "text/BuildTextOutline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace velmar {
namespace {

// Returns a text with no owner yet: the caller wraps it in a unique_ptr or hands it to a document.
// The outline is not requested here, so tests decide when it is built.
TextObject* MakeText(const char* characters, double size = 12.0) {
    auto* text = new TextObject;
    text->SetTextSize(size);
    text->SetText(characters);
    return text;
}

// Asking for bounds builds a stale outline first, so this call also brings the text up to date.
// Use it only on texts with glyphs, because a result of 0 fails the test and leaves r unset.
Rect BoundsOf(TextObject& text) {
    Rect r;
    EXPECT_NE(text.GetBounds(r, false), 0u);
    return r;
}

// Copies the placed nodes out of the callback, so that they can be compared after the text has
// changed or beside another text's nodes.
PathObject Placed(const TextObject& text) {
    return text.WithPlacedOutline([](const PathObject& outline) { return PathObject(outline); });
}

void ExpectNear(const Rect& a, const Rect& b, double tolerance) {
    EXPECT_NEAR(a.left, b.left, tolerance);
    EXPECT_NEAR(a.top, b.top, tolerance);
    EXPECT_NEAR(a.right, b.right, tolerance);
    EXPECT_NEAR(a.bottom, b.bottom, tolerance);
}

TEST(TextObject, NewTextHasTheDefaultFieldsAndStyle) {
    TextObject text;
    String s;
    EXPECT_EQ(text.Kind(), ObjectKind::Text);
    EXPECT_STREQ(text.Describe(s), "Text mit 0 Zeichen");
    EXPECT_EQ(text.GetSize(), 12.0);
    EXPECT_EQ(text.GetFontName(), "Arial");
    EXPECT_EQ(text.GetTextMatrix(), Matrix::Identity());
    EXPECT_EQ(text.GetStyleBits(), 0u);
    EXPECT_EQ(text.GetStrokeColor(), 0u);
    EXPECT_EQ(text.HasStroke(), 0u);
    EXPECT_EQ(text.GetFillColor(), 0u);
    EXPECT_NE(text.HasFill(), 0u);
    EXPECT_EQ(text.GetPenWidth(), 0.25);
    EXPECT_EQ(text.GetDashCount(), 0u);
    // No characters: no bounds, no hit, nothing to build.
    Rect r{1, 2, 3, 4};
    EXPECT_EQ(text.GetBounds(r, true), 0u);
    EXPECT_EQ(r, (Rect{1, 2, 3, 4}));
    // The origin, where the text sits, is well within the radius of 100, so it is the lack of
    // characters that prevents a hit.
    EXPECT_EQ(text.HitTest(0, 0, 100), nullptr);
}

TEST(TextObject, OutlineLiesOnTheBaselineAndEndsAtTheAdvance) {
    std::unique_ptr<TextObject> text(MakeText("Text"));
    String s;
    EXPECT_STREQ(text->Describe(s), "Text mit 4 Zeichen");
    text->UpdateOutline();
    // At size 12 a unit is 12 / 1000 = 0.012 points, so the 1945 units give an advance of 23.34.
    EXPECT_EQ(text->GetOutlineKey(), "Text");
    // T 611, e 556, x 500, t 278 units of the em of 1000.
    EXPECT_NEAR(text->GetAdvance(), (611 + 556 + 500 + 278) * 0.012, 1e-9);
    // The end point is the position moved along the baseline by the advance; this text still sits
    // at the origin.
    EXPECT_EQ(text->GetEndPoint(), (Point{text->GetAdvance(), 0}));
    const Rect r = BoundsOf(*text);
    EXPECT_GE(r.bottom, -0.3); // only the round bottoms of e and t dip a little below
    EXPECT_LT(r.bottom, 0.0);
    EXPECT_NEAR(r.top, 688 * 0.012, 0.02); // the cap height of T
    EXPECT_GT(r.left, 0.0);
    EXPECT_LT(r.right, text->GetAdvance());
    // Bounds with the pen grow by half the pen width on every side.
    Rect withPen;
    text->GetBounds(withPen, true);
    // The default pen width is 0.25, so each side moves out by 0.125, even though the stroke is
    // off.
    EXPECT_NEAR(withPen.top - r.top, 0.125, 1e-12);
}

TEST(TextObject, HitTestGoesThroughTheOutline) {
    std::unique_ptr<TextObject> text(MakeText("I", 100));
    // Building the bounds also builds the outline that the hits below are tested against.
    const Rect r = BoundsOf(*text);
    // Paths are hit on their segments: the left stem edge of the I.
    const double y = (r.top + r.bottom) / 2;
    EXPECT_EQ(text->HitTest(r.left + 0.2, y, 0.5), text.get());
    EXPECT_EQ(text->HitTest(r.right + 20, r.top + 20, 0.5), nullptr);
    // An emptied text keeps no ghost of its old glyphs.
    text->SetText("");
    EXPECT_EQ(text->HitTest(r.left + 0.2, y, 0.5), nullptr);
    EXPECT_EQ(Placed(*text).CountNodes(), 0u);
}

TEST(TextObject, FontWithoutOutlinesLeavesTheTextWithoutNodes) {
    // The engine installs itself when constructed and puts the former one back when destroyed, so
    // it must exist before the text first builds its outline.
    testing::FakeFontEngine engine; // knows no glyph: every query fails
    engine.failingCell = 500;
    std::unique_ptr<TextObject> text(MakeText("Ab"));
    Rect r{1, 2, 3, 4};
    EXPECT_EQ(text->GetBounds(r, false), 0u);
    EXPECT_EQ(r, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(text->HitTest(0, 0, 100), nullptr);
    // A failed query still advances by its cell increment: two characters of 500 units at size 12
    // make 12 points, although there is no node and no bounds.
    EXPECT_DOUBLE_EQ(text->GetAdvance(), 2 * 500 * 0.012);
}

TEST(TextObject, SettingAnEqualValueKeepsTheOutlineCurrent) {
    std::unique_ptr<TextObject> text(MakeText("Abc"));
    text->SetTextPosition(5, 6);
    text->UpdateOutline();
    // From here to the matrix each setter receives the value already held. Had one of them dropped
    // the outline, the key checked at the end would be empty.
    text->SetText("Abc");
    text->SetTextSize(12.0);
    text->SetTextPosition(5, 6);
    // Font names compare without regard to case, and the spelling set first is kept, as the check
    // of the name below shows.
    text->SetTextFont("aRIAL");
    text->SetTextBold(false);
    text->SetTextItalic(false);
    text->SetTextStyle(0);
    // 4 has its low two bits clear, so it means mode 0, the mode the text already has.
    text->SetExchangeTextMode(4); // only the low two bits count
    // Only the first four values count here. The 7 and 8 are a translation, which the text keeps
    // apart as its position, so this still equals the identity.
    text->SetTextMatrix({1, 0, 0, 1, 7, 8});
    EXPECT_EQ(text->GetOutlineKey(), "Abc");
    EXPECT_EQ(text->GetFontName(), "Arial");

    // The lambdas capture nothing and so convert to plain function pointers.
    struct Change {
        const char* what;
        void (*apply)(TextObject&);
    } changes[] = {
        {"text", [](TextObject& t) { t.SetText("Abd"); }},
        {"size", [](TextObject& t) { t.SetTextSize(12.5); }},
        {"position", [](TextObject& t) { t.SetTextPosition(5, 7); }},
        {"font", [](TextObject& t) { t.SetTextFont("Courier New"); }},
        {"bold", [](TextObject& t) { t.SetTextBold(true); }},
        {"italic", [](TextObject& t) { t.SetTextStyle(2); }},
        {"mode", [](TextObject& t) { t.SetExchangeTextMode(3); }},
        {"matrix",
         [](TextObject& t) {
             // A shear of 0.2 in m21 differs from the identity in the part that the matrix does
             // hold.
             t.SetTextMatrix({1, 0, 0.2, 1, 0, 0});
         }},
    };
    for (const Change& change : changes) {
        // A fresh text for each change: once a key is empty it could not show whether the next
        // setter clears it too.
        std::unique_ptr<TextObject> t(MakeText("Abc"));
        t->UpdateOutline();
        change.apply(*t);
        EXPECT_TRUE(t->GetOutlineKey().IsEmpty()) << change.what;
    }
}

TEST(TextObject, StylesAndModeLiveInTheirBits) {
    TextObject text;
    text.SetTextStyle(3);
    text.SetExchangeTextMode(2);
    // Bold is bit 0, italic bit 1 and the mode sits in bits 2 and 3, so style 3 with mode 2 gives
    // 3 + 8 = 11. Clearing bold leaves 2 + 8 = 10, with the italic bit and the mode untouched.
    EXPECT_EQ(text.GetStyleBits(), 3u | (2u << 2));
    EXPECT_TRUE(text.IsBold());
    EXPECT_TRUE(text.IsItalic());
    EXPECT_EQ(text.GetExchangeTextMode(), 2u);
    text.SetTextBold(false);
    EXPECT_EQ(text.GetStyleBits(), 2u | (2u << 2));
}

TEST(TextObject, BoldTextIsWiderThanRegular) {
    std::unique_ptr<TextObject> regular(MakeText("Velmar"));
    std::unique_ptr<TextObject> bold(MakeText("Velmar"));
    bold->SetTextBold(true);
    regular->UpdateOutline();
    bold->UpdateOutline();
    EXPECT_GT(bold->GetAdvance(), regular->GetAdvance());
}

TEST(TextObject, EnlargingScaleMovesIntoTheSizeAndRebuilds) {
    std::unique_ptr<TextObject> text(MakeText("Ab"));
    text->SetTextPosition(10, 20);
    text->UpdateOutline();
    const Rect before = BoundsOf(*text);
    const double advance = text->GetAdvance();
    const Point end = text->GetEndPoint();
    // The factor 2 goes wholly into the size, 12 to 24, which leaves the matrix the identity. The
    // empty key marks the outline for rebuilding at the new size.
    text->Transform({2, 0, 0, 2, 0, 0});
    EXPECT_TRUE(text->GetOutlineKey().IsEmpty());
    EXPECT_DOUBLE_EQ(text->GetSize(), 24.0);
    EXPECT_EQ(text->GetTextMatrix(), Matrix::Identity());
    EXPECT_EQ(text->GetPosition(), (Point{20, 40}));
    // End point and advance must already be doubled here, before BoundsOf below triggers the
    // rebuild.
    EXPECT_EQ(text->GetEndPoint(), (Point{2 * end.x, 2 * end.y}));
    EXPECT_DOUBLE_EQ(text->GetAdvance(), 2 * advance);
    ExpectNear(BoundsOf(*text), {2 * before.left, 2 * before.top, 2 * before.right, 2 * before.bottom}, 1e-9);
}

TEST(TextObject, ShrinkingScaleTransformsTheOutlineDirectly) {
    std::unique_ptr<TextObject> text(MakeText("Ab"));
    text->UpdateOutline();
    const Rect before = BoundsOf(*text);
    text->Transform({0.5, 0, 0, 0.5, 0, 0});
    // The key survives because the existing outline is scaled in place instead of being built
    // again, while the size still drops from 12 to 6.
    EXPECT_EQ(text->GetOutlineKey(), "Ab");
    EXPECT_DOUBLE_EQ(text->GetSize(), 6.0);
    EXPECT_EQ(text->GetTextMatrix(), Matrix::Identity());
    ExpectNear(BoundsOf(*text), {before.left / 2, before.top / 2, before.right / 2, before.bottom / 2},
               1e-12);
}

TEST(TextObject, RotationKeepsTheSizeAndTurnsTheMatrix) {
    std::unique_ptr<TextObject> text(MakeText("Ab"));
    text->SetTextPosition(5, 0);
    text->UpdateOutline();
    const double advance = text->GetAdvance();
    // A quarter turn counterclockwise: (x, y) goes to (-y, x).
    text->Transform({0, 1, -1, 0, 0, 0});
    EXPECT_EQ(text->GetSize(), 12.0);
    EXPECT_EQ(text->GetTextMatrix(), (Matrix{0, 1, -1, 0, 0, 0}));
    EXPECT_EQ(text->GetPosition(), (Point{0, 5}));
    // The baseline now runs upwards: the position (5, 0) went to (0, 5), and the advance, once
    // along x, is added to y.
    EXPECT_EQ(text->GetEndPoint(), (Point{0, 5 + advance}));
}

TEST(TextObject, StretchMovesIntoTheSizeOnlyFromATenthOfAPointOn) {
    std::unique_ptr<TextObject> text(MakeText("Ab"));
    // The em grows from 12 to 12.6, more than a tenth of a point, so the vertical stretch moves
    // into the size. m11 then falls to 1 / 1.05 to keep the width, as 12.6 / 1.05 is 12 again.
    text->Transform({1, 0, 0, 1.05, 0, 0});
    EXPECT_NEAR(text->GetSize(), 12.6, 1e-12);
    EXPECT_NEAR(text->GetTextMatrix().m22, 1.0, 1e-12);
    EXPECT_NEAR(text->GetTextMatrix().m11, 1 / 1.05, 1e-12);

    std::unique_ptr<TextObject> small(MakeText("Ab"));
    small->Transform({1, 0, 0, 1.008, 0, 0}); // the em grows by 0.096
    EXPECT_EQ(small->GetSize(), 12.0);
    // Below the threshold the stretch stays in the matrix, and the size is exactly the old one.
    EXPECT_EQ(small->GetTextMatrix(), (Matrix{1, 0, 0, 1.008, 0, 0}));
}

TEST(TextObject, DirectlyTransformedOutlineMatchesARebuildFromTheFields) {
    std::unique_ptr<TextObject> direct(MakeText("Iso"));
    direct->SetTextPosition(3, 4);
    direct->UpdateOutline();
    // 0.8 and 0.6 are the cosine and sine of one angle, as 0.64 + 0.36 = 1, so this turns without
    // scaling.
    const Matrix rotation{0.8, 0.6, -0.6, 0.8, 10, -5};
    const Matrix shear{1, 0, 0.5, 1, 0, 0};
    direct->Transform(rotation);
    direct->Transform(shear);
    // The comparison means something only if the outline was never rebuilt; otherwise both sides
    // would come from the same route.
    ASSERT_EQ(direct->GetOutlineKey(), "Iso");

    std::unique_ptr<TextObject> rebuilt(MakeText("Iso"));
    // The second text gets nothing but the fields of the first: position, size and matrix. They
    // must be enough to give the same nodes within rounding.
    rebuilt->SetTextPosition(direct->GetPosition().x, direct->GetPosition().y);
    rebuilt->SetTextSize(direct->GetSize());
    rebuilt->SetTextMatrix(direct->GetTextMatrix());
    rebuilt->UpdateOutline();
    const PathObject a = Placed(*direct);
    const PathObject b = Placed(*rebuilt);
    ASSERT_EQ(a.CountNodes(), b.CountNodes());
    for (u32 i = 0; i < a.CountNodes(); ++i) {
        EXPECT_NEAR(a.GetNode(i).x, b.GetNode(i).x, 1e-9);
        EXPECT_NEAR(a.GetNode(i).y, b.GetNode(i).y, 1e-9);
        EXPECT_EQ(a.GetNodeType(i), b.GetNodeType(i));
    }
    EXPECT_NEAR(direct->GetEndPoint().x, rebuilt->GetEndPoint().x, 1e-9);
    EXPECT_NEAR(direct->GetEndPoint().y, rebuilt->GetEndPoint().y, 1e-9);
}

// The outline of a text as the text's own nodes: built, placed, then every transform applied in
// turn, rebuilt from the fields after an enlarging one.
struct OwnOutline {
    PathObject path;

    void Build(const TextObject& text) {
        // Build is called again after an enlarging transform, so the earlier nodes must go first.
        path.ClearNodes();
        BuildTextOutline(text.GetText().CStr(), text.GetFontName().CStr(), text.IsBold(), text.IsItalic(),
                         path);
        // Glyph outlines come in units of 1000 to the em, so size 14 gives a factor of 0.014.
        const double k = text.GetSize() / 1000.0;
        const Matrix& t = text.GetTextMatrix();
        // Scale, matrix and position go in as one transform. Rounding depends on the order of the
        // operations, and two separate steps could differ in the last bits from the nodes the test
        // compares exactly.
        path.Transform(
            {k * t.m11, k * t.m12, k * t.m21, k * t.m22, text.GetPosition().x, text.GetPosition().y});
    }
};

TEST(TextObject, SharedGlyphsPlaceBitForBitAsOwnNodes) {
    const Matrix rotate{std::cos(0.3), std::sin(0.3), -std::sin(0.3), std::cos(0.3), 7.25, -3.5};
    const Matrix shear{1, 0, 0.4, 1, -2, 1};
    const Matrix shrink{0.5, 0, 0, 0.75, 1, 2};
    const Matrix enlarge{1.5, 0, 0, 1.5, 0, 0};
    // The empty row checks the placement alone; the others check chains of transforms, with and
    // without a rebuild in between.
    const std::vector<std::vector<Matrix>> rows = {
        {},
        {rotate, shear},
        {shrink, enlarge, rotate},
        // More transforms than the text keeps apart: the glyphs become its own nodes midway.
        {rotate, rotate, shear, rotate, rotate, shrink, rotate, rotate, rotate, shear, rotate},
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(row);
        std::unique_ptr<TextObject> text(MakeText("Teil 1&g", 14));
        text->SetTextPosition(30, 40);
        // Both sides need the same pen width, as the bounds with the pen are compared below.
        text->SetPenWidth(1.5);
        text->UpdateOutline();
        OwnOutline own;
        own.path.SetPenWidth(1.5);
        own.Build(*text);
        for (const Matrix& m : rows[row]) {
            text->Transform(m);
            // Of the four matrices only enlarge has a diagonal entry above 1, so it alone takes
            // the rebuilding branch. Build reads size, matrix and position from the text, so the
            // text must be transformed first.
            if (m.m11 > 1.0 || m.m22 > 1.0) {
                text->UpdateOutline();
                own.Build(*text);
            } else {
                own.path.Transform(m);
            }
        }
        const PathObject placed = Placed(*text);
        ASSERT_GT(own.path.CountNodes(), 0u);
        ASSERT_EQ(placed.CountNodes(), own.path.CountNodes());
        for (u32 i = 0; i < placed.CountNodes(); ++i) {
            // Exact equality, not nearness: sharing glyphs must not alter a single bit of a
            // coordinate.
            ASSERT_EQ(placed.GetNode(i), own.path.GetNode(i)) << i;
            ASSERT_EQ(placed.GetNodeType(i), own.path.GetNodeType(i)) << i;
        }
        for (bool withPen : {false, true}) {
            Rect a, b;
            EXPECT_EQ(text->GetBounds(a, withPen), own.path.GetBounds(b, withPen));
            EXPECT_EQ(a, b);
        }
        // Hits on a grid over the text and around it, near and beyond its box.
        Rect box;
        own.path.GetBounds(box, false);
        // A grid of 45 by 15 points. Two steps beyond each edge reach 5 percent of the width and
        // 20 percent of the height outside the box.
        for (int i = -2; i <= 42; ++i) {
            for (int j = -2; j <= 12; ++j) {
                const double x = box.left + (box.right - box.left) * i / 40.0;
                const double y = box.bottom + (box.top - box.bottom) * j / 10.0;
                // Only hit or no hit is compared, since the text returns itself and the path
                // returns the path.
                ASSERT_EQ(text->HitTest(x, y, 0.6) != nullptr, own.path.HitTest(x, y, 0.6) != nullptr)
                    << x << " " << y;
            }
        }
    }
}

TEST(TextObject, CollapsingMapLeavesNoNonNumbers) {
    std::unique_ptr<TextObject> text(MakeText("Ab"));
    // Every point maps to (1, 1), so the em shrinks to nothing. Dividing the matrix by that em
    // would be 0 / 0, so the size stays at 12 and the matrix must hold ordinary numbers.
    text->Transform({0, 0, 0, 0, 1, 1});
    EXPECT_EQ(text->GetSize(), 12.0);
    EXPECT_FALSE(std::isnan(text->GetTextMatrix().m11));
    EXPECT_EQ(text->GetPosition(), (Point{1, 1}));
}

TEST(TextObject, AppendTakesTheCharactersOfTextsOnly) {
    std::unique_ptr<TextObject> text(MakeText("Ab"));
    text->UpdateOutline();
    std::unique_ptr<TextObject> other(MakeText("cd"));
    PathObject path;
    // The path has a node, so it is turned down for its kind and not for being empty.
    path.MoveTo(1, 1);
    EXPECT_EQ(text->Append(&path), 0u);
    EXPECT_EQ(text->Append(nullptr), 0u);
    EXPECT_EQ(text->GetText(), "Ab");
    EXPECT_EQ(text->Append(other.get()), 1u);
    EXPECT_EQ(text->GetText(), "Abcd");
    // Source and target are the same object here: the four characters must be doubled once,
    // although the text grows while it is its own source.
    EXPECT_EQ(text->Append(text.get()), 1u);
    EXPECT_EQ(text->GetText(), "AbcdAbcd");
    // The grown text no longer matches the key: the next use rebuilds.
    Rect r = BoundsOf(*text);
    EXPECT_EQ(text->GetOutlineKey(), "AbcdAbcd");
    EXPECT_GT(r.right, 30.0);
}

TEST(TextObject, StyleSelectionAndParentFollowToTheOutline) {
    Document doc;
    // A plain pointer, because the document takes the text over when it is added.
    TextObject* text = MakeText("Ab");
    doc.AddObject(text);
    // Adding an object also selects it. The text passes selection and parent on to the path that
    // carries its outline's style.
    EXPECT_NE(text->IsSelected(), 0u);
    EXPECT_NE(text->OutlineStyle().IsSelected(), 0u);
    EXPECT_EQ(text->OutlineStyle().GetParent(), text->GetParent());
    text->SetSelected(false);
    EXPECT_EQ(text->OutlineStyle().IsSelected(), 0u);

    text->SetStrokeColor(0x0000FF);
    text->SetStroke(true);
    text->SetFillColor(0x00FF00);
    text->SetFill(false);
    text->SetPenWidth(2.5);
    text->SetDashDot(3, 2, 0, 0, 0, 0, 0, 0);
    const PathObject& outline = text->OutlineStyle();
    EXPECT_EQ(outline.GetStrokeColor(), 0x0000FFu);
    EXPECT_NE(outline.HasStroke(), 0u);
    EXPECT_EQ(outline.GetFillColor(), 0x00FF00u);
    EXPECT_EQ(outline.HasFill(), 0u);
    EXPECT_EQ(outline.GetPenWidth(), 2.5);
    // Each dash value takes one byte, the first the lowest, so 3 and 2 pack to 0x0203.
    EXPECT_EQ(text->GetDashPattern(), 0x0203u);
    // The nines are a mark no expected value equals, so the 3 checked below must have been written
    // by the call. The result 2 counts the dash values in use.
    u8 d[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(text->GetDashDot(&d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7]), 2u);
    EXPECT_EQ(d[0], 3);
    EXPECT_EQ(outline.GetName(), "");
}

} // namespace
} // namespace velmar
