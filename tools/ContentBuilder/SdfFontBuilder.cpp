/*
 * Turns a picture of equal cells, described by a JSON sheet, into an atlas of signed distance
 * fields with one glyph per character. BuildSdfFont reads and checks the sheet, decodes the
 * picture, and checks that the atlas fits and the cells suffice before it allocates the atlas. It
 * then draws each cell with a margin of spread pixels on every side. The n-th character belongs to
 * the n-th cell, counted row by row from the top left, so the characters' order must survive until
 * the glyphs are placed. A failing step fills the error string and yields no font.
 */
#include "tools/ContentBuilder/SdfFontBuilder.h"

#include "Platform/Render/ImageCodec.h"
#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "tools/ContentBuilder/SdfFontTexts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace contentbuilder {
namespace fs = std::filesystem;
namespace texts = sdf_texts;

namespace {

constexpr int kMaxCell = 1024;
constexpr int kAtlasColumns = 16;
// The least alpha, or average brightness, that counts as ink.
constexpr int kInsideLevel = 128;
// The atlas level of the outline itself. Adding or taking kSteps at full spread gives 255 deep
// inside and 1 far outside.
constexpr int kOutline = 128;
constexpr int kSteps = 127;

// A checked description: ReadSheet returns one only when every member is in range and the
// characters are distinct and not empty.
struct Sheet {
    fs::path image;
    int cellWidth = 0;
    int cellHeight = 0;
    int spread = 0;
    int lineHeight = 0;
    int advance = 0;
    std::vector<uint32_t> characters;
};

// The member as an integer in [min, max]; fallback when it is absent and a fallback is given.
std::optional<int> ReadInt(const nlohmann::json& sheet, std::string_view key, int min, int max,
                           std::optional<int> fallback = std::nullopt) {
    const auto found = sheet.find(key);
    if (found == sheet.end())
        return fallback;
    // A member that is present but of the wrong type or out of range gives none even when there is
    // a fallback, so a bad value is reported and not replaced.
    if (!found->is_number_integer() || found->get<int64_t>() < min || found->get<int64_t>() > max)
        return std::nullopt;
    return found->get<int>();
}

// Strict UTF-8: overlong forms, surrogates and values past U+10FFFF are refused.
std::optional<std::vector<uint32_t>> CodePoints(std::string_view text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        // The lead byte's high bits give the sequence's length; 0 marks a continuation byte or an
        // invalid lead.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        // Keeps the lead's payload bits: for C3 A9 the length is 2, so C3 & 1F gives 3, and the
        // next byte makes it 3 << 6 | 29 = E9.
        uint32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            if ((next >> 6) != 0x2)
                return std::nullopt;
            value = (value << 6) | (next & 0x3F);
        }
        // Indexed by length: the smallest value that needs so many bytes. C0 80 decodes to 0,
        // below 0x80, and is refused as overlong.
        constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < kSmallest[length] || value > assets::sdf::kMaxCodePoint ||
            (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        out.push_back(value);
        i += length;
    }
    return out;
}

