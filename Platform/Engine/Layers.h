#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The table of the 32 layer names. Layer 0 is the default layer; the others are unnamed until
// content or a test names them. A mask has bit n set for layer n.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;

    static bool IsValid(int layer) { return layer >= 0 && layer < kCount; }
    static uint32_t MaskOf(int layer) { return IsValid(layer) ? 1u << layer : 0u; }

    // Refuses (and logs) a layer outside 0..31 or a name another layer has; an empty name
    // unnames the layer.
    static bool SetName(int layer, std::string_view name);
    // Empty for an unnamed layer or one outside 0..31.
    static const std::string& LayerToName(int layer);
    // -1 for an unknown or empty name.
    static int NameToLayer(std::string_view name);
    // The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::span<const std::string> names);
    static uint32_t GetMask(std::initializer_list<std::string_view> names);

    // Names layers from a layer table document (see docs/formats.md): all or nothing; returns
    // false (and logs) on a bad document and leaves the table as it was.
    static bool Load(const nlohmann::json& table);
    // Back to the default layer alone.
    static void Reset();
};

} // namespace engine
