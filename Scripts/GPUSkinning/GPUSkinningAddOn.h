#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerComponent.h"

#include <string>

// The player of the skinning component on the add-on's object (looked up once and kept); none
// when either is missing.
inline GPUSkinningPlayer* AddOnPlayer(const engine::Component& addOn,
                                      engine::Ref<GPUSkinningPlayerComponent>& cache) {
    if (!cache)
        cache = engine::Ref<GPUSkinningPlayerComponent>(addOn.GetComponent<GPUSkinningPlayerComponent>());
    auto* component = cache.Get();
    return component ? component->GetPlayer() : nullptr;
}

// A clip listener that calls the add-on while it lives.
template <class T>
GPUSkinningAnimCallback::Listener AddOnListener(T& addOn, void (T::*handler)(const std::string&)) {
    return [self = engine::Ref<T>(&addOn), handler](const std::string& name) {
        if (T* live = self.Get())
            (live->*handler)(name);
    };
}
