/*
 * Looks features up by name through a process-wide cache with one table for each renderer address.
 * The first request reads the renderer's list; later ones search the stored table. Renderers and
 * features are held weakly, so the cache keeps none of them alive.
 */
#include "Scripts/PostEffect/ScriptableRendererExtension.h"

#include <map>
#include <optional>
#include <string>

namespace {

struct Entry {
    // A renderer freed and another made at its address must not see the old table.
    std::weak_ptr<render::ScriptableRenderer> renderer;
    // None when the feature list could not be read.
    std::optional<std::map<std::string, std::weak_ptr<render::RendererFeature>, std::less<>>> features;
};

// The address serves only as a key and is not followed; the weak pointer in the entry tells
// whether it still means the same renderer.
std::map<const render::ScriptableRenderer*, Entry>& Cache() {
    static std::map<const render::ScriptableRenderer*, Entry> cache;
    return cache;
}

Entry Read(const std::shared_ptr<render::ScriptableRenderer>& renderer) {
    Entry entry{renderer, std::nullopt};
    const auto* list = renderer->GetFeatures();
    if (!list)
        return entry;
    // Makes an empty table, which differs from none: a renderer without features was read, one
    // without a list was not.
    entry.features.emplace();
    for (const auto& feature : *list) {
        if (feature)
            (*entry.features)[feature->GetName()] = feature;
    }
    return entry;
}

} // namespace

std::shared_ptr<render::RendererFeature>
ScriptableRendererExtension::GetRendererFeature(const std::shared_ptr<render::ScriptableRenderer>& renderer,
                                                std::string_view name) {
    if (!renderer)
        return nullptr;
    auto& cache = Cache();
    auto found = cache.find(renderer.get());
    // An expired pointer locks to null, which differs from the caller's renderer, so the old table
    // is read anew and overwritten.
    if (found == cache.end() || found->second.renderer.lock() != renderer)
        found = cache.insert_or_assign(renderer.get(), Read(renderer)).first;
    const auto& features = found->second.features;
    if (!features)
        return nullptr;
    auto feature = features->find(name);
    // A feature destroyed since the table was read also gives null.
    return feature == features->end() ? nullptr : feature->second.lock();
}