std::optional<Sheet> ReadSheet(const fs::path& file, std::string& error) {
    const auto bytes = GameUtility::SafeReadAllBytes(file.string());
    if (!bytes) {
        error = fmt::format(fmt::runtime(texts::ErrRead), file.string());
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    // Parsing is told not to throw; a failed parse gives a discarded value, which is no object
    // either, so one test covers both cases.
    if (!json.is_object()) {
        error = fmt::format(fmt::runtime(texts::ErrSheet), file.string());
        return std::nullopt;
    }
    Sheet sheet;
    const auto image = json.find(texts::KeyImage);
    const fs::path relative =
        image != json.end() && image->is_string() ? fs::path(image->get<std::string>()) : fs::path();
    // Any \"..\" part counts, even in a path such as a/../b.png that would end up inside the
    // folder.
    const auto leaves = [](const fs::path& p) {
        return std::any_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
    };
    if (relative.empty() || relative.is_absolute() || leaves(relative)) {
        error = fmt::format(fmt::runtime(texts::ErrImagePath), relative.string());
        return std::nullopt;
    }
    sheet.image = file.parent_path() / relative;
    const auto cellWidth = ReadInt(json, texts::KeyCellWidth, 1, kMaxCell);
    const auto cellHeight = ReadInt(json, texts::KeyCellHeight, 1, kMaxCell);
    const auto spread = ReadInt(json, texts::KeySpread, 1, assets::sdf::kMaxSpread);
    // Line height and advance are optional and fall back to the cell's height and width.
    const auto lineHeight = ReadInt(json, texts::KeyLineHeight, 1, UINT16_MAX, cellHeight);
    const auto advance = ReadInt(json, texts::KeyAdvance, 0, UINT16_MAX, cellWidth);
    // The cell sizes come before the members that borrow them: a bad cellHeight also leaves an
    // absent lineHeight empty, and this order names the true cause.
    const std::pair<std::string_view, const std::optional<int>*> members[] = {
        {texts::KeyCellWidth, &cellWidth},
        {texts::KeyCellHeight, &cellHeight},
        {texts::KeySpread, &spread},
        {texts::KeyLineHeight, &lineHeight},
        {texts::KeyAdvance, &advance}};
    for (const auto& [key, value] : members) {
        if (!*value) {
            error = fmt::format(fmt::runtime(texts::ErrMember), key);
            return std::nullopt;
        }
    }
    sheet.cellWidth = *cellWidth;
    sheet.cellHeight = *cellHeight;
    sheet.spread = *spread;
    sheet.lineHeight = *lineHeight;
    sheet.advance = *advance;
    const auto characters = json.find(texts::KeyCharacters);
    auto points = characters != json.end() && characters->is_string()
                      ? CodePoints(characters->get<std::string>())
                      : std::nullopt;
    if (points) {
        // Duplicates are looked for in a sorted copy, because the original order ties characters
        // to cells. \"ABA\" sorts to \"AAB\" and is refused.
        auto sorted = *points;
        std::sort(sorted.begin(), sorted.end());
        if (sorted.empty() || std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
            points.reset();
    }
    if (!points) {
        error = texts::ErrCharacters;
        return std::nullopt;
    }
    sheet.characters = std::move(*points);
    return sheet;
}

// Ink of the sheet's picture: alpha when it has one, else brightness; (x, y) from the top left.
class Coverage {
public:
    explicit Coverage(const render::DecodedImage& image) : image(image) {}
    // Does no bounds check, so callers must pass a pixel within the picture.
    bool Inside(int x, int y) const {
        // The decoded rows are addressed bottom first, so y is flipped: in a picture 10 high, y =
        // 0 reads row 9.
        const int row = image.height - 1 - y;
        const uint8_t* pixel =
            image.pixels.data() + (static_cast<size_t>(row) * image.width + x) * image.channels;
        if (image.channels == 4)
            return pixel[3] >= kInsideLevel;
        // Compares the sum with three times the level, which tests the average without a rounding
        // division.
        return (pixel[0] + pixel[1] + pixel[2]) >= 3 * kInsideLevel;
    }

private:
    const render::DecodedImage& image;
};

// Squared distances along one line to the nearest zero of f (Felzenszwalb and Huttenlocher's lower
// envelope of parabolas); f holds 0 at the pixels looked for and kFar elsewhere.
constexpr double kFar = 1e20;

// Needs at least one element. v lists the positions whose parabolas form the envelope, and
// parabola v[k] is the lowest from z[k] to z[k + 1].
void DistanceLine(std::vector<double>& f) {
    const int n = static_cast<int>(f.size());
    std::vector<int> v(n);
    std::vector<double> z(n + 1);
    // Where the parabolas of q and p cross: with f zero at 0 and 3 it is 9 / 6 = 1.5, the
    // midpoint.
    const auto meet = [&](int q, int p) {
        return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * q - 2.0 * p);
    };
    int k = 0;
    z[0] = -kFar;
    z[1] = kFar;
    for (int q = 1; q < n; ++q) {
        double s = meet(q, v[k]);
        // A parabola whose stretch would start at or after the new crossing is hidden and dropped.
        // k stays at 0 or above: the values differ by at most about kFar and are divided by at
        // least 2, so no crossing gets down to z[0].
        while (s <= z[k]) {
            --k;
            s = meet(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kFar;
    }
    // The results go to a second array because f is still read at v[k] for later positions.
    std::vector<double> d(n);
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q)
            ++k;
        d[q] = double(q - v[k]) * (q - v[k]) + f[v[k]];
    }
    f = std::move(d);
}

// Squared distance from every pixel of a width x height grid to the nearest pixel where target holds.
std::vector<double> DistanceField(const std::vector<bool>& target, int width, int height) {
    std::vector<double> grid(target.size());
    for (size_t i = 0; i < target.size(); ++i)
        grid[i] = target[i] ? 0.0 : kFar;
    std::vector<double> line;
    for (int x = 0; x < width; ++x) {
        line.resize(height);
        for (int y = 0; y < height; ++y)
            line[y] = grid[static_cast<size_t>(y) * width + x];
        DistanceLine(line);
        for (int y = 0; y < height; ++y)
            grid[static_cast<size_t>(y) * width + x] = line[y];
    }
    for (int y = 0; y < height; ++y) {
        line.assign(grid.begin() + static_cast<ptrdiff_t>(y) * width,
                    grid.begin() + static_cast<ptrdiff_t>(y + 1) * width);
        DistanceLine(line);
        std::copy(line.begin(), line.end(), grid.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    return grid;
}

// The distance field of one cell, written into its padded place in the atlas: each pixel's distance to
// the nearest pixel of the other kind, less half a pixel, so the outline runs between pixel centres.
void DrawGlyph(const Coverage& coverage, const Sheet& sheet, int cell, int columns,
               const assets::SdfGlyph& glyph, assets::SdfFontData& font) {
    // The cell's top left corner in the picture; columns counts the picture's cells per row, not
    // the atlas's, and must not be 0.
    const int cellX = cell % columns * sheet.cellWidth;
    const int cellY = cell / columns * sheet.cellHeight;
    const int s = sheet.spread;
    const int width = glyph.width;
    const int height = glyph.height;
    std::vector<bool> inside(static_cast<size_t>(width) * height);
    std::vector<bool> outside(inside.size());
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            const int x = px - s;
            const int y = py - s;
            // The margin counts as outside without a look at the picture. This keeps a
            // neighbouring cell's ink out of the glyph and keeps Inside within the picture.
            const bool in = x >= 0 && y >= 0 && x < sheet.cellWidth && y < sheet.cellHeight &&
                            coverage.Inside(cellX + x, cellY + y);
            inside[static_cast<size_t>(py) * width + px] = in;
            outside[static_cast<size_t>(py) * width + px] = !in;
        }
    }
    const std::vector<double> toInside = DistanceField(inside, width, height);
    const std::vector<double> toOutside = DistanceField(outside, width, height);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            const size_t i = static_cast<size_t>(py) * width + px;
            const bool in = inside[i];
            // The margin is at least one pixel wide, so an inside pixel always has an outside one
            // to measure to. In a blank cell nothing is inside, and the huge distance is cut to
            // the spread below.
            const double nearest = std::sqrt(in ? toOutside[i] : toInside[i]);
            const double distance = std::min(nearest - 0.5, double(s)) * (in ? 1 : -1);
            // With a spread of 8, an inside pixel beside the edge has distance 0.5 and gets 128 +
            // 7.94, rounded to 136; its outside neighbour gets 120.
            const long level = std::lround(kOutline + distance * kSteps / s);
            font.atlas[static_cast<size_t>(glyph.y + py) * font.atlasWidth + glyph.x + px] =
                static_cast<uint8_t>(std::clamp(level, 0L, 255L));
        }
    }
}

} // namespace

