// TextObject: fields, the lazily rebuilt outline, transforms and the style passed to the outline.
#include "text/TextObject.h"

#include "text/BuildTextOutline.h"

#include <cmath>
#include <utility>

namespace velmar {

namespace {

// Below this change of the em length a transform leaves the size alone and the matrix takes it.
constexpr double kSizeTolerance = 0.1;
// Glyph outlines and advances come in these units: at size 12 a length of 500 units becomes 500 ×
// 12 / 1000 = 6 on the page.
constexpr double kFontUnitsPerEm = 1000.0;
// Transforms kept in a row before the shared glyphs are placed once into nodes of the text's own.
constexpr std::size_t kMaxPlacements = 8;

} // namespace

TextObject::TextObject() {
    outline_.SetStrokeColor(kDefaultOutlineStroke);
    outline_.SetStroke(false);
    outline_.SetFillColor(kDefaultOutlineFill);
    outline_.SetFill(true);
}

GraphicObject* TextObject::Clone() const {
    return new TextObject(*this);
}

// The other object must be a text, since the cast is unchecked. The outline, the shared glyphs,
// their placements and the measured box change hands together; a box left behind would answer
// bounds and hit tests for the wrong glyphs.
void TextObject::SwapContent(GraphicObject& other) {
    GraphicObject::SwapContent(other);
    auto& text = static_cast<TextObject&>(other);
    outline_.SwapContent(text.outline_);
    std::swap(glyphs_, text.glyphs_);
    std::swap(placements_, text.placements_);
    std::swap(sharedBox_, text.sharedBox_);
    std::swap(sharedNodes_, text.sharedNodes_);
    std::swap(sharedBoxFinite_, text.sharedBoxFinite_);
    std::swap(text_, text.text_);
    std::swap(outlineKey_, text.outlineKey_);
    std::swap(size_, text.size_);
    std::swap(advance_, text.advance_);
    std::swap(position_, text.position_);
    std::swap(endPoint_, text.endPoint_);
    std::swap(textMatrix_, text.textMatrix_);
    std::swap(styleBits_, text.styleBits_);
    std::swap(fontName_, text.fontName_);
}

bool TextObject::HasSameContent(const GraphicObject& other) const {
    const auto& text = static_cast<const TextObject&>(other);
    const Matrix& a = textMatrix_;
    const Matrix& b = text.textMatrix_;
    // Both outlines are compared as they stand, without an update. Comparing placed nodes lets a
    // text that holds its own nodes equal one that holds shared glyphs.
    const bool sameOutline = WithPlacedOutline([&](const PathObject& mine) {
        return text.WithPlacedOutline([&](const PathObject& theirs) { return mine.HasSameContent(theirs); });
    });
    return GraphicObject::HasSameContent(other) && sameOutline && text_.View() == text.text_.View() &&
           size_ == text.size_ && position_.x == text.position_.x && position_.y == text.position_.y &&
           endPoint_.x == text.endPoint_.x && endPoint_.y == text.endPoint_.y && a.m11 == b.m11 &&
           a.m12 == b.m12 && a.m21 == b.m21 && a.m22 == b.m22 && a.dx == b.dx && a.dy == b.dy &&
           styleBits_ == text.styleBits_ && fontName_.View() == text.fontName_.View();
}

u64 TextObject::HeldBytes() const {
    return GraphicObject::HeldBytes() + sizeof(TextObject) - sizeof(GraphicObject) + outline_.HeldBytes() +
           glyphs_.glyphs.capacity() * sizeof(glyphs_.glyphs[0]) + placements_.capacity() * sizeof(Matrix) +
           text_.Length() + outlineKey_.Length() + fontName_.Length();
}

const char* TextObject::Describe(String& out) const {
    return out.Format("Text mit %d Zeichen", static_cast<int>(text_.Length()));
}

void TextObject::SetSelected(bool on) {
    GraphicObject::SetSelected(on);
    outline_.SetSelected(on);
}

void TextObject::Attach(Document* doc, GraphicObject* parent, u32 id) {
    GraphicObject::Attach(doc, parent, id);
    outline_.Attach(doc, parent, id);
}

u32 TextObject::GetBounds(Rect& out, bool withPen) {
    if (text_.IsEmpty()) {
        return 0;
    }
    // The bounds come from the outline, so it must be current before it is decided who holds the
    // nodes. A result of 0 from the shared branch leaves out unchanged.
    UpdateOutline();
    if (placements_.empty())
        return outline_.GetBounds(out, withPen);
    if (sharedNodes_ == 0)
        return 0;
    // What the placed path's bounds would give, from the box measured once.
    Rect box = sharedBox_;
    if (withPen) {
        // The shared box is measured without the pen, so half its width is added on each side: a
        // width of 2 turns 0..10 into -1..11.
        const double half = outline_.GetPenWidth() / 2;
        box.left -= half;
        box.bottom -= half;
        box.right += half;
        box.top += half;
    }
    out = box;
    return sharedNodes_;
}

GraphicObject* TextObject::HitTest(double x, double y, double tolerance) {
    UpdateOutline();
    // The measured box rejects a distant point without placing the glyphs. It may do so only when
    // every node is finite; otherwise the placed nodes themselves decide. A hit returns the text,
    // not its inner outline.
    if (!placements_.empty() &&
        (sharedNodes_ == 0 || (sharedBoxFinite_ && BoxCannotHit(sharedBox_, {x, y}, tolerance))))
        return nullptr;
    return WithPlacedOutline([&](PathObject& outline) { return outline.HitTest(x, y, tolerance) != nullptr; })
               ? this
               : nullptr;
}

void TextObject::ClearOutlineNodes() {
    outline_.ClearNodes();
    glyphs_ = {};
    placements_ = {};
    // With no placements left, outline_ counts as the holder of the nodes again, and the count of
    // shared nodes must not outlive them.
    sharedNodes_ = 0;
}

void TextObject::MeasureSharedOutline() {
    PathObject placed;
    // The glyphs are placed into a temporary path just to be measured. This must run after each
    // change of placements_, because GetBounds and HitTest rely on the stored box.
    PlaceGlyphRun(glyphs_, placements_.data(), placements_.size(), placed);
    sharedNodes_ = placed.GetBounds(sharedBox_, false);
    sharedBoxFinite_ = true;
    for (const Point& p : placed.Points())
        sharedBoxFinite_ = sharedBoxFinite_ && std::isfinite(p.x) && std::isfinite(p.y);
}

void TextObject::UpdateOutline() {
    // Equal strings mean the outline is current. The stale mark is an empty key, which an empty
    // text also matches, so that case is handled here as well.
    if (text_ == outlineKey_) {
        // An emptied text keeps no glyphs of the text it had (no ghost hits, no stale conversion).
        if (text_.IsEmpty()) {
            ClearOutlineNodes();
        }
        return;
    }
    // The key is recorded before building, so a text that yields no glyphs is not tried again
    // until a setter or an enlarging transform clears the key.
    outlineKey_ = text_;
    ClearOutlineNodes();
    if (text_.IsEmpty()) {
        return;
    }
    const double k = size_ / kFontUnitsPerEm;
    // Size and matrix scale the font units, then the position shifts them. At size 12 with an
    // identity matrix and position (100, 50), the font point (500, 700) lands on (106, 58.4).
    const Matrix placement{k * textMatrix_.m11, k * textMatrix_.m12, k * textMatrix_.m21,
                           k * textMatrix_.m22, position_.x,         position_.y};
    double advance = 0;
    // Shared glyphs keep their font units and are placed on demand; otherwise the nodes are built
    // into outline_ and moved to the page at once, and placements_ stays empty.
    if (ShareTextGlyphs(text_.CStr(), fontName_.CStr(), IsBold(), IsItalic(), glyphs_, advance)) {
        placements_.push_back(placement);
        MeasureSharedOutline();
    } else {
        advance = BuildTextOutline(text_.CStr(), fontName_.CStr(), IsBold(), IsItalic(), outline_);
        outline_.Transform(placement);
    }
    // The end point goes through the full placement, while advance_ takes the size only and leaves
    // the matrix out.
    endPoint_ = {advance, 0.0};
    placement.Apply(endPoint_.x, endPoint_.y);
    advance_ = advance * k;
}

// The change goes into the fields as well as the outline, so that a later rebuild from position,
// size and matrix starts from the transformed text.
void TextObject::Transform(Matrix m) {
    m.Apply(position_.x, position_.y);
    m.Apply(endPoint_.x, endPoint_.y);
    // Until the next UpdateOutline the nodes stay as they were before this transform; the fields
    // below already include it.
    if (m.m11 > 1.0 || m.m22 > 1.0) {
        MarkOutlineStale(); // enlarged: rebuilt from the font when next needed
    } else if (placements_.empty()) {
        outline_.Transform(m);
    } else if (placements_.size() < kMaxPlacements) {
        // Order matters, as each matrix acts on the result of those before it. The first entry is
        // the placement, so seven transforms fit and the eighth goes to the branch below.
        placements_.push_back(m);
        MeasureSharedOutline();
    } else {
        // A long row of transforms: the glyphs become nodes of this text, transformed from now on.
        PlaceGlyphRun(glyphs_, placements_.data(), placements_.size(), outline_);
        // Cleared only after the glyphs have been placed into outline_, which now holds the nodes
        // itself.
        glyphs_ = {};
        placements_ = {};
        sharedNodes_ = 0;
        outline_.Transform(m);
    }
    Matrix n = textMatrix_;
    // The shift is left out because position_ has already taken it; textMatrix_ stays purely
    // linear.
    n.Multiply({m.m11, m.m12, m.m21, m.m22, 0.0, 0.0});
    double vx = 0.0;
    // The size follows the em's upright vector, so a purely horizontal stretch leaves the size
    // alone and stays in the matrix.
    double vy = size_;
    n.ApplyVector(vx, vy);
    const double length = std::sqrt(vx * vx + vy * vy);
    // A map that collapses the em has no size to move into; it stays in the matrix.
    if (length > 0.0 && std::fabs(size_ - length) >= kSizeTolerance) {
        // Size is divided by r and the matrix multiplied by it, so their product is unchanged.
        // Halving a text of size 12 with an identity matrix gives length 6 and r = 2: the size
        // becomes 6 and the matrix is the identity again.
        const double r = size_ / length;
        size_ /= r;
        advance_ /= r;
        n.m11 *= r;
        n.m12 *= r;
        n.m21 *= r;
        n.m22 *= r;
    }
    textMatrix_ = n;
}

void TextObject::SetText(const char* text) {
    if (text_.Compare(text) != 0) {
        MarkOutlineStale();
        text_.Assign(text);
    }
}

void TextObject::SetTextSize(double size) {
    if (size != size_) {
        MarkOutlineStale();
        size_ = size;
    }
}

void TextObject::SetTextPosition(double x, double y) {
    if (x != position_.x || y != position_.y) {
        MarkOutlineStale();
        position_ = {x, y};
    }
}

void TextObject::SetTextFont(const char* face) {
    // Setting "arial" over "Arial" changes nothing, and the stored spelling stays.
    if (fontName_.CompareNoCase(face) != 0) {
        MarkOutlineStale();
        fontName_.Assign(face);
    }
}

void TextObject::SetTextBold(bool on) {
    if (on != IsBold()) {
        MarkOutlineStale();
        styleBits_ ^= TextStyleBold;
    }
}

void TextObject::SetTextItalic(bool on) {
    if (on != IsItalic()) {
        MarkOutlineStale();
        styleBits_ ^= TextStyleItalic;
    }
}

u32 TextObject::Append(GraphicObject* other) {
    if (!other || other->Kind() != ObjectKind::Text) {
        return 0;
    }
    // A copy first: the other text may be this one.
    const String characters = static_cast<TextObject*>(other)->text_;
    // No stale mark is needed: the longer text no longer equals outlineKey_, so the next
    // UpdateOutline rebuilds.
    text_.Append(characters);
    return 1;
}

void TextObject::SetTextStyle(u32 bits) {
    SetTextBold((bits & TextStyleBold) != 0);
    SetTextItalic((bits & TextStyleItalic) != 0);
}

void TextObject::SetExchangeTextMode(u32 mode) {
    // Higher bits of mode are cut off, so 5 is stored as 1; mode 2 becomes the bits 8.
    const u32 bits = (mode & 3) << TextStyleExchangeModeShift;
    if (bits != (styleBits_ & TextStyleExchangeModeMask)) {
        MarkOutlineStale();
        styleBits_ = (styleBits_ & ~TextStyleExchangeModeMask) | bits;
    }
}

void TextObject::SetTextMatrix(const Matrix& m) {
    const Matrix linear{m.m11, m.m12, m.m21, m.m22, 0.0, 0.0};
    // Compared after dropping dx and dy, so a matrix that differs only in its shift causes no
    // rebuild.
    if (linear != textMatrix_) {
        MarkOutlineStale();
        textMatrix_ = linear;
    }
}

} // namespace velmar
