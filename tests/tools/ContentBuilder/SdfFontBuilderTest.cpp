/*
 * Checks the distance field font builder against a tiny sheet whose results can be worked out by
 * hand. The fixture draws a 16 x 8 picture and keeps a matching JSON description; the tests alter
 * that description where needed, write it with WriteSheet and pass its path to the builder. They
 * cover the atlas layout and field values, the optional settings, the refusals, and the command
 * line mode, whose output is read back with the asset system's decoder.
 */
#include "tools/ContentBuilder/SdfFontBuilder.h"
#include "tools/ContentBuilder/SdfFontMode.h"

#include "Platform/Render/ImageCodec.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A sheet of two 8 x 8 cells: "B" is a 4 x 4 square at (2, 2) of the first cell, "A" an empty second cell.
class GlyphSheet : public ::testing::Test {
protected:
    void SetUp() override {
        render::DecodedImage image;
        image.width = 16;
        image.height = 8;
        image.channels = 4;
        image.pixels.assign(16 * 8 * 4, 0);
        for (int y = 2; y < 6; ++y) {
            for (int x = 2; x < 6; ++x) {
                // Rows are filled from the bottom up: y = 2 lands in row 8 - 1 - 2 = 5 and y = 5
                // in row 2. Only the alpha byte is set, so the glyph's shape has to come from
                // alpha.
                const int row = image.height - 1 - y;
                image.pixels[static_cast<size_t>(row * image.width + x) * 4 + 3] = 255;
            }
        }
        const std::vector<uint8_t> png = render::EncodePng(image);
        testsupport::WriteFile(dir / "art" / "glyphs.png", std::string(png.begin(), png.end()));
        sheet = {{"image", "glyphs.png"},
                 {"cellWidth", 8},
                 {"cellHeight", 8},
                 {"characters", "BA"},
                 {"spread", 2}};
    }

    // The sheet goes beside glyphs.png because its image name is looked up from the sheet's own
    // folder. A later call overwrites the same file.
    std::string WriteSheet(const nlohmann::json& document) const {
        const auto path = dir / "art" / "sheet.json";
        testsupport::WriteFile(path, document.dump());
        return path.string();
    }

    testsupport::TempDir dir;
    nlohmann::json sheet;
};

TEST_F(GlyphSheet, EachCellBecomesAPaddedDistanceField) {
    std::string error;
    const auto font = contentbuilder::BuildSdfFont(WriteSheet(sheet), error);
    ASSERT_TRUE(font) << error;
    // Each 8 x 8 cell gains the spread of 2 on all four sides and becomes 12 x 12; two side by
    // side give 24 x 12.
    EXPECT_EQ(font->atlasWidth, 24);
    EXPECT_EQ(font->atlasHeight, 12);
    EXPECT_EQ(font->spread, 2);
    EXPECT_EQ(font->lineHeight, 8);
    // Sorted by code point; placed in the sheet's order.
    ASSERT_EQ(font->glyphs.size(), 2u);
    // A is the second character of "BA", so its padded cell starts at x = 12 although it sorts
    // first.
    EXPECT_EQ(font->glyphs[0], (assets::SdfGlyph{'A', 12, 0, 12, 12, 8}));
    EXPECT_EQ(font->glyphs[1], (assets::SdfGlyph{'B', 0, 0, 12, 12, 8}));

    // B's cell starts at atlas (2, 2); its square covers cell pixels 2 to 5.
    const auto at = [&](int cellX, int cellY) { return font->atlas[(cellY + 2) * 24 + cellX + 2]; };
    // The values fit 128 + 127 x d / 2, rounded, for a distance d from the outline, positive
    // inside: 1.5 gives 223.25, 0.5 gives 159.75 and -0.5 gives 96.25. Distances run from pixel
    // centres, so pixel 3 lies at 3.5, which is 1.5 from the edge at 2.
    EXPECT_EQ(at(3, 3), 223);    // 1.5 pixels inside
    EXPECT_EQ(at(2, 3), 160);    // half a pixel inside the outline
    EXPECT_EQ(at(1, 3), 96);     // half a pixel outside it
    EXPECT_EQ(at(-2, -2), 1);    // further out than the spread
    for (int y = 0; y < 12; ++y) // the empty cell is all outside
        EXPECT_EQ(font->atlas[y * 24 + 18], 1) << y;
}

