#pragma once

#include "Platform/Engine/Object.h"
#include "Scripts/Common/Utility/Binary/Decimal.h"
#include "Scripts/Common/Utility/Binary/Stream.h"
#include "Scripts/Common/Utility/Binary/TextEncoding.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

// Writes numbers little-endian and texts in its encoding to a stream (the layouts are in
// docs/formats.md, "Binary writer"). Every failure is a StreamError.
class BinaryWriter : public engine::Object {
public:
    explicit BinaryWriter(std::shared_ptr<Stream> stream, TextEncoding encoding = TextEncoding::Utf8);
    // Throws StreamError for an encoding name it does not know.
    BinaryWriter(std::shared_ptr<Stream> stream, std::string_view encodingName);

    const std::shared_ptr<Stream>& GetStream() const { return stream; }
    TextEncoding GetEncoding() const { return encoding; }

    template <class T>
    requires std::is_arithmetic_v<T>
    void Write(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            Write(static_cast<uint8_t>(value ? 1 : 0));
        } else {
            using Bits = std::conditional_t<
                sizeof(T) == 1, uint8_t,
                std::conditional_t<sizeof(T) == 2, uint16_t,
                                   std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
            auto bits = std::bit_cast<Bits>(value);
            uint8_t bytes[sizeof(T)];
            for (size_t i = 0; i < sizeof(T); ++i) {
                bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
            }
            stream->Write(bytes);
        }
    }
    void Write(const Decimal& value);

    // One character in the writer's encoding.
    void WriteChar(char32_t character);
    // count characters of the text from index (in characters), without a length; a range outside
    // the text is refused.
    void WriteChars(std::string_view text);
    void WriteChars(std::string_view text, int index, int count);
    // The encoded byte length as a 7-bit variable-length integer, then the encoded bytes.
    void WriteString(std::string_view text);
    // The bytes unchanged; a range outside the buffer is refused.
    void WriteBytes(std::span<const uint8_t> buffer);
    void WriteBytes(std::span<const uint8_t> buffer, int index, int count);

    void Flush() { stream->Flush(); }
    void Close() { stream->Close(); }

    // Appends the variable-length form: 7 bits a byte, lowest first, the high bit on all but the last.
    static void AppendLength(uint32_t length, std::vector<uint8_t>& out);

private:
    static TextEncoding NamedEncoding(std::string_view name);
    std::vector<uint8_t> Encode(std::u32string_view characters) const;

    std::shared_ptr<Stream> stream;
    TextEncoding encoding;
};
