/*
 * Resolves asset locations through an installed resolver and remembers the results, so repeated
 * requests share one object. Remembered objects are held weakly: the memory keeps none of them
 * alive. The same table is searched backwards to find an object's location.
 */
#include "Platform/Engine/AssetReferences.h"

#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/TypeName.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>
#include <utility>

namespace engine {
namespace {
struct State {
    AssetReferences::Resolver resolver;
    // The requested type is part of the key, so one location asked for as two types has two
    // entries.
    std::map<std::pair<std::string, std::type_index>, std::weak_ptr<Object>> given;
};

State& Get() {
    static State state;
    return state;
}
} // namespace

void AssetReferences::SetResolver(Resolver resolver) {
    Get().resolver = std::move(resolver);
}

bool AssetReferences::HasResolver() {
    return static_cast<bool>(Get().resolver);
}

std::shared_ptr<Object> AssetReferences::Resolve(const std::string& location, const std::type_info& type) {
    auto& state = Get();
    const auto key = std::make_pair(location, std::type_index(type));
    if (auto found = state.given.find(key); found != state.given.end()) {
        std::shared_ptr<Object> object = found->second.lock();
        // An object can be destroyed while something still holds it, so a successful lock is not
        // enough.
        if (object && !object->IsDestroyed())
            return object;
        state.given.erase(found);
    }
    if (!state.resolver) {
        LogSink::Write(LogType::Error, fmt::format(fmt::runtime(texts::kNoAssetResolver), location));
        return nullptr;
    }
    std::shared_ptr<Object> object = state.resolver(location, type);
    // Failures are not remembered, so the next request asks the resolver again.
    if (!object || object->IsDestroyed()) {
        LogSink::Write(LogType::Error,
                       fmt::format(fmt::runtime(texts::kAssetNotFound), location, DemangledName(type)));
        return nullptr;
    }
    state.given[key] = object;
    return object;
}

std::string AssetReferences::LocationOf(const Object& object) {
    for (const auto& [key, given] : Get().given) {
        // A linear search over all entries. An expired entry locks to null and so never matches.
        if (given.lock().get() == &object)
            return key.first;
    }
    return {};
}

void AssetReferences::Forget() {
    Get().given.clear();
}

} // namespace engine
