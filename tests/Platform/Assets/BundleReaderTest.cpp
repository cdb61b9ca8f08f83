/*
 * Builds a bundle image holding one text entry, overwrites chosen length and offset fields, and
 * checks how loading answers. One table of damage rows feeds two routes. The parameterised test
 * opens an image in memory through the bundle reader and expects an exact fault text. The last
 * test writes the damaged images to disk as built-in bundles and loads them through a package that
 * runs offline. Both routes patch images through the same function, so a new row is covered by
 * both.
 */
#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/BundleFile.h"
#include "tests/Platform/Assets/BuiltinBundles.h"
#include "tests/Platform/Assets/ContentFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace fs = std::filesystem;

namespace {

constexpr uint64_t k3GiB = 3ull << 30;
// Still positive as a signed 64-bit number, so a check for negative sizes alone would let it
// through.
constexpr uint64_t kNear2To62 = (1ull << 62) - 64;
// Positions in a plain image: the body length is a header field, and the table of entries opens
// the body with a four-byte count.
constexpr size_t kBodyLengthAt = 16;
constexpr size_t kBodyAt = assets::BundleHeader::Length;
// The first entry: count, name length, name, then its offset and size.
constexpr size_t kNameLengthAt = kBodyAt + 4;

// Writes little-endian, so 0x0102 becomes 02 01 followed by six zero bytes. There is no bounds
// check: at + 8 must not pass the end of the image.
void PutU64(std::vector<uint8_t>& image, size_t at, uint64_t value) {
    for (size_t i = 0; i < 8; ++i) {
        image[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

std::vector<uint8_t> Image() {
    return assets::BuildBundleImage({{"a", ContentFixture::Bytes("hello a")}},
                                    assets::BundleLoadMethod::Plain);
}

// An empty optional leaves that field as the builder wrote it.
struct DamageCase {
    const char* name;
    std::optional<uint64_t> bodyLength;
    std::optional<uint64_t> entryOffset;
    std::optional<uint64_t> entrySize;
    // Empty: the entry reads as "hello a".
    std::string_view fault;
};

// A wrapping offset of 2^64 - 4 plus a size of 8 comes to 4, which looks in range unless the check
// avoids the overflow. The table of entry "a" takes 4 + 2 + 1 + 16 = 23 bytes: a body of 10 stops
// inside the offset field, and a body of 26 leaves 3 of the 7 content bytes.
const DamageCase kCases[] = {
    {"Intact", {}, {}, {}, {}},
    {"BodyAndEntryClaim3GiB", k3GiB, {}, k3GiB, assets::texts::FaultBodyLength},
    {"BodyAndEntryNear2To62", kNear2To62, {}, kNear2To62, assets::texts::FaultBodyLength},
    {"BodyNear2To64", ~0ull - 64, {}, {}, assets::texts::FaultBodyLength},
    {"EntryClaims3GiB", {}, {}, k3GiB, assets::texts::FaultToc},
    {"EntryOffsetWraps", {}, ~0ull - 3, 8, assets::texts::FaultToc},
    {"BodyEndsInsideTheTable", 10, {}, {}, assets::texts::FaultToc},
    {"BodyEndsInsideTheEntry", 4 + 2 + 1 + 16 + 3, {}, {}, assets::texts::FaultToc},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const DamageCase& row, std::ostream* out) {
    *out << row.name;
}

void Damage(const DamageCase& row, std::vector<uint8_t>& image) {
    // The name's length is read from the image, because the package test uses longer names than
    // "a". With a 15-character name the offset field starts 17 bytes after the name length, and
    // the size follows 8 bytes later.
    const size_t entryOffsetAt = kNameLengthAt + 2 + (image[kNameLengthAt] | image[kNameLengthAt + 1] << 8);
    if (row.bodyLength) {
        PutU64(image, kBodyLengthAt, *row.bodyLength);
    }
    if (row.entryOffset) {
        PutU64(image, entryOffsetAt, *row.entryOffset);
    }
    if (row.entrySize) {
        PutU64(image, entryOffsetAt + 8, *row.entrySize);
    }
}

class BundleDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(BundleDamage, IsRefusedBeforeAnythingIsAllocatedForIt) {
    const DamageCase& row = GetParam();
    std::vector<uint8_t> image = Image();
    Damage(row, image);
    // Taken before the call, since the image is moved from in the same argument list.
    const uint64_t fileLength = image.size();
    std::string fault;
    auto reader = assets::BundleReader::Open(assets::MakeMemoryStream(std::move(image)), fileLength, kBodyAt,
                                             1024, fault);
    if (!row.fault.empty()) {
        EXPECT_EQ(reader, nullptr);
        EXPECT_EQ(fault, row.fault);
        return;
    }
    // The intact row shows that the undamaged image is readable, so the refusals come from the
    // damage.
    ASSERT_NE(reader, nullptr) << fault;
    const auto entry = reader->ReadEntry("a", fault);
    ASSERT_TRUE(entry.has_value()) << fault;
    EXPECT_EQ(*entry, ContentFixture::Bytes("hello a"));
}

INSTANTIATE_TEST_SUITE_P(Bundles, BundleDamage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BundleDamage, FailsTheSynchronousLoadWithADamagedBundleError) {
    ContentFixture content;
    const fs::path folder = content.BuiltinFolder() / "Damaged";
    fs::create_directories(folder);
    assets::Manifest manifest;
    manifest.package = "Damaged";
    manifest.version = "1";
    AddBuiltinBundle(manifest, folder, "a", assets::BundleLoadMethod::Plain);
    for (const DamageCase& row : kCases) {
        if (!row.fault.empty()) {
            // The image is damaged before it is measured, so the manifest agrees with the damaged
            // bytes and the load gets as far as the bundle's own checks.
            const std::string name = row.name;
            AddBuiltinBundle(manifest, folder, name, assets::BundleLoadMethod::Plain,
                             [&](std::vector<uint8_t>& image) { Damage(row, image); });
        }
    }
    assets::ResourcePackage* package = StartOffline(manifest, folder, nullptr);
    ASSERT_NE(package, nullptr);

    auto intact = package->LoadAssetSync("a", assets::AssetType::Text);
    ASSERT_NE(intact->GetAsset<assets::TextAsset>(), nullptr) << intact->LastError();
    for (const DamageCase& row : kCases) {
        if (row.fault.empty()) {
            continue;
        }
        // Declared outside the macro, because ASSERT_NO_THROW runs its statement in an inner
        // block.
        std::shared_ptr<assets::AssetHandle> handle;
        ASSERT_NO_THROW(handle = package->LoadAssetSync(row.name, assets::AssetType::Text)) << row.name;
        EXPECT_EQ(handle->Status(), assets::OperationStatus::Failed) << row.name;
        EXPECT_NE(handle->LastError().find(std::string(row.fault)), std::string::npos)
            << row.name << ": " << handle->LastError();
    }
}

} // namespace
