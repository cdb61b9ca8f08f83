#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// A failure of a world map table or of the structures built from it; the load that met it stops.
class MapDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Little-endian reads over a downloaded table: every read checks the bytes left first and throws
// MapDataError instead of reading past the end.
class MapTableReader {
public:
    MapTableReader(std::span<const std::uint8_t> bytes, std::string_view table)
        : bytes(bytes), table(table) {}

    std::int16_t ReadInt16() {
        const std::uint8_t* p = Take(2);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
    }
    std::int32_t ReadInt32() {
        const std::uint8_t* p = Take(4);
        return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                                         (static_cast<std::uint32_t>(p[3]) << 24));
    }
    std::uint8_t ReadByte() { return *Take(1); }
    // A record count, refused when negative or when count records of recordSize bytes cannot fit
    // in what is left, so no capacity is reserved on a lie.
    std::int32_t ReadCount(size_t recordSize);
    size_t Remaining() const { return bytes.size() - at; }
    std::string_view Table() const { return table; }

private:
    const std::uint8_t* Take(size_t n) {
        if (Remaining() < n)
            Truncated(n);
        const std::uint8_t* p = bytes.data() + at;
        at += n;
        return p;
    }
    [[noreturn]] void Truncated(size_t n) const;

    std::span<const std::uint8_t> bytes;
    std::string_view table;
    size_t at = 0;
};
