/*
 * Tests reading of encoded bundles at two levels: BundleStream opened directly with a name and two
 * key bytes, and GameDecryptionServices, which takes the key bytes from a texture in the resources
 * folder. In both cases the test encodes known bytes with BundleCodec, writes them to a temporary
 * folder and compares what the stream returns with the plain bytes. Name and key bytes must match
 * on both sides, as all three go into the key.
 */
#include "Scripts/Framework/AssetSystem/GameDecryptionServices.h"

#include "Platform/Assets/Resources.h"
#include "Platform/Render/ImageCodec.h"
#include "Scripts/Framework/AssetSystem/BundleCodec.h"
#include "Scripts/Framework/AssetSystem/BundleStream.h"
#include "tests/support/RandomBytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using testsupport::RandomBytes;

// Binary mode keeps the bytes unchanged on platforms that translate line ends. The stream closes
// when the function returns, so a reader opened afterwards finds the complete file. The parent
// folder has to exist already.
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Builds a 16 by 16 image with 4 channels, 1024 bytes in all. PNG is lossless, so the pixels read
// back are the ones generated here. The folder is created first because opening an output file
// does not create it.
void WriteKeyTexture(const std::filesystem::path& folder) {
    render::DecodedImage image;
    image.width = 16;
    image.height = 16;
    image.channels = 4;
    image.pixels = RandomBytes(16 * 16 * 4, 99);
    std::filesystem::create_directories(folder);
    WriteFile(folder / "BundleKey.png", render::EncodePng(image));
}

// Holds the same 40000 bytes twice, plain and encoded, and writes the encoded copy to disk. Tests
// open it with the fixture's name and keys, or with another name to see decoding go wrong.
class BundleStreamTest : public testing::Test {
protected:
    void SetUp() override {
        plain = RandomBytes(40000, 5);
        encoded = plain;
        BundleCodec::Encode(encoded.data(), encoded.size(), 0, BundleCodec::MakeKey(name, keyA, keyB));
        path = (dir / "bundle.bundle").string();
        WriteFile(path, encoded);
    }

    testsupport::TempDir dir;
    const std::string name = "ui/login";
    const uint8_t keyA = 0x3C;
    const uint8_t keyB = 0xD9;
    std::vector<uint8_t> plain;
    std::vector<uint8_t> encoded;
    std::string path;
};

TEST_F(BundleStreamTest, ReadsDecodeAtAnyChunkingAndSeek) {
    for (int chunk : {1, 7, 1024, 4096, 40000}) {
        // The starts cover the file's first byte, a place inside the 128-byte header, its end, a
        // place well beyond it, and the last byte, where a single byte remains.
        for (uint64_t start : {0ull, 100ull, 128ull, 1500ull, 39999ull}) {
            BundleStream stream(path, name, keyA, keyB);
            ASSERT_TRUE(stream.Seek(start));
            std::vector<uint8_t> got(plain.size() - start);
            size_t done = 0;
            int n = 0;
            // Once the buffer is full the requested count is zero, and the loop ends because Read
            // then returns nothing positive. Short reads are allowed; only the total is checked.
            while ((n = stream.Read(got.data(), static_cast<int>(done),
                                    std::min<int>(chunk, static_cast<int>(got.size() - done)))) > 0) {
                done += static_cast<size_t>(n);
            }
            ASSERT_EQ(done, got.size());
            EXPECT_TRUE(std::equal(got.begin(), got.end(), plain.begin() + static_cast<ptrdiff_t>(start)))
                << "chunk " << chunk << " start " << start;
        }
    }
}

TEST_F(BundleStreamTest, ReadWithAnOffsetDecodesOnlyTheBytesItWrote) {
    BundleStream stream(path, name, keyA, keyB);
    ASSERT_TRUE(stream.Seek(2000));
    // The filler marks untouched space. Reading 500 bytes at offset 50 fills indexes 50 to 549, so
    // 50 filler bytes must survive at either end.
    std::vector<uint8_t> buffer(600, 0xEE);
    ASSERT_EQ(stream.Read(buffer.data(), 50, 500), 500);
    for (size_t i = 0; i < 50; ++i) {
        ASSERT_EQ(buffer[i], 0xEE);
    }
    for (size_t i = 550; i < buffer.size(); ++i) {
        ASSERT_EQ(buffer[i], 0xEE);
    }
    EXPECT_TRUE(std::equal(buffer.begin() + 50, buffer.begin() + 550, plain.begin() + 2000));
    // The position counts bytes taken from the file, 2000 + 500, and the offset into the buffer
    // has no part in it.
    EXPECT_EQ(stream.Position(), 2500u);
}

