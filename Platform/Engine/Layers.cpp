#include "Platform/Engine/Layers.h"

#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace engine {
namespace {
using Table = std::array<std::string, Layers::kCount>;

Table DefaultTable() {
    Table table;
    table[0] = std::string(texts::kDefaultLayerName);
    return table;
}

Table& Names() {
    static Table table = DefaultTable();
    return table;
}

int Lookup(const Table& table, std::string_view name) {
    if (name.empty())
        return -1;
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        if (table[layer] == name)
            return layer;
    }
    return -1;
}

// An empty result means the name may go on that layer.
std::string Problem(const Table& table, int layer, std::string_view name) {
    if (!Layers::IsValid(layer))
        return fmt::format(fmt::runtime(texts::kLayerOutOfRange), layer);
    const int holder = Lookup(table, name);
    if (holder >= 0 && holder != layer)
        return fmt::format(fmt::runtime(texts::kLayerNameTaken), name, holder);
    return {};
}

template <class Names> uint32_t MaskOfNames(const Names& names) {
    uint32_t mask = 0;
    for (const auto& name : names)
        mask |= Layers::MaskOf(Layers::NameToLayer(name));
    return mask;
}
} // namespace

bool Layers::SetName(int layer, std::string_view name) {
    std::string problem = Problem(Names(), layer, name);
    if (!problem.empty()) {
        LogSink::Write(LogType::Error, problem);
        return false;
    }
    Names()[layer] = std::string(name);
    return true;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return IsValid(layer) ? Names()[layer] : none;
}

int Layers::NameToLayer(std::string_view name) {
    return Lookup(Names(), name);
}

uint32_t Layers::GetMask(std::span<const std::string> names) {
    return MaskOfNames(names);
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    return MaskOfNames(names);
}

bool Layers::Load(const nlohmann::json& table) {
    Table updated = Names();
    std::array<bool, kCount> named{};
    std::string problem;
    if (!table.is_object())
        problem = std::string(texts::kLayerTableShape);
    for (auto it = table.begin(); problem.empty() && it != table.end(); ++it) {
        if (!it.value().is_number_integer()) {
            problem = std::string(texts::kLayerTableShape);
            break;
        }
        const long long value = it.value().get<long long>();
        if (value < 0 || value >= kCount) {
            problem = fmt::format(fmt::runtime(texts::kLayerOutOfRange), value);
            break;
        }
        const int layer = static_cast<int>(value);
        if (named[layer]) {
            problem = fmt::format(fmt::runtime(texts::kLayerNamedTwice), layer);
            break;
        }
        named[layer] = true;
        updated[layer] = it.key();
    }
    // Checked against the table as the document leaves it, so its key order does not matter.
    for (int layer = 0; problem.empty() && layer < kCount; ++layer)
        problem = Problem(updated, layer, updated[layer]);
    if (!problem.empty()) {
        LogSink::Write(LogType::Error, fmt::format(fmt::runtime(texts::kBadLayerTable), problem));
        return false;
    }
    Names() = std::move(updated);
    return true;
}

void Layers::Reset() {
    Names() = DefaultTable();
}

} // namespace engine
