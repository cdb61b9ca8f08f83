#pragma once

#include "Platform/Engine/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

// Asset references in template fields ({"asset": location}). The asset system installs the
// resolver; the engine remembers what it gave, so one location (for one kind of object) gives
// one shared object for as long as that object lives and is not destroyed.
class AssetReferences {
public:
    // The object at a location, of the kind the field holds (or a subclass); null when none.
    using Resolver =
        std::function<std::shared_ptr<Object>(const std::string& location, const std::type_info& type)>;

    // Replaces the resolver; an empty one removes it. Objects already given stay remembered.
    static void SetResolver(Resolver resolver);
    static bool HasResolver();

    // Null (and logs) without a resolver or when it finds nothing.
    static std::shared_ptr<Object> Resolve(const std::string& location, const std::type_info& type);
    // The location an object was resolved from; empty for objects that came from no location.
    static std::string LocationOf(const Object& object);
    // Forgets every remembered object (an asset unload, or a test).
    static void Forget();
};

} // namespace engine
