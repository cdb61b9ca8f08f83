/*
 * Checks that raw bytes become an object of the asset type asked for, that bytes which do not
 * decode give null and a reason, and which pairs of asset types match. The inputs are made in
 * memory, from text, from a hand-built WAV file and from the project's own PNG encoder, so the
 * tests read no files.
 */
#include "Platform/Assets/AssetFactory.h"
#include "Platform/Assets/AssetObjects.h"
#include "Platform/Render/ImageCodec.h"
#include "Platform/Timeline/TimelineAsset.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// A PCM WAV header for `frames` frames of 16-bit stereo at 22,050 Hz, with an extra chunk before the data.
std::vector<uint8_t> Wav(uint32_t frames) {
    std::vector<uint8_t> out;
    auto put = [&](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    // The value goes out in the host's byte order, which on a little-endian machine is the order
    // WAV fields use.
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    // A frame is one 16-bit sample for each of two channels, so 4 bytes.
    const uint32_t dataBytes = frames * 4;
    put("RIFF", 4);
    // The RIFF size counts all that follows it: 4 for the WAVE tag, 24 for the fmt chunk with its
    // header, 10 for LIST with its pad byte, and 8 for the data header before the samples.
    u32(4 + 24 + 10 + 8 + dataBytes);
    put("WAVE", 4);
    put("fmt ", 4);
    u32(16);
    u16(1);
    u16(2);
    u32(22050);
    u32(22050 * 4);
    u16(4);
    u16(16);
    put("LIST", 4);
    // The size leaves out the pad byte, so a reader has to round it up to an even number, or it
    // looks for the data chunk one byte early.
    u32(1);
    put("xx", 2); // one byte of odd length, then its pad byte
    put("data", 4);
    u32(dataBytes);
    // The new bytes are zero, so the clip is silent.
    out.resize(out.size() + dataBytes);
    return out;
}

TEST(AssetFactory, MakesEachKindFromItsBytes) {
    std::string error;
    // 44,100 frames at 22,050 a second last 2 s.
    auto clip = assets::MakeAsset(assets::AssetType::AudioClip, "sfx", Wav(44100), error);
    // The checked cast comes first and ends the test on a wrong type, which is what allows the
    // static casts below it.
    ASSERT_NE(dynamic_cast<assets::AudioClip*>(clip.get()), nullptr) << error;
    EXPECT_EQ(static_cast<assets::AudioClip*>(clip.get())->GetChannels(), 2);
    EXPECT_FLOAT_EQ(static_cast<assets::AudioClip*>(clip.get())->GetLength(), 2.0f);

    auto tpl = assets::MakeAsset(assets::AssetType::Template, "tpl", Bytes(R"({"name":"Root"})"), error);
    ASSERT_NE(dynamic_cast<assets::TemplateAsset*>(tpl.get()), nullptr);
    EXPECT_EQ(static_cast<assets::TemplateAsset*>(tpl.get())->Document()["name"], "Root");

    auto font = assets::MakeAsset(assets::AssetType::Font, "Sans", Bytes("\x00\x01\x00\x00"), error);
    ASSERT_NE(dynamic_cast<assets::FontAsset*>(font.get()), nullptr);
    EXPECT_EQ(font->GetName(), "Sans");

    // The sides differ, so a swap of width and height would show in the width check.
    render::DecodedImage image{3, 2, 4, std::vector<uint8_t>(3 * 2 * 4, 0x80)};
    auto texture = assets::MakeAsset(assets::AssetType::Texture, "tex", render::EncodePng(image), error);
    ASSERT_NE(dynamic_cast<render::Texture2D*>(texture.get()), nullptr) << error;
    EXPECT_EQ(static_cast<render::Texture2D*>(texture.get())->GetWidth(), 3);

    auto cut = assets::MakeAsset(assets::AssetType::Timeline, "cut", Bytes(R"({"tracks": []})"), error);
    ASSERT_NE(dynamic_cast<timeline::TimelineAsset*>(cut.get()), nullptr) << error;
}

TEST(AssetFactory, BytesThatDoNotDecodeGiveNoneWithAReason) {
    const struct {
        assets::AssetType type;
        const char* bytes;
    } cases[] = {
        {assets::AssetType::Json, "{broken"},
        {assets::AssetType::Template, ""},
        {assets::AssetType::Texture, "not a png"},
        {assets::AssetType::Sprite, "\x89PNG\r\n\x1a\n"},
        {assets::AssetType::AudioClip, "RIFF....WAVE"},
        {assets::AssetType::AudioClip, "short"},
        {assets::AssetType::Timeline, R"({"tracks": [{"type": "Unknown"}]})"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(assets::MakeAsset(c.type, "bad", Bytes(c.bytes), error), nullptr) << c.bytes;
        // The kinds share this wording, so callers get the same kind of reason whichever decoder
        // failed.
        EXPECT_NE(error.find("cannot be decoded"), std::string::npos);
    }
}

TEST(AssetFactory, TypeMatchesAllowsBytesAndImageViews) {
    using assets::AssetType;
    EXPECT_TRUE(assets::TypeMatches(AssetType::Json, AssetType::Text));
    EXPECT_TRUE(assets::TypeMatches(AssetType::Texture, AssetType::Sprite));
    EXPECT_TRUE(assets::TypeMatches(AssetType::Font, AssetType::Any));
    EXPECT_FALSE(assets::TypeMatches(AssetType::Json, AssetType::AudioClip));
    // Raw files and text do not match in either direction, although JSON may be asked for as text.
    EXPECT_FALSE(assets::TypeMatches(AssetType::RawFile, AssetType::Text));
    EXPECT_FALSE(assets::TypeMatches(AssetType::Text, AssetType::RawFile));
}

} // namespace
