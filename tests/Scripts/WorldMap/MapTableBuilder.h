/*
 * Assembles the binary tables the map tests feed to the loader. Each call appends to one shared
 * vector and returns the builder, so calls are chained in the order the fields must appear in the
 * table.
 */
#pragma once

#include "Platform/Assets/AssetObjects.h"

#include <cstdint>
#include <memory>
#include <vector>

// Writes world map tables byte by byte, little-endian, as the authoring tool does.
class MapTableBuilder {
public:
    // Stores only the low 16 bits: 0x1234 becomes the bytes 34 12, and -1 becomes FF FF.
    MapTableBuilder& Int16(std::int32_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
        return *this;
    }
    MapTableBuilder& Int32(std::int32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> shift) & 0xFF));
        return *this;
    }
    MapTableBuilder& Byte(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    MapTableBuilder& Block(std::int32_t id, std::int32_t key, std::uint8_t layer) {
        return Int16(id).Int32(key).Byte(layer);
    }
    MapTableBuilder& Cell(std::int32_t key, std::uint8_t n) { return Int32(key).Byte(n); }
    MapTableBuilder& Decoration(std::int32_t id, std::uint8_t pos, std::uint8_t scale, std::uint8_t hide) {
        return Int16(id).Byte(pos).Byte(scale).Byte(hide);
    }
    // Leaves the builder's bytes in place, so it can be extended and asked again.
    std::shared_ptr<assets::TextAsset> Asset() const {
        return std::make_shared<assets::TextAsset>("table", bytes);
    }

    std::vector<std::uint8_t> bytes;
};
