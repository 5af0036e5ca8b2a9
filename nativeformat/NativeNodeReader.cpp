// Node-list reading with its checks of the path built so far.
#include "nativeformat/NativeNodeReader.h"

#include "model/PathObject.h"
#include "nativeformat/NativeNodes.h"
#include "nativeformat/NativeNumber.h"
#include "nativeformat/TextCursor.h"

#include <cctype>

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

// Reads one line into path; false when the line is not acceptable.
bool ReadNodeLine(std::string_view line, PathObject& path, double factor) {
    LineTokens tokens(line);
    std::string_view word = tokens.Next();
    if (word.empty())
        return true;
    auto number = [&] { return ReadDouble(tokens.Next()) * factor; };
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word.front())));
    if (letter == 'M' && word.size() == 1) {
        if ((path.CountNodes() > 0 && !StartsWithMoveTo(path)) || EndsWithMoveTo(path))
            return false;
        double x = number();
        path.MoveTo(x, number());
        return true;
    }
    if (letter == 'L' && word.size() == 1) {
        if (!StartsWithMoveTo(path))
            return false;
        double x = number();
        path.LineTo(x, number());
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
            value = ReadDouble(token) * factor;
        }
        if (!tokens.Next().empty())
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
        if (!ReadNodeLine(cursor.TakeLine(), path, factor)) {
            errorPosition = start;
            return false;
        }
    }
    return true;
}

} // namespace velmar
