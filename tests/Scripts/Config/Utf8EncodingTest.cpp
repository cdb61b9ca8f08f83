#include "Scripts/Config/GameDefine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8EncodingTest, NoByteOrderMarkAndEveryIllFormedSubpartBecomesOneReplacement) {
    EXPECT_TRUE(GameDefine::UTF8_NO_BOM.GetPreamble().empty());
    EXPECT_EQ(Utf8Encoding(true).GetPreamble().size(), 3u);
    const std::string r = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"a\x80z", "a" + r + "z"},
        {"\xC0\xAF", r + r},                 // overlong
        {"\xED\xA0\x80", r + r + r},         // surrogate
        {"\xF4\x90\x80\x80", r + r + r + r}, // past U+10FFFF
        {"\xE2\x82z", r + "z"},              // cut short
        {"\xF0\x9F\x98", r},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [input, output] : cases) {
        std::vector<uint8_t> bytes = GameDefine::UTF8_NO_BOM.GetBytes(input);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), output);
        EXPECT_EQ(GameDefine::UTF8_NO_BOM.GetString(bytes), output);
    }
}

} // namespace
