/*
 * Packs text into a container and unpacks it again, with zlib called directly as an independent
 * judge of the stream. A container is a four-byte sign, the length of the stream at offset 4, the
 * length of the text at offset 8, and the zlib stream from offset 12. Unpacking works in place, so
 * the same buffer goes in as a container and comes out as text. The small helpers read and forge
 * the length fields, and the recording UI of the fixture collects the messages that a refusal
 * shows.
 */
#include "exchange/CompressedContainer.h"

#include "platform/Ui.h"
#include "tests/support/RecordingUi.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace velmar {
namespace {

cBytes BytesOf(std::string_view text) {
    cBytes bytes;
    bytes.Append(text.data(), static_cast<u32>(text.size()));
    return bytes;
}

std::string TextOf(const cBytes& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.Data()), bytes.Length());
}

// Reads four bytes, lowest first, by starting at the highest: 10 27 00 00 in hex gives 0x2710,
// which is 10000.
u32 FieldAt(const cBytes& bytes, u32 offset) {
    u32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes.Data()[offset + i];
    return value;
}

// The inverse of FieldAt: 4999, or 0x1387, is stored as 87 13 00 00.
void SetFieldAt(cBytes& bytes, u32 offset, u32 value) {
    for (int i = 0; i < 4; ++i)
        bytes.Data()[offset + i] = static_cast<u8>(value >> (8 * i));
}

class CompressedContainerTest : public ::testing::Test {
protected:
    testing::RecordingUi ui; // installed while it lives
};

TEST_F(CompressedContainerTest, PackedTextIsAZlibStreamBehindTheHeader) {
    const std::string text = "% JGS created by Velmar\r\n%Dim 2000 1000 20 400\r\n%end ";
    cBytes packed;
    ASSERT_TRUE(PackContainer(packed, text.data(), static_cast<u32>(text.size())));
    ASSERT_GT(packed.Length(), kContainerHeaderSize);
    EXPECT_EQ(std::memcmp(packed.Data(), "sz\x01\x01", 4), 0);
    EXPECT_EQ(FieldAt(packed, 4), packed.Length() - kContainerHeaderSize);
    EXPECT_EQ(FieldAt(packed, 8), text.size());

    std::vector<Bytef> plain(text.size());
    // uncompress reads this as the room in the buffer and overwrites it with the length written,
    // so it must be set before the call.
    uLongf plainLength = plain.size();
    ASSERT_EQ(uncompress(plain.data(), &plainLength, packed.Data() + 12, packed.Length() - 12), Z_OK);
    EXPECT_EQ(std::string(plain.begin(), plain.begin() + plainLength), text);

    ASSERT_TRUE(UnpackContainer(packed));
    EXPECT_EQ(TextOf(packed), text);
    EXPECT_TRUE(ui.messages.empty());
}

// A text large enough to be deflated in blocks on several threads: still one zlib stream that
// uncompress reads back exactly, and at most 2 % larger than compress2 at level 9 makes it.
TEST_F(CompressedContainerTest, LargeTextIsStillOneStreamNoLargerThanLevelNine) {
    std::string text;
    u32 state = 1;
    for (int line = 0; text.size() < 3'000'000; ++line) {
        state = state * 1103515245u + 12345u;
        text += "%Line " + std::to_string(line) + " " + std::to_string(state % 20000) + " " +
                std::to_string((state >> 8) % 15000) + " 1 0 1\r\n";
    }
    // compressBound gives the worst-case size, so compress2 cannot fail for lack of room.
    std::vector<Bytef> levelNine(compressBound(text.size()));
    uLongf levelNineLength = levelNine.size();
    ASSERT_EQ(compress2(levelNine.data(), &levelNineLength, reinterpret_cast<const Bytef*>(text.data()),
                        text.size(), 9),
              Z_OK);
    // In one piece (where the threads fail) the text is deflated faster for a few more bytes.
    for (const auto& [packing, percent] :
         {std::pair{LargeTextPacking::InBlocks, 102}, std::pair{LargeTextPacking::InOnePiece, 110}}) {
        SCOPED_TRACE(percent);
        cBytes packed;
        ASSERT_TRUE(PackContainer(packed, text.data(), static_cast<u32>(text.size()), packing));
        EXPECT_EQ(FieldAt(packed, 4), packed.Length() - kContainerHeaderSize);

        std::vector<Bytef> plain(text.size());
        uLongf plainLength = plain.size();
        ASSERT_EQ(uncompress(plain.data(), &plainLength, packed.Data() + 12, packed.Length() - 12), Z_OK);
        ASSERT_EQ(plainLength, text.size());
        // Comparing to a bool keeps a failure from printing megabytes of text.
        EXPECT_TRUE(std::memcmp(plain.data(), text.data(), text.size()) == 0);
        // Whole-number arithmetic: at 102 percent, a level-nine stream of 1000 bytes allows 1020.
        EXPECT_LE(packed.Length() - kContainerHeaderSize, levelNineLength * percent / 100);

        ASSERT_TRUE(UnpackContainer(packed));
        EXPECT_TRUE(TextOf(packed) == text);
    }
}

