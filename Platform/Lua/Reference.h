#pragma once

#include "Platform/Lua/Core.h"

#include <lua5.4/lua.hpp>

#include <memory>

namespace lua {

namespace detail {
// One registry slot; the slot is released through the environment's queue (any thread).
struct ReferenceNode {
    ReferenceNode(std::shared_ptr<Core> core, int ref, const void* identity)
        : core(std::move(core)), ref(ref), identity(identity) {}
    ~ReferenceNode() { core->QueueRelease(ref); }
    ReferenceNode(const ReferenceNode&) = delete;
    ReferenceNode& operator=(const ReferenceNode&) = delete;
    std::shared_ptr<Core> core;
    int ref;
    const void* identity;
};
} // namespace detail

// A Lua value held by native code, tied to its environment: once the environment is disposed
// the reference is dead (Push fails), never a use of freed memory. Copies share one slot.
class Reference {
public:
    Reference() = default;
    // Takes the value at idx (nil gives an empty reference).
    static Reference FromStack(lua_State* L, int idx);

    bool Empty() const { return !node; }
    // True while the reference holds a value and its environment lives.
    bool Alive() const { return node && node->core->Alive(); }
    // Pushes the value onto the environment's main stack; false when dead.
    bool Push() const;
    // Pushes the value onto L (a thread of the same environment); false when dead.
    bool PushTo(lua_State* L) const;
    // The environment's state, null when dead.
    lua_State* State() const { return Alive() ? node->core->State() : nullptr; }
    std::shared_ptr<detail::Core> CorePointer() const { return node ? node->core : nullptr; }
    // Address of the referenced object (functions, tables, userdata); equal for the same value.
    const void* Identity() const { return node ? node->identity : nullptr; }

protected:
    // Pushes the value of a live reference.
    void PushRaw(lua_State* L) const { lua_rawgeti(L, LUA_REGISTRYINDEX, node->ref); }

    std::shared_ptr<const detail::ReferenceNode> node;
};

} // namespace lua