TEST_F(BundleStreamTest, AReadInsideTheHeaderReturnsTheFileBytes) {
    BundleStream stream(path, name, keyA, keyB);
    std::vector<uint8_t> buffer(BundleCodec::PlainHeaderLength);
    ASSERT_EQ(stream.Read(buffer.data(), 0, static_cast<int>(buffer.size())),
              static_cast<int>(buffer.size()));
    // The comparison is with the encoded copy, because header bytes must come through exactly as
    // they are stored.
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), encoded.begin()));
}

TEST_F(BundleStreamTest, AnotherNameDoesNotDecode) {
    BundleStream stream(path, "ui/other", keyA, keyB);
    std::vector<uint8_t> buffer(plain.size());
    // A wrong name is not reported as an error: the read still delivers the full count, and the
    // difference shows in the content alone.
    ASSERT_EQ(stream.Read(buffer.data(), 0, static_cast<int>(buffer.size())),
              static_cast<int>(buffer.size()));
    EXPECT_NE(buffer, plain);
}

TEST_F(BundleStreamTest, MissingFileThrows) {
    EXPECT_THROW(BundleStream((dir / "none").string(), name, keyA, keyB), std::system_error);
}

TEST(GameDecryptionServices, AnswersTheFixedOffsetAndBufferSizeAndRefusesMemory) {
    GameDecryptionServices services;
    // The path names no real file; the offset and the buffer size are answered without opening it.
    const assets::DecryptFileInfo info{"lua", "/nowhere", 0};
    EXPECT_EQ(services.LoadFromFileOffset(info), 128u);
    EXPECT_EQ(services.GetManagedReadBufferSize(), 1024u);
    EXPECT_THROW(services.LoadFromMemory(info), assets::NotImplementedError);
}

TEST(GameDecryptionServices, MissingKeyTextureFailsTheStreamRequest) {
    testsupport::TempDir dir;
    // This folder is never created, so the key texture can't be found and the request has to throw
    // rather than return a stream.
    assets::Resources::SetRoot((dir / "empty").string());
    GameDecryptionServices services;
    EXPECT_THROW(services.LoadFromStream(assets::DecryptFileInfo{"lua", (dir / "x").string(), 0}),
                 std::runtime_error);
}

TEST(GameDecryptionServices, StreamDecodesWithTheKeyTextureBytes) {
    testsupport::TempDir dir;
    WriteKeyTexture(dir / "resources");
    // The resource root is static state shared between tests, so it is set here before the key is
    // loaded.
    assets::Resources::SetRoot((dir / "resources").string());
    std::shared_ptr<engine::Object> texture;
    // The key bytes come from the service's own loader, so the test encodes with whatever the
    // stream will later use and needs no knowledge of which pixels supply them.
    const auto key = GameDecryptionServices::LoadKeyBytes(texture);
    ASSERT_TRUE(key.has_value());

    const std::vector<uint8_t> plain = RandomBytes(5000, 8);
    std::vector<uint8_t> encoded = plain;
    BundleCodec::Encode(encoded.data(), encoded.size(), 0, BundleCodec::MakeKey("lua", key->keyA, key->keyB));
    WriteFile(dir / "lua.bundle", encoded);

    GameDecryptionServices services;
    // The bundle name given here must be the "lua" used in MakeKey above; the file name on disk
    // has no part in the key.
    auto stream = services.LoadFromStream(assets::DecryptFileInfo{"lua", (dir / "lua.bundle").string(), 0});
    ASSERT_NE(stream, nullptr);
    std::vector<uint8_t> got(plain.size());
    ASSERT_EQ(stream->Read(got.data(), 0, static_cast<int>(got.size())), static_cast<int>(got.size()));
    EXPECT_EQ(got, plain);
}

} // namespace