TEST_F(CompressedContainerTest, EmptyTextPacksAndUnpacks) {
    cBytes packed;
    ASSERT_TRUE(PackContainer(packed, "", 0));
    // Empty text still gets a header and a stream, and it unpacks to zero bytes with success, not
    // as an error.
    EXPECT_EQ(FieldAt(packed, 8), 0u);
    ASSERT_TRUE(UnpackContainer(packed));
    EXPECT_EQ(packed.Length(), 0u);
}

TEST_F(CompressedContainerTest, OtherContentStaysAsItIs) {
    // Each text misses the four-byte sign, by being too short or by a wrong byte. Unpacking then
    // succeeds and leaves the bytes alone, so callers can pass plain text through it.
    for (std::string_view text :
         {std::string_view("sz"), std::string_view("sz\x01", 3), std::string_view("sz\x02\x01 x", 6),
          std::string_view("sz\x01\x02", 4), std::string_view("% JGS")}) {
        cBytes bytes = BytesOf(text);
        EXPECT_TRUE(UnpackContainer(bytes));
        EXPECT_EQ(TextOf(bytes), text);
    }
    cBytes empty;
    EXPECT_TRUE(UnpackContainer(empty));
    EXPECT_FALSE(IsContainer(nullptr));
    // IsContainer gets no length, so it has to stop at the first byte that differs. Here that is
    // the zero at index 2; index 3 would lie outside the array.
    const u8 shortText[] = {'s', 'z', 0};
    EXPECT_FALSE(IsContainer(shortText));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CompressedContainerTest, WrongSizesAreRefused) {
    const std::string text(5000, 'x');
    cBytes good;
    ASSERT_TRUE(PackContainer(good, text.data(), static_cast<u32>(text.size())));

    cBytes shortSize = good;
    SetFieldAt(shortSize, 4, FieldAt(good, 4) - 1);
    EXPECT_FALSE(UnpackContainer(shortSize));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"File mismatch"});

    // The sign is complete, but the bytes end inside the first length field.
    cBytes truncated = BytesOf(std::string_view("sz\x01\x01\x00\x00", 6));
    EXPECT_FALSE(UnpackContainer(truncated));
    EXPECT_EQ(ui.messages.size(), 2u);

    cBytes huge = good; // announces 4 GiB of text: refused before anything is reserved
    SetFieldAt(huge, 8, 0xFFFFFFFFu);
    EXPECT_FALSE(UnpackContainer(huge));
    EXPECT_EQ(ui.messages.size(), 3u);

    cBytes small = good; // zlib finds the output buffer too small
    SetFieldAt(small, 8, static_cast<u32>(text.size()) - 1);
    EXPECT_FALSE(UnpackContainer(small));

    cBytes damaged = good;
    // Offset 14 lies just behind the two-byte zlib header, so the lengths still fit and zlib has
    // to find the damage. The message count stays at 3: for this case and the one before, the
    // result is false without a message.
    damaged.Data()[14] ^= 0x55;
    EXPECT_FALSE(UnpackContainer(damaged));
    EXPECT_EQ(ui.messages.size(), 3u);
}

} // namespace
} // namespace velmar
