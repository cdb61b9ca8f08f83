/*
 * Gives scripts a separately named write for each value type, since a Lua number does not say
 * which width is meant. Each function forwards to the BinaryWriter it is given and keeps no state;
 * the writer's own position and order of calls decide the layout.
 */
#pragma once

#include "Scripts/Common/Utility/Binary/BinaryWriter.h"

#include <cstdint>
#include <string_view>

// One named write per width, so that a script picks the exact layout (docs/formats.md, "Binary
// writer"). Buffers are byte strings; characters are code points.
struct BinaryWriterExtension {
    // From here to WriteDouble the parameter type alone selects the overload of Write. Changing
    // int16_t to int32_t in a signature would therefore change the bytes written, although the
    // body stays the same.
    static void WriteByte(BinaryWriter& writer, uint8_t value) { writer.Write(value); }
    static void WriteSbyte(BinaryWriter& writer, int8_t value) { writer.Write(value); }
    static void WriteBool(BinaryWriter& writer, bool value) { writer.Write(value); }
    static void WriteShort(BinaryWriter& writer, int16_t value) { writer.Write(value); }
    static void WriteUShort(BinaryWriter& writer, uint16_t value) { writer.Write(value); }
    static void WriteInt(BinaryWriter& writer, int32_t value) { writer.Write(value); }
    static void WriteUInt(BinaryWriter& writer, uint32_t value) { writer.Write(value); }
    static void WriteLong(BinaryWriter& writer, int64_t value) { writer.Write(value); }
    static void WriteULong(BinaryWriter& writer, uint64_t value) { writer.Write(value); }
    static void WriteFloat(BinaryWriter& writer, float value) { writer.Write(value); }
    static void WriteDouble(BinaryWriter& writer, double value) { writer.Write(value); }
    // The value arrives as a double and is converted afterwards, so it carries no more than a
    // double's precision, about 15 to 17 significant digits.
    static void WriteDecimal(BinaryWriter& writer, double value) { writer.Write(Decimal::FromDouble(value)); }
    // Takes the code point as a number, for example 65 for the letter A, because scripts have no
    // character type.
    static void WriteChar(BinaryWriter& writer, uint32_t character) {
        writer.WriteChar(static_cast<char32_t>(character));
    }
    static void WriteChars(BinaryWriter& writer, std::string_view chars) { writer.WriteChars(chars); }
    static void WriteChars(BinaryWriter& writer, std::string_view chars, int index, int count) {
        writer.WriteChars(chars, index, count);
    }
    static void WriteString(BinaryWriter& writer, std::string_view text) { writer.WriteString(text); }
    // Lua strings may hold zero bytes; the view carries its length, so the buffer is written in
    // full and does not end at the first zero.
    static void WriteBuffer(BinaryWriter& writer, std::string_view buffer) {
        writer.WriteBytes(Bytes(buffer));
    }
    // index and count go to the writer unchanged; this layer does no range check of its own.
    static void WriteBuffer(BinaryWriter& writer, std::string_view buffer, int index, int count) {
        writer.WriteBytes(Bytes(buffer), index, count);
    }

private:
    // Reinterprets the characters without copying them. The span borrows the caller's memory and
    // must not be kept beyond the call.
    static std::span<const uint8_t> Bytes(std::string_view buffer) {
        return {reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size()};
    }
};
