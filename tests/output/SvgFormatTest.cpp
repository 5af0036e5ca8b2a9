/*
 * Checks the SVG number and text writers against independent references. Number() and Printf()
 * turn the same double into text, one through the writer and one through %g, and the first test
 * demands equal results for chosen edge values and random ones. Coordinates go through a caller's
 * buffer instead and are read back and compared with RoundTo. The remaining tests cover non-finite
 * values and escaping.
 */
#include "output/SvgFormat.h"

#include "core/RoundTo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace velmar {
namespace {

std::string Number(double value) {
    String out;
    AppendSvgNumber(out, value);
    return std::string(out.View());
}

std::string Printf(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

TEST(SvgNumber, WritesWhatPrintfWrites) {
    for (double value :
         {0.0,      -0.0,     0.125,    10.125,         13.735,  1234.565, 1234.575,    99999.95,
          999999.5, 999999.4, 123456.7, 0.0001,         0.00015, 0.00001,  1e-7,        0.1 + 0.2,
          -7.25,    1e6,      1e11,     123456789.1234, 5e-5,    100000.0, 0.3333333333})
        EXPECT_EQ(Number(value), Printf(value)) << value;
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 200000; ++i) {
        // The remainder 0 to 15 less 6 gives powers from 1e-6 to 1e9, on both sides of where %g
        // changes to an exponent. The cast comes first because 0 - 6 would wrap in unsigned
        // arithmetic.
        const double raw = unit(random) * std::pow(10.0, static_cast<int>(random() % 16) - 6);
        const double rounded = RoundTo(raw, 4);
        ASSERT_EQ(Number(rounded), Printf(rounded)) << rounded;
        ASSERT_EQ(Number(raw), Printf(raw)) << raw;
    }
}

TEST(SvgNumber, CoordinatesAreRoundedToFourDecimals) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 100000; ++i) {
        const double value = unit(random) * std::pow(10.0, static_cast<int>(random() % 12) - 5);
        char coordinate[kSvgNumberRoom];
        const std::string text(coordinate, FormatSvgCoordinate(coordinate, value));
        ASSERT_EQ(std::stod(text), RoundTo(value, 4)) << value;
        const std::size_t dot = text.find('.');
        // For "1.25" the size is 4 and the point is at 1, so 4 - 1 - 1 = 2 decimals.
        ASSERT_TRUE(dot == std::string::npos || (text.size() - dot - 1 <= 4 && text.back() != '0')) << text;
    }
    char large[kSvgNumberRoom];
    EXPECT_EQ(std::string(large, FormatSvgCoordinate(large, 123456.78905)), "123456.7891");
    // A coordinate rounded to zero loses its sign, while Number must write "-0" for -0.0 as %g
    // does.
    EXPECT_EQ(std::string(large, FormatSvgCoordinate(large, -0.00001)), "0");
    char halves[kSvgNumberRoom];
    EXPECT_EQ(std::string(halves, FormatSvgCoordinate(halves, -0.00005)), "-0.0001");
}

TEST(SvgNumber, ValuesThatAreNoNumbersBecomeZero) {
    EXPECT_EQ(Number(std::nan("")), "0");
    EXPECT_EQ(Number(INFINITY), "0");
}

TEST(SvgEscaped, KeepsTheFileReadable) {
    struct Case {
        const char* text;
        bool attribute;
        const char* written;
    };
    // Quotes are escaped only in attributes. Each byte of a surrogate, of U+FFFE or of a code
    // above U+10FFFF becomes its own U+FFFD. Literals are split before an e, which would otherwise
    // continue the hex escape.
    const Case cases[] = {
        {"a<b & c", false, "a&lt;b &amp; c"},
        {"\"x\" > y", false, "\"x\" &gt; y"},
        {"Times \"New\"", true, "Times &quot;New&quot;"},
        {"Gr\xc3\xbc\xc3\x9f"
         "e \xe2\x82\xac",
         false,
         "Gr\xc3\xbc\xc3\x9f"
         "e \xe2\x82\xac"},
        {"Ma\xdf\x01"
         "e\tx",
         false,
         "Ma\xef\xbf\xbd"
         "e\tx"},
        {"\xed\xa0\x80|\xef\xbf\xbe|\xf4\x90\x80\x80", false,
         "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd|\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd|"
         "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const Case& c : cases) {
        String out;
        AppendSvgEscaped(out, c.text, c.attribute);
        EXPECT_STREQ(out.CStr(), c.written) << c.text;
    }
}

} // namespace
} // namespace velmar
