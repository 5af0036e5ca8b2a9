// A font engine for tests: outlines by code unit from a table, and a record of every query.
#pragma once

#include "platform/FontEngine.h"

#include <map>
#include <string>
#include <vector>

namespace velmar::testing {

inline platform::FixedPoint FixedAt(int x, int y) {
    return {{0, static_cast<std::int16_t>(x)}, {0, static_cast<std::int16_t>(y)}};
}

class FakeFontEngine : public platform::FontEngine {
public:
    struct Query {
        std::string face;
        bool bold;
        bool italic;
        char16_t codeUnit;
    };

    FakeFontEngine() : replaced_(platform::SetFontEngine(this)) {}
    ~FakeFontEngine() override { platform::SetFontEngine(replaced_); }

    // A glyph that the engine delivers; without an entry a query fails with failingCell.
    void Define(char16_t c, platform::GlyphOutline glyph) { glyphs[c] = std::move(glyph); }

    // A square of side s at the origin, its cell increment cell.
    static platform::GlyphOutline Square(int s, int cell) {
        platform::GlyphOutline g;
        g.cellIncrement = static_cast<std::int16_t>(cell);
        g.contours.push_back(
            {FixedAt(0, 0),
             {{platform::kGlyphLine, {FixedAt(0, s), FixedAt(s, s), FixedAt(s, 0), FixedAt(0, 0)}}}});
        return g;
    }

    bool GetGlyphOutline(const char* faceName, bool bold, bool italic, char16_t codeUnit,
                         platform::GlyphOutline& out) override {
        queries.push_back({faceName, bold, italic, codeUnit});
        auto it = glyphs.find(codeUnit);
        if (it == glyphs.end()) {
            out = platform::GlyphOutline{};
            out.cellIncrement = failingCell;
            return false;
        }
        out = it->second;
        return true;
    }

    bool OutlinesAreFixed() const override { return fixed; }

    std::map<char16_t, platform::GlyphOutline> glyphs;
    std::vector<Query> queries;
    std::int16_t failingCell = 0;
    bool fixed = false; // whether callers may keep the outlines

private:
    platform::FontEngine* replaced_;
};

} // namespace velmar::testing
