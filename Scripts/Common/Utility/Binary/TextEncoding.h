#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text encodings of binary writers. Texts arrive as UTF-8; characters are Unicode scalar
// values (code points).
enum class TextEncoding { Utf8, Utf16 };

// The encoding of a name (binary_texts), or none for a name it does not know.
std::optional<TextEncoding> TextEncodingByName(std::string_view name);

// The code points of a UTF-8 text; throws StreamError for an ill-formed one.
std::u32string DecodeUtf8(std::string_view text);

// Appends the character in the encoding; throws StreamError for a surrogate or a value past U+10FFFF.
void EncodeCharacter(TextEncoding encoding, char32_t character, std::vector<uint8_t>& out);
