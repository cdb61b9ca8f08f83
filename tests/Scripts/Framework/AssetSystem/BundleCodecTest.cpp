/*
 * Checks the byte codec for bundles: which positions it changes, how it derives a key from a name
 * and two bytes, and that decoding undoes encoding. Coding depends on a byte's absolute position
 * in the file, so the tests pass positions explicitly and split the same range in different ways.
 * Two independent references back up the bulk decoder: a loop over the per-byte functions, and a
 * separate version of the arithmetic in signed 32-bit integers.
 */
#include "Scripts/Framework/AssetSystem/BundleCodec.h"
#include "tests/support/RandomBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using testsupport::RandomBytes;

// Runs the codec over [position, position + data.size()) in pieces of `chunk` bytes.
template <typename Op> void InChunks(std::vector<uint8_t>& data, uint64_t position, size_t chunk, Op op) {
    // The chunk must be above zero or the loop never advances. The last piece is cut to what
    // remains: 20000 bytes in pieces of 1024 give 19 full pieces and one of 544.
    for (size_t at = 0; at < data.size(); at += chunk) {
        const size_t n = std::min(chunk, data.size() - at);
        op(data.data() + at, n, position + at);
    }
}

// Encoding and decoding have separate chunk sizes, so a row fails if the result depends on where a
// call begins and not on the absolute position alone.
struct RoundTrip {
    const char* name;
    uint8_t keyA;
    uint8_t keyB;
    uint64_t position;
    size_t length;
    size_t encodeChunk;
    size_t decodeChunk;
};

class BundleCodecRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(BundleCodecRoundTrip, DecodesWhatTheEncoderWroteAtAnyChunking) {
    const RoundTrip& c = GetParam();
    const BundleKey key = BundleCodec::MakeKey(c.name, c.keyA, c.keyB);
    const std::vector<uint8_t> plain = RandomBytes(c.length, c.keyA * 31u + c.keyB);
    std::vector<uint8_t> data = plain;
    InChunks(data, c.position, c.encodeChunk,
             [&](uint8_t* p, size_t n, uint64_t pos) { BundleCodec::Encode(p, n, pos, key); });
    // Coded bytes are counted, not checked one by one, because a coded value can happen to equal
    // its plain value. An uncoded byte must match exactly.
    size_t changed = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        if (!BundleCodec::IsCoded(c.position + i, key)) {
            ASSERT_EQ(data[i], plain[i]) << "an uncoded byte changed at " << c.position + i;
        }
        changed += data[i] != plain[i];
    }
    // A range that ends within the plain header has nothing to encode, so zero changes are right
    // there and the check is skipped.
    if (c.position + c.length > BundleCodec::PlainHeaderLength) {
        EXPECT_GT(changed, 0u);
    }
    InChunks(data, c.position, c.decodeChunk,
             [&](uint8_t* p, size_t n, uint64_t pos) { BundleCodec::Decode(p, n, pos, key); });
    EXPECT_EQ(data, plain);
}

// Positions past 2^31 / B make the product p x B pass 2^31, where a signed remainder would go negative.
INSTANTIATE_TEST_SUITE_P(Table, BundleCodecRoundTrip,
                         testing::Values(RoundTrip{"ui/main", 0x5A, 0xC3, 0, 20000, 20000, 1},
                                         RoundTrip{"ui/main", 0x5A, 0xC3, 0, 20000, 1024, 777},
                                         RoundTrip{"lua", 0x01, 0xFF, 100, 5000, 3, 1024},
                                         RoundTrip{"lua", 0xFF, 0x01, 128, 4096, 4096, 4096},
                                         RoundTrip{"font", 0x00, 0x00, 129, 3000, 17, 29},
                                         RoundTrip{"big", 0x9D, 0xFF, (1ull << 31) / 0xFF - 1500, 9000, 1024,
                                                   333},
                                         RoundTrip{"big", 0x9D, 0x80, (1ull << 31) / 0x80 + 7, 9000, 5, 1024},
                                         RoundTrip{"huge", 0x77, 0x03, (1ull << 32) - 2000, 6000, 512, 1000},
                                         RoundTrip{"header", 0x42, 0x42, 0, 128, 7, 9}));

TEST(BundleCodec, LeavesThePlainHeaderAlone) {
    const BundleKey key = BundleCodec::MakeKey("any", 0xAB, 0xCD);
    // The buffer is exactly as long as the header, so one coded byte at its end would already show
    // up.
    std::vector<uint8_t> data = RandomBytes(BundleCodec::PlainHeaderLength, 7);
    const std::vector<uint8_t> before = data;
    BundleCodec::Encode(data.data(), data.size(), 0, key);
    EXPECT_EQ(data, before);
    BundleCodec::Decode(data.data(), data.size(), 0, key);
    EXPECT_EQ(data, before);
}

