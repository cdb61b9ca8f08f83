/*
 * Registers the three animation helpers with Lua, each under its own name and as methods on the
 * class it extends. The GetAnimTime bindings unwrap a HandleOrNull and pass on the plain pointer,
 * so a script that asks about a nil or dead object gets 0 instead of an argument error.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/LuaHost/Extensions/AnimationExtension.h"
#include "Scripts/LuaHost/Extensions/ExtensionsLua.h"
#include "Scripts/LuaHost/Extensions/ExtensionsTexts.h"
#include "Scripts/LuaHost/Extensions/HandleOrNull.h"

void BindAnimatorExtension(lua::Environment& environment) {
    using A = animation::Animator;
    // The extended class is named explicitly because the lambda's first parameter is the
    // HandleOrNull wrapper, not the animator type itself.
    lua::Class<AnimatorExtension>(environment.State(), extensions_texts::kAnimatorExtension)
        .Extension<A>("GetAnimTime", [](HandleOrNull<A> animator, const std::string& name) {
            return AnimatorExtension::GetAnimTime(animator.object, name);
        });
}

void BindGPUSkinningPlayerComponentExtension(lua::Environment& environment) {
    using C = GPUSkinningPlayerComponent;
    lua::Class<GPUSkinningPlayerComponentExtension>(environment.State(),
                                                    extensions_texts::kGPUSkinningPlayerComponentExtension)
        .Extension<C>("GetAnimTime", [](HandleOrNull<C> component, const std::string& name) {
            return GPUSkinningPlayerComponentExtension::GetAnimTime(component.object, name);
        });
}

void BindSkeletonAnimationExtension(lua::Environment& environment) {
    using X = SkeletonAnimationExtension;
    using S = skeletal::SkeletonAnimation;
    // Only GetAnimTime accepts a missing object. RandomPlayTime is bound directly and takes a
    // reference, so it needs a live component.
    lua::Class<X>(environment.State(), extensions_texts::kSkeletonAnimationExtension)
        .Extension<S>("GetAnimTime",
                      [](HandleOrNull<S> animation, const std::string& name) {
                          return X::GetAnimTime(animation.object, name);
                      })
        .Extension("RandomPlayTime", &X::RandomPlayTime);
}
