// DXF heights measure capital letters; Velmar sizes are ems. Capitals of the usual faces are
// about 0.716 of the em high.
#include "import/DxfText.h"

#include "text/TextObject.h"

#include <cmath>

namespace velmar {

namespace {

constexpr double kCapHeight = 0.716;

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Replaces the %% codes from i on; returns the index after the code, or i when there is none.
std::size_t PercentCode(const std::string& text, std::size_t i, std::string& out) {
    if (text.compare(i, 2, "%%") != 0 || i + 2 >= text.size())
        return i;
    switch (std::tolower(static_cast<unsigned char>(text[i + 2]))) {
    case 'd':
        AppendUtf8(out, 0xB0);
        return i + 3;
    case 'p':
        AppendUtf8(out, 0xB1);
        return i + 3;
    case 'c':
        AppendUtf8(out, 0xD8); // the diameter sign as the usual faces have it
        return i + 3;
    case '%':
        out += '%';
        return i + 3;
    case 'u':
    case 'o':
        return i + 3;
    default:
        return i;
    }
}

} // namespace

std::string PlainTextOfText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t next = PercentCode(text, i, out);
        if (next != i) {
            i = next;
            continue;
        }
        out += text[i++];
    }
    return out;
}

std::vector<std::string> PlainLinesOfMText(const std::string& text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '{' || c == '}') {
            ++i;
            continue;
        }
        if (const std::size_t next = PercentCode(text, i, lines.back()); next != i) {
            i = next;
            continue;
        }
        if (c != '\\' || i + 1 >= text.size()) {
            lines.back() += c;
            ++i;
            continue;
        }
        const char code = text[i + 1];
        i += 2;
        switch (code) {
        case 'P':
        case 'N':
            lines.emplace_back();
            break;
        case '~':
            lines.back() += ' ';
            break;
        case '\\':
        case '{':
        case '}':
            lines.back() += code;
            break;
        case 'S': { // a stacked fraction a^b; or a/b;
            const std::size_t end = text.find(';', i);
            std::string stacked = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
            for (char& s : stacked) {
                if (s == '^' || s == '#')
                    s = '/';
            }
            lines.back() += stacked;
            i = end == std::string::npos ? text.size() : end + 1;
            break;
        }
        case 'U':
            if (i + 5 <= text.size() && text[i] == '+') {
                AppendUtf8(lines.back(),
                           static_cast<unsigned>(std::strtoul(text.substr(i + 1, 4).c_str(), nullptr, 16)));
                i += 5;
            }
            break;
        case 'f':
        case 'F':
        case 'H':
        case 'h':
        case 'C':
        case 'c':
        case 'T':
        case 'Q':
        case 'W':
        case 'A':
        case 'p': { // a setting up to its semicolon
            const std::size_t end = text.find(';', i);
            i = end == std::string::npos ? text.size() : end + 1;
            break;
        }
        default: // \L, \l, \O, \o, \K, \k and others without argument
            break;
        }
    }
    for (std::string& line : lines) {
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
    }
    return lines;
}

void PlaceDxfText(TextObject& object, const DxfText& text, std::size_t line, const Matrix& m) {
    const double h = text.height;
    const double gap = 5.0 / 3.0 * h * text.lineSpacing;
    const double block = static_cast<double>(text.lines.size() - 1) * gap + h;
    const double first = text.vertical == 3   ? -h
                         : text.vertical == 2 ? -h + block / 2
                         : text.vertical == 1 ? -h + block
                                              : 0;
    const double baseline = first - static_cast<double>(line) * gap;
    const double c = std::cos(text.radians), s = std::sin(text.radians);
    double x = text.at.x - s * baseline, y = text.at.y + c * baseline;
    m.Apply(x, y);
    const double scale = std::sqrt(std::fabs(m.m11 * m.m22 - m.m12 * m.m21));
    Matrix direction{c, s, -s, c, 0, 0};
    direction.Multiply(Matrix{m.m11, m.m12, m.m21, m.m22, 0, 0});
    if (scale > 0) {
        direction.m11 /= scale;
        direction.m12 /= scale;
        direction.m21 /= scale;
        direction.m22 /= scale;
    }
    object.SetText(text.lines[line].c_str());
    object.SetTextFont(text.font.c_str());
    object.SetTextSize(h / kCapHeight * scale);
    object.SetTextPosition(x, y);
    object.SetTextMatrix(direction);
    if (text.horizontal == 0)
        return;
    object.UpdateOutline();
    const double shift = object.GetAdvance() * (text.horizontal == 1 ? 0.5 : 1.0);
    object.SetTextPosition(x - direction.m11 * shift, y - direction.m12 * shift);
}

} // namespace velmar
