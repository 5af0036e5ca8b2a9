// The strict node-list reader of the coordinates page.
#include "nativeformat/NativeNodeReader.h"

#include "model/PathObject.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

struct NodeCase {
    const char* text;
    bool ok;
    std::size_t errorPosition;
    u32 nodes;
};

TEST(NativeNodeReader, AcceptsWellFormedListsAndPointsAtTheFirstBadLine) {
    const NodeCase cases[] = {
        {"m 0 0\nl 10 0\nclosepath\n", true, 0, 3},
        {"M 0 0\r\nC 1 2 3 4 5 6\r\nClosePath", true, 0, 5},
        {"\n  \nM 1 1\n\nL 2 2", true, 0, 2},
        {"M 0 0\nC 1 2 3 4 5\n", false, 6, 1},
        {"M 0 0\nC 1 2 3 4 5 6 7\n", false, 6, 1},
        {"X 1 2", false, 0, 0},          // fails on the very first line
        {"L 1 1\n", false, 0, 0},        // no move-to yet
        {"M 0 0\nM 1 1\n", false, 6, 1}, // a move-to may not follow a move-to
        {"Move 0 0\n", false, 0, 0},
        {"M 0 0\nClosePath\n", false, 6, 1},
        {"M 0 0\nL 1 1\nClose\n", false, 12, 2},
        {"M 0 0\nL 1 1\nM 5 5\nL 6 6\n", true, 0, 4},
        // A number must be one from end to end, and finite: the fault starts at the bad one.
        {"M 0 0\nL 5x 7\n", false, 8, 1},
        {"M 0 0\nL 5 7y\n", false, 10, 1},
        {"M 1e999 0\n", false, 2, 0},
        {"M 0 0\nC 1 2 3 nan 5 6\n", false, 14, 1},
        {"M 0 0\nL inf 1\n", false, 8, 1},
        {"M +1.5 -2e2\nL 1,5 0\n", false, 14, 1},
    };
    for (const NodeCase& c : cases) {
        PathObject path;
        std::size_t position = 99;
        EXPECT_EQ(ReadNodes(c.text, path, false, position), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(position, c.errorPosition) << c.text;
        }
        EXPECT_EQ(path.CountNodes(), c.nodes) << c.text;
    }
}

TEST(NativeNodeReader, MillimetresBecomePoints) {
    PathObject path;
    std::size_t position = 0;
    ASSERT_TRUE(ReadNodes("M 1 10\nL 0 0", path, true, position));
    EXPECT_DOUBLE_EQ(path.GetNode(0).x, 2.834653369727658);
    EXPECT_DOUBLE_EQ(path.GetNode(0).y, 28.34653369727658);
}

} // namespace
} // namespace velmar
