#pragma once

#include "Platform/Lua/Stack.h"
#include "Platform/Tween/TweenManager.h"

#include <utility>

namespace lua {
class Environment;

namespace detail {
// A script's share of a tween: its memory stays while the script holds it, but the handle is dead
// once the tween has ended or been killed.
struct TweenHolder final : Holder {
    TweenHolder(const ClassInfo* info, tween::TweenPtr tween) : Holder(info), tween(std::move(tween)) {}
    void* Get() const override { return tween->IsRunning() ? tween.get() : nullptr; }
    tween::TweenPtr tween;
};
} // namespace detail

// Tweens cross to scripts only as shares; nil is null, a dead handle is an error.
template <> struct Value<tween::TweenPtr> {
    static int Score(lua_State* L, int idx) {
        return lua_isnil(L, idx) ? 1 : Value<tween::Tween>::Score(L, idx);
    }
    static tween::TweenPtr Get(lua_State* L, int idx) {
        if (lua_isnil(L, idx)) {
            return nullptr;
        }
        auto* holder = dynamic_cast<detail::TweenHolder*>(detail::ToHolder(L, idx));
        if (!holder) {
            detail::ThrowArgument(L, idx, detail::InfoOf<tween::Tween>(L).name.c_str());
        }
        if (!holder->Get()) {
            detail::ThrowDestroyed(holder->info);
        }
        return holder->tween;
    }
    static void Push(lua_State* L, const tween::TweenPtr& tween) {
        if (!tween) {
            lua_pushnil(L);
            return;
        }
        const detail::ClassInfo* info = &detail::InfoOf<tween::Tween>(L);
        // The held share keeps the address from being reused while the cached userdata lives.
        if (detail::PushCached(L, tween.get(), info)) {
            return;
        }
        detail::NewHolder<detail::TweenHolder>(L, info, tween);
        detail::Cache(L, tween.get());
    }
    static std::string Doc() { return Value<tween::Tween>::Doc() + "?"; }
};

} // namespace lua

namespace tween {

// Tween: its value, progress and Kill; a handle is dead once the tween has ended.
void BindTween(lua::Environment& environment);

} // namespace tween