TEST(BundleCodec, CodesOnlyTheFirstBytesOfEachPeriod) {
    const BundleKey key = BundleCodec::MakeKey("periods", 3, 5);
    // The period grows with the seed, which comes from the name, so the spacing of coded runs
    // differs between bundles. Periods are counted from the end of the header, not from the start
    // of the file.
    const uint64_t period = BundleCodec::BasePeriodLength + key.seed;
    const uint64_t start = BundleCodec::PlainHeaderLength;
    // The checks walk the edges of one period: first and last coded byte, first uncoded byte, last
    // byte of the period, first byte of the next, and finally the header byte just before it all.
    EXPECT_TRUE(BundleCodec::IsCoded(start, key));
    EXPECT_TRUE(BundleCodec::IsCoded(start + BundleCodec::CodedCount - 1, key));
    EXPECT_FALSE(BundleCodec::IsCoded(start + BundleCodec::CodedCount, key));
    EXPECT_FALSE(BundleCodec::IsCoded(start + period - 1, key));
    EXPECT_TRUE(BundleCodec::IsCoded(start + period, key));
    EXPECT_FALSE(BundleCodec::IsCoded(start - 1, key));
}

TEST(BundleCodec, NameHashIsFnv1aOverUtf8Bytes) {
    EXPECT_EQ(BundleCodec::NameHash(""), 2166136261u);
    EXPECT_EQ(BundleCodec::NameHash("a"), 0xE40C292Cu);
    EXPECT_EQ(BundleCodec::NameHash("foobar"), 0xBF9CF968u);
    // The seed is the low byte of the name hash: 0xBF9CF968 gives 0x68.
    EXPECT_EQ(BundleCodec::MakeKey("foobar", 1, 2).seed, 0x68);
    // The two bytes are the UTF-8 form of one accented letter, which brings byte values above 0x7F
    // into the hash.
    EXPECT_NE(BundleCodec::NameHash("\xC3\xA9"), BundleCodec::NameHash("e"));
}

TEST(BundleCodec, SameBytesUnderDifferentNamesEncodeDifferently) {
    std::vector<uint8_t> first = RandomBytes(8192, 11);
    std::vector<uint8_t> second = first;
    BundleCodec::Encode(first.data(), first.size(), 0, BundleCodec::MakeKey("ui/a", 9, 9));
    BundleCodec::Encode(second.data(), second.size(), 0, BundleCodec::MakeKey("ui/b", 9, 9));
    // The seed keeps 8 bits of the hash, so two different names can share one, and with equal key
    // bytes they would then encode alike. This assertion confirms that the chosen names differ in
    // seed before the outputs are compared.
    ASSERT_NE(BundleCodec::MakeKey("ui/a", 9, 9).seed, BundleCodec::MakeKey("ui/b", 9, 9).seed);
    EXPECT_NE(first, second);
}

TEST(BundleCodec, SkippingDecoderMatchesThePerByteRule) {
    const BundleKey key = BundleCodec::MakeKey("rule", 0xE1, 0x3F);
    // The input is never encoded first. Decoding is a function of value and position, so random
    // bytes are enough to compare the two routes.
    std::vector<uint8_t> data = RandomBytes(50000, 3);
    std::vector<uint8_t> expected = data;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (BundleCodec::IsCoded(i, key)) {
            expected[i] = BundleCodec::DecodeByte(expected[i], i, key);
        }
    }
    BundleCodec::Decode(data.data(), data.size(), 0, key);
    EXPECT_EQ(data, expected);
}

} // namespace

namespace {

// The rule as first written, in 32-bit signed arithmetic; it agrees wherever p x B stays below 2^31.
uint8_t LiteralDecode(uint8_t value, int32_t p, const BundleKey& key) {
    // The rotation is 0 to 7 bits to the right. With keyB 0xFB and p 129 the product is 32379,
    // which leaves 3, so 0x11 becomes 0x22. For 0 the left part is shifted by 8 and masked away,
    // leaving the value as it was.
    const int32_t s = (p * key.keyB) % 8;
    const uint32_t v = value;
    uint32_t rotated = ((v >> (s & 31)) | (v << ((8 - s) & 31))) & 0xFFu;
    // The subtraction is done on unsigned values and masked, so a result below zero wraps within
    // the byte.
    rotated = (rotated - static_cast<uint32_t>(p * key.keyA)) & 0xFFu;
    return static_cast<uint8_t>((rotated ^ static_cast<uint32_t>(p + key.seed)) & 0xFFu);
}

TEST(BundleCodec, MatchesTheLiteralRuleWhereTheSignedProductIsNonNegative) {
    const BundleKey key = BundleCodec::MakeKey("literal", 0xC7, 0xFB);
    // This is the largest position whose product with keyB still fits a signed 32-bit integer:
    // 2147483647 / 251 gives 8555711. As keyA (199) is smaller than keyB, the product with keyA
    // fits as well.
    const int32_t limit = INT32_MAX / key.keyB;
    for (int32_t p : {128, 129, 1000, 65536, limit - 3, limit}) {
        // Steps of 17 give 16 values from 0x00 through 0x11 to 0xFF, so both ends of the byte
        // range are covered.
        for (int v = 0; v < 256; v += 17) {
            ASSERT_EQ(BundleCodec::DecodeByte(static_cast<uint8_t>(v), static_cast<uint64_t>(p), key),
                      LiteralDecode(static_cast<uint8_t>(v), p, key))
                << "p=" << p << " v=" << v;
        }
    }
}

} // namespace