TEST_F(GlyphSheet, LineHeightAndAdvanceMayBeGiven) {
    sheet["lineHeight"] = 11;
    sheet["advance"] = 6;
    std::string error;
    const auto font = contentbuilder::BuildSdfFont(WriteSheet(sheet), error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->lineHeight, 11);
    EXPECT_EQ(font->glyphs[0].advance, 6);
}

TEST_F(GlyphSheet, BadSheetsAreRefusedWithAReason) {
    struct Case {
        const char* name;
        // Laid over the valid sheet key by key; a null value removes the key instead of storing
        // null.
        nlohmann::json change;
    };
    const Case cases[] = {
        {"an image outside the sheet's folder", {{"image", "../glyphs.png"}}},
        {"an absolute image path", {{"image", "/tmp/glyphs.png"}}},
        {"a missing image", {{"image", "none.png"}}},
        {"no cell width", {{"cellWidth", nullptr}}},
        {"a spread of 0", {{"spread", 0}}},
        {"a spread past the limit", {{"spread", 65}}},
        {"a cell width that is no integer", {{"cellWidth", "8"}}},
        {"a character twice", {{"characters", "ABA"}}},
        {"no character", {{"characters", ""}}},
        {"more characters than cells", {{"characters", "ABC"}}},
        // Four rows of cells 1,024 + 2 x 64 pixels high.
        {"an atlas higher than 4096 pixels",
         {{"cellWidth", 1},
          {"cellHeight", 1024},
          {"spread", 64},
          {"characters", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvw"}}},
    };
    for (const Case& c : cases) {
        nlohmann::json document = sheet;
        for (const auto& [key, value] : c.change.items()) {
            if (value.is_null())
                document.erase(key);
            else
                document[key] = value;
        }
        std::string error;
        EXPECT_FALSE(contentbuilder::BuildSdfFont(WriteSheet(document), error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    // An overlong form of NUL among the characters.
    std::string text = sheet.dump();
    // The bytes are put into the dumped text because nlohmann's dump() throws on strings that are
    // not valid UTF-8, so WriteSheet could not write them.
    text.replace(text.find("\"BA\""), 4, "\"A\xC0\x80\"");
    testsupport::WriteFile(dir / "art" / "raw.json", text);
    std::string error;
    EXPECT_FALSE(contentbuilder::BuildSdfFont((dir / "art" / "raw.json").string(), error));
    EXPECT_FALSE(error.empty());
}

TEST_F(GlyphSheet, TheModeWritesAFontFileTheAssetSystemReads) {
    const std::string output = (dir / "out" / "Title.sdf").string();
    std::string sheetPath = WriteSheet(sheet);
    std::vector<std::string> words{"--sheet", sheetPath, "--output", output};
    // These pointers lead into the strings of words, which must stay alive and unchanged while
    // args is in use.
    std::vector<char*> args;
    for (auto& word : words)
        args.push_back(word.data());
    EXPECT_EQ(contentbuilder::RunSdfFontMode(args), 0);
    const std::string bytes = testsupport::ReadFile(output);
    std::string error;
    const auto font = assets::DecodeSdfFont(std::vector<uint8_t>(bytes.begin(), bytes.end()), error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->glyphs.size(), 2u);

    // Only --sheet and its value are passed; without --output the mode returns 2, not 0.
    std::vector<char*> incomplete{args[0], args[1]};
    EXPECT_EQ(contentbuilder::RunSdfFontMode(incomplete), 2);
}

} // namespace
