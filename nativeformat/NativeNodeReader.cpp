// Node-list reading with its checks of the path built so far.
#include "nativeformat/NativeNodeReader.h"

#include "model/PathObject.h"
#include "nativeformat/NativeNodes.h"
#include "nativeformat/NativeNumber.h"
#include "nativeformat/TextCursor.h"

#include <cctype>
#include <cmath>

namespace velmar {

namespace {

bool StartsWithMoveTo(const PathObject& path) {
    return path.CountNodes() > 0 && NodeKind(path.GetNodeType(0)) == NodeMoveTo;
}

bool EndsWithMoveTo(const PathObject& path) {
    return path.CountNodes() > 0 && NodeKind(path.GetNodeType(path.CountNodes() - 1)) == NodeMoveTo;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Reads one line into path; false when the line is not acceptable, with bad at the offset in the
// line where the fault starts (a number that is not a number from end to end, or not finite).
bool ReadNodeLine(std::string_view line, PathObject& path, double factor, std::size_t& bad) {
    LineTokens tokens(line);
    std::string_view word = tokens.Next();
    if (word.empty())
        return true;
    bool numbersRead = true;
    // A missing number reads as 0; one with anything after it, or beyond the range, is a fault.
    auto number = [&](std::string_view token) {
        double value = 0;
        if (!token.empty() && (!ReadWholeNumber(token, value) || !std::isfinite(value * factor))) {
            if (numbersRead)
                bad = static_cast<std::size_t>(token.data() - line.data());
            numbersRead = false;
        }
        return value * factor;
    };
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word.front())));
    if (letter == 'M' && word.size() == 1) {
        if ((path.CountNodes() > 0 && !StartsWithMoveTo(path)) || EndsWithMoveTo(path))
            return false;
        double x = number(tokens.Next());
        double y = number(tokens.Next());
        if (!numbersRead)
            return false;
        path.MoveTo(x, y);
        return true;
    }
    if (letter == 'L' && word.size() == 1) {
        if (!StartsWithMoveTo(path))
            return false;
        double x = number(tokens.Next());
        double y = number(tokens.Next());
        if (!numbersRead)
            return false;
        path.LineTo(x, y);
        return true;
    }
    if (letter == 'C' && word.size() == 1) {
        if (!StartsWithMoveTo(path))
            return false;
        double v[6];
        for (double& value : v) {
            std::string_view token = tokens.Next();
            if (token.empty())
                return false;
            value = number(token);
        }
        if (!numbersRead || !tokens.Next().empty())
            return false;
        path.CurveTo({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]});
        return true;
    }
    if (letter == 'C') {
        u8 last = path.CountNodes() > 0 ? NodeKind(path.GetNodeType(path.CountNodes() - 1)) : 0;
        if (!EqualsNoCase(word, "ClosePath") || (last != NodeLineTo && last != NodeBezier))
            return false;
        path.ClosePath();
        return true;
    }
    return false;
}

} // namespace

bool ReadNodes(std::string_view text, PathObject& path, bool inMillimetres, std::size_t& errorPosition) {
    const double factor = inMillimetres ? PointsPerMillimetre : 1.0;
    TextCursor cursor(text);
    while (!cursor.AtEnd()) {
        std::size_t start = cursor.Offset();
        std::size_t bad = 0;
        if (!ReadNodeLine(cursor.TakeLine(), path, factor, bad)) {
            errorPosition = start + bad;
            return false;
        }
    }
    return true;
}

} // namespace velmar
