// TextObject: one line of text in a TrueType font, placed by a position, a size and a 2×2 matrix.
// Its glyphs form an outline path of its own, rebuilt from the font whenever it is stale. Glyphs
// shared between texts are not copied: the text keeps them with the matrices that place them and
// places them on the page when the nodes are needed.
#pragma once

#include "core/Matrix.h"
#include "core/Point.h"
#include "core/String.h"
#include "model/PathObject.h"
#include "text/BuildTextOutline.h"

#include <vector>

namespace velmar {

// Bits of StyleBits.
constexpr u32 TextStyleBold = 1;
constexpr u32 TextStyleItalic = 2;
constexpr u32 TextStyleExchangeModeShift = 2; // bits 2-3: ExchangeTextMode, only for the exchange reader
constexpr u32 TextStyleExchangeModeMask = 0x0C;

class TextObject : public GraphicObject {
public:
    static constexpr double kDefaultSize = 12.0;
    static constexpr const char* kDefaultFontName = "Arial";
    static constexpr u32 kDefaultOutlineStroke = 0x00000000u; // black, off
    static constexpr u32 kDefaultOutlineFill = 0x01000000u;   // black, on

    TextObject();

    // Virtual operations.
    const char* Describe(String& out) const override;
    void SetSelected(bool on) override;
    void Attach(Document* doc, GraphicObject* parent, u32 id) override;
    ObjectKind Kind() const override { return ObjectKind::Text; }
    u32 GetBounds(Rect& out, bool withPen) override;
    GraphicObject* HitTest(double x, double y, double tolerance) override;
    // Keeps size and matrix apart: the uniform part of the scaling goes into Size.
    void Transform(Matrix m) override;
    // The style lives in the outline path; every accessor is passed on to it.
    // The style is the outline's.
    const Style* GetStyle() const override { return outline_.GetStyle(); }
    Style* GetStyle() override { return outline_.GetStyle(); }
    // The shaping setters mark the outline stale when the value changes.
    void SetText(const char* text) override;
    void SetTextSize(double size) override;
    void SetTextPosition(double x, double y) override;
    // Compares ignoring letter case; stores the name as given.
    void SetTextFont(const char* face) override;
    void SetTextBold(bool on) override;
    void SetTextItalic(bool on) override;
    // Appends the characters of another text; 0 for any other kind.
    u32 Append(GraphicObject* other) override;
    GraphicObject* Clone() const override;
    void SwapContent(GraphicObject& other) override;
    bool HasSameContent(const GraphicObject& other) const override;
    u64 HeldBytes() const override;

    // Bit 0 bold, bit 1 italic.
    void SetTextStyle(u32 bits);
    // Only the exchange reader sets and reads the mode (0..3).
    void SetExchangeTextMode(u32 mode);
    // The linear part only (m11, m12, m21, m22); dx and dy are ignored.
    void SetTextMatrix(const Matrix& m);
    // Brings Outline, Advance and EndPoint up to date from the font.
    void UpdateOutline();

    // Read access for the writers and the properties panel.
    const String& GetText() const { return text_; }
    double GetSize() const { return size_; }
    double GetAdvance() const { return advance_; }
    Point GetPosition() const { return position_; }
    Point GetEndPoint() const { return endPoint_; }
    // The linear part of the placement; dx and dy are always 0.
    const Matrix& GetTextMatrix() const { return textMatrix_; }
    u32 GetStyleBits() const { return styleBits_; }
    bool IsBold() const { return (styleBits_ & TextStyleBold) != 0; }
    bool IsItalic() const { return (styleBits_ & TextStyleItalic) != 0; }
    u32 GetExchangeTextMode() const {
        return (styleBits_ & TextStyleExchangeModeMask) >> TextStyleExchangeModeShift;
    }
    const String& GetFontName() const { return fontName_; }
    // The text for which the outline was last built; empty marks it stale.
    const String& GetOutlineKey() const { return outlineKey_; }
    // The outline's style, selection flag and parent; its nodes may be held as shared glyphs.
    const PathObject& OutlineStyle() const { return outline_; }
    // Calls use with the outline as it stands, nodes placed on the page (call UpdateOutline first
    // for a current one). The path lives only during the call.
    template <class Use> decltype(auto) WithPlacedOutline(Use&& use) const {
        if (placements_.empty())
            return use(outline_);
        PathObject placed(outline_);
        PlaceGlyphRun(glyphs_, placements_.data(), placements_.size(), placed);
        return use(static_cast<const PathObject&>(placed));
    }
    // The same for drawing, which marks the handles of the node overlay in the path.
    template <class Use> decltype(auto) WithPlacedOutline(Use&& use) {
        if (placements_.empty())
            return use(outline_);
        PathObject placed(outline_);
        PlaceGlyphRun(glyphs_, placements_.data(), placements_.size(), placed);
        return use(placed);
    }

private:
    void MarkOutlineStale() { outlineKey_.Clear(); }
    // Forgets the nodes, whether own or shared.
    void ClearOutlineNodes();
    // The box of the placed nodes (and whether all of them are finite), for bounds and hit tests.
    void MeasureSharedOutline();

    PathObject outline_; // holds its nodes itself unless placements_ is set
    // Shared glyphs and what places them: the placement from the fields, then the transforms
    // applied since, in order. Empty when the outline holds its own nodes.
    GlyphRun glyphs_;
    std::vector<Matrix> placements_;
    Rect sharedBox_;
    u32 sharedNodes_ = 0;
    bool sharedBoxFinite_ = false;
    String text_;
    String outlineKey_;
    double size_ = kDefaultSize;
    double advance_ = 0.0;
    Point position_;
    Point endPoint_;
    Matrix textMatrix_;
    u32 styleBits_ = 0;
    String fontName_{kDefaultFontName};
};

} // namespace velmar
