// What an import could not keep, counted per kind, and the one message that tells the user.
#pragma once

#include <array>
#include <string>

namespace velmar {

// Kinds of content an importer changes or leaves out.
enum class LeftOut {
    Gradient,    // taken as its middle colour
    Pattern,     // fill or stroke of a pattern: its fallback colour or none
    Filter,      // the element drawn without it
    Mask,        // the element drawn without it
    ClipPath,    // the element drawn unclipped
    Image,       // left out
    Marker,      // left out
    Translucent, // fill or stroke below half opacity: not drawn
    Invisible,   // an element not shown (display:none, visibility:hidden) outside a hidden layer
    BadNumber,   // an element with a non-finite or absurd number: left out
    TooDeep,     // an element nested beyond the reader's limit: left out
    Unsupported, // another element or entity the importer does not know: left out
    EmptyText,   // a text without characters
    DxfPoint,    // POINT entities: not drawn
    DxfSolid,    // SOLID, TRACE and 3DFACE: left out
    DxfOther,    // other DXF entities (leaders, rays, images, …): left out
    Count
};

class ImportReport {
public:
    void Add(LeftOut kind, unsigned n = 1) { counts_[static_cast<int>(kind)] += n; }
    unsigned Count(LeftOut kind) const { return counts_[static_cast<int>(kind)]; }
    bool IsEmpty() const;
    // One German line, "3 Verläufe als Flächenfarbe übernommen, 1 Bild ausgelassen"; empty when
    // nothing was changed or left out.
    std::string Message() const;

private:
    std::array<unsigned, static_cast<int>(LeftOut::Count)> counts_{};
};

} // namespace velmar
