/*
 * Turns values and texts into bytes and hands them to a shared stream. Texts arrive as UTF-8, are
 * decoded to whole characters and then encoded again in the writer's own encoding, so indexes
 * count characters and length prefixes count encoded bytes. Each write builds or checks its bytes
 * completely before its single stream call, so a bad range or text leaves the stream untouched.
 */
#include "Scripts/Common/Utility/Binary/BinaryWriter.h"

#include "Scripts/Common/Utility/Binary/BinaryTexts.h"

#include <fmt/format.h>

#include <limits>

namespace {

// The piece of a sequence of length size that index and count name; throws when it lies outside.
template <class T> std::span<const T> Piece(std::span<const T> whole, int index, int count) {
    // The index is checked before the subtraction, which therefore can't wrap below zero, and no
    // sum is formed that could overflow. With length 5, index 3 and count 4 fail because only 2
    // remain, while index 5 with count 0 gives a valid empty piece.
    if (index < 0 || count < 0 || static_cast<size_t>(index) > whole.size() ||
        static_cast<size_t>(count) > whole.size() - static_cast<size_t>(index)) {
        throw StreamError(fmt::format(binary_texts::kBadRange, index, count, whole.size()));
    }
    return whole.subspan(static_cast<size_t>(index), static_cast<size_t>(count));
}

} // namespace

BinaryWriter::BinaryWriter(std::shared_ptr<Stream> target, TextEncoding textEncoding)
    : stream(std::move(target)), encoding(textEncoding) {
    if (!stream) {
        throw StreamError(std::string(binary_texts::kNoStream));
    }
}

// The name is resolved before the other constructor's body runs, so an unknown encoding is
// reported even when the stream is null too.
BinaryWriter::BinaryWriter(std::shared_ptr<Stream> target, std::string_view encodingName)
    : BinaryWriter(std::move(target), NamedEncoding(encodingName)) {}

TextEncoding BinaryWriter::NamedEncoding(std::string_view name) {
    std::optional<TextEncoding> found = TextEncodingByName(name);
    if (!found) {
        throw StreamError(fmt::format(binary_texts::kUnknownEncoding, name));
    }
    return *found;
}

void BinaryWriter::Write(const Decimal& value) {
    uint8_t bytes[16];
    // The order lo, mid, hi, flags is part of the written layout. Each word goes lowest byte
    // first: a lo of 0x01020304 starts the output with 04 03 02 01.
    const uint32_t words[4] = {value.lo, value.mid, value.hi, value.flags};
    for (size_t w = 0; w < 4; ++w) {
        for (size_t i = 0; i < 4; ++i) {
            bytes[w * 4 + i] = static_cast<uint8_t>(words[w] >> (8 * i));
        }
    }
    stream->Write(bytes);
}

std::vector<uint8_t> BinaryWriter::Encode(std::u32string_view characters) const {
    std::vector<uint8_t> bytes;
    // One byte per character is only the minimum; the vector grows for characters that need more.
    bytes.reserve(characters.size());
    for (char32_t c : characters) {
        EncodeCharacter(encoding, c, bytes);
    }
    return bytes;
}

void BinaryWriter::WriteChar(char32_t character) {
    stream->Write(Encode(std::u32string_view(&character, 1)));
}

void BinaryWriter::WriteChars(std::string_view text) {
    stream->Write(Encode(DecodeUtf8(text)));
}

void BinaryWriter::WriteChars(std::string_view text, int index, int count) {
    // The whole text is decoded even for a small piece, because index and count are in characters:
    // in "aéb", index 1 and count 1 select é, which is two bytes in UTF-8.
    std::u32string characters = DecodeUtf8(text);
    std::span<const char32_t> piece = Piece(std::span<const char32_t>(characters), index, count);
    stream->Write(Encode(std::u32string_view(piece.data(), piece.size())));
}

void BinaryWriter::AppendLength(uint32_t length, std::vector<uint8_t>& out) {
    // For 300 the loop emits 0xAC (low seven bits plus the continuation bit) and leaves 2, which
    // is written as the last byte. Zero skips the loop and still yields one byte.
    while (length >= 0x80) {
        out.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<uint8_t>(length));
}

void BinaryWriter::WriteString(std::string_view text) {
    std::vector<uint8_t> body = Encode(DecodeUtf8(text));
    // This limit also keeps the cast to uint32_t below lossless.
    if (body.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw StreamError(fmt::format(binary_texts::kTextTooLong, body.size()));
    }
    std::vector<uint8_t> bytes;
    // Five bytes are the most a 32-bit length can take at seven bits per byte.
    bytes.reserve(body.size() + 5);
    AppendLength(static_cast<uint32_t>(body.size()), bytes);
    bytes.insert(bytes.end(), body.begin(), body.end());
    stream->Write(bytes);
}

void BinaryWriter::WriteBytes(std::span<const uint8_t> buffer) {
    stream->Write(buffer);
}

void BinaryWriter::WriteBytes(std::span<const uint8_t> buffer, int index, int count) {
    stream->Write(Piece(buffer, index, count));
}
