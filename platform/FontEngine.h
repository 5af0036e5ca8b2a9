// The process's font engine: the native glyph outline of one UTF-16 code unit at an em of
// 1000 units (y up, baseline start at the origin), as contours of 16.16 fixed-point records.
#pragma once

#include <cstdint>
#include <vector>

namespace velmar::platform {

// A 16.16 fixed-point value: the value is integer + fraction / 65536 (so integer is the floor).
struct Fixed {
    std::uint16_t fraction = 0;
    std::int16_t integer = 0;

    constexpr bool operator==(const Fixed&) const = default;
};

struct FixedPoint {
    Fixed x;
    Fixed y;

    constexpr bool operator==(const FixedPoint&) const = default;
};

// Record types of a contour.
enum GlyphRecordType : std::uint16_t {
    kGlyphLine = 1,        // every point is the end of a straight segment
    kGlyphQuadSpline = 2,  // off-curve points (implied on-curve midpoints left out), then the end point
    kGlyphCubicSpline = 3, // triples of first control, second control, end point
};

struct GlyphRecord {
    std::uint16_t type = kGlyphLine; // other values may come from a broken font and end the glyph
    std::vector<FixedPoint> points;
};

// One closed figure: the start point and the records that lead around it.
struct GlyphContour {
    FixedPoint start;
    std::vector<GlyphRecord> records;
};

struct GlyphOutline {
    std::vector<GlyphContour> contours; // empty for a character without outline (a space)
    std::int16_t cellIncrement = 0;     // the advance width in font units
};

// A font engine, implemented over FreeType in platform/freetype; tests may substitute their own.
class FontEngine {
public:
    virtual ~FontEngine() = default;

    // The outline of codeUnit in the face that best matches faceName, bold and italic (an unknown
    // face is mapped to a substitute). Returns false when no outline can be had (no scalable face,
    // a failing glyph); out then holds no contours and whatever cell increment was known.
    virtual bool GetGlyphOutline(const char* faceName, bool bold, bool italic, char16_t codeUnit,
                                 GlyphOutline& out) = 0;
    // True when a request gives the same outline for as long as the engine lives, so that callers
    // may keep what it gave instead of asking again.
    virtual bool OutlinesAreFixed() const { return false; }
};

// The engine in use: the one installed, else one without any outline.
FontEngine& GetFontEngine();
// Installs an engine (not owned; it must outlive its use): the entry points install the FreeType
// engine, tests may put a substitute in place. Null removes it. Returns the engine it replaces.
FontEngine* SetFontEngine(FontEngine* engine);
// Changes with every SetFontEngine: what was kept from one engine is never taken for another's,
// even one made at the same address.
std::uint64_t FontEngineInstallation();

// Installs an engine for a scope and puts back the one it replaced at the end.
class ScopedFontEngine {
public:
    explicit ScopedFontEngine(FontEngine& engine) : replaced_(SetFontEngine(&engine)) {}
    ~ScopedFontEngine() { SetFontEngine(replaced_); }
    ScopedFontEngine(const ScopedFontEngine&) = delete;
    ScopedFontEngine& operator=(const ScopedFontEngine&) = delete;

private:
    FontEngine* replaced_;
};

} // namespace velmar::platform