std::optional<assets::SdfFontData> BuildSdfFont(const std::string& sheetFile, std::string& error) {
    const auto sheet = ReadSheet(sheetFile, error);
    if (!sheet)
        return std::nullopt;
    const auto bytes = GameUtility::SafeReadAllBytes(sheet->image.string());
    const auto image = bytes ? render::DecodeImage(*bytes) : std::nullopt;
    if (!image) {
        error = fmt::format(fmt::runtime(texts::ErrImage), sheet->image.string());
        return std::nullopt;
    }
    const size_t count = sheet->characters.size();
    const int paddedWidth = sheet->cellWidth + 2 * sheet->spread;
    const int paddedHeight = sheet->cellHeight + 2 * sheet->spread;
    const int atlasColumns = static_cast<int>(std::min<size_t>(count, kAtlasColumns));
    // Rounds up: 20 characters take 16 columns and (20 + 15) / 16 = 2 rows. count is at least 1,
    // so the divisor is not 0.
    const int atlasRows = static_cast<int>((count + atlasColumns - 1) / atlasColumns);
    const int64_t atlasWidth = int64_t{atlasColumns} * paddedWidth;
    const int64_t atlasHeight = int64_t{atlasRows} * paddedHeight;
    const int64_t maxSide = assets::sdf::kMaxAtlasSide;
    // Tested in 64 bits before the sizes are narrowed to 16 bits and the atlas is allocated.
    if (atlasWidth > maxSide || atlasHeight > maxSide || count > assets::sdf::kMaxGlyphs) {
        error =
            fmt::format(fmt::runtime(texts::ErrAtlas), count, paddedWidth, paddedHeight, maxSide, maxSide);
        return std::nullopt;
    }
    // Only whole cells count; leftover pixels at the right and bottom are ignored. A picture
    // smaller than one cell gives 0 cells and is refused below, before DrawGlyph would divide by
    // columns.
    const int columns = image->width / sheet->cellWidth;
    const size_t cells = static_cast<size_t>(columns) * (image->height / sheet->cellHeight);
    if (cells < count) {
        error = fmt::format(fmt::runtime(texts::ErrCells), cells, count);
        return std::nullopt;
    }
    assets::SdfFontData font;
    font.atlasWidth = static_cast<uint16_t>(atlasWidth);
    font.atlasHeight = static_cast<uint16_t>(atlasHeight);
    font.spread = static_cast<uint16_t>(sheet->spread);
    font.lineHeight = static_cast<uint16_t>(sheet->lineHeight);
    // Atlas slots past the last character keep level 0.
    font.atlas.assign(static_cast<size_t>(atlasWidth * atlasHeight), 0);
    const Coverage coverage(*image);
    for (size_t i = 0; i < count; ++i) {
        const int slot = static_cast<int>(i);
        assets::SdfGlyph glyph{sheet->characters[i],
                               static_cast<uint16_t>(slot % atlasColumns * paddedWidth),
                               static_cast<uint16_t>(slot / atlasColumns * paddedHeight),
                               static_cast<uint16_t>(paddedWidth),
                               static_cast<uint16_t>(paddedHeight),
                               static_cast<uint16_t>(sheet->advance)};
        DrawGlyph(coverage, *sheet, slot, columns, glyph, font);
        font.glyphs.push_back(glyph);
    }
    // Sorting by code point comes after placement; each glyph carries its own atlas position, so
    // the pixels stay where they are.
    std::sort(font.glyphs.begin(), font.glyphs.end(),
              [](const assets::SdfGlyph& a, const assets::SdfGlyph& b) { return a.codePoint < b.codePoint; });
    return font;
}

bool WriteSdfFont(const assets::SdfFontData& font, const std::string& outputFile, std::string& error) {
    if (!GameUtility::SafeWriteAllBytes(outputFile, assets::EncodeSdfFont(font))) {
        error = fmt::format(fmt::runtime(texts::ErrWrite), outputFile);
        return false;
    }
    return true;
}

} // namespace contentbuilder
