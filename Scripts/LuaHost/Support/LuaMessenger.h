#pragma once

#include "Platform/Lua/Any.h"
#include "Platform/Lua/Callback.h"
#include "Platform/Lua/Core.h"
#include "Platform/Lua/Function.h"
#include "Platform/Lua/TypeObject.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// The scripts' face of the message bus: listeners made from Lua functions, added, removed and
// called by broadcasts whose arguments are converted to the listener type's parameters.
class LuaMessenger {
public:
    // Message name -> listener type, filled by the scripts and never cleared by the bus. A type
    // belongs to its environment: an entry whose environment is gone counts as absent.
    class TypeMap {
    public:
        void Set(const std::string& eventType, const lua::TypeObject& type, lua_State* L);
        // Throws std::invalid_argument when the name is there already.
        void Add(const std::string& eventType, const lua::TypeObject& type, lua_State* L);
        // Null when absent or when its environment is gone.
        const lua::TypeObject* Find(std::string_view eventType) const;
        bool ContainsKey(std::string_view eventType) const { return Find(eventType) != nullptr; }
        bool Remove(std::string_view eventType);
        size_t Count() const { return entries.size(); }

    private:
        struct Entry {
            const lua::TypeObject* type;
            std::weak_ptr<lua::detail::Core> environment;
        };
        std::map<std::string, Entry, std::less<>> entries;
    };

    static TypeMap& MessageNameTypeMap();

    // A listener of the type registered for eventType that calls func; none (and an error
    // line) for an unregistered name.
    static std::optional<lua::Callback> CreateDelegate(std::string_view eventType, const lua::Function& func);
    // A missing handler changes nothing; throws Messenger::ListenerException on a type mismatch.
    static void AddListener(std::string_view eventType, const lua::Callback* handler);
    static void RemoveListener(std::string_view eventType, const lua::Callback* handler);
    // One to three arguments; throws Messenger::BroadcastException when the call fails.
    static void Broadcast(std::string_view eventType, std::span<const lua::Any> arguments);
    // The same with the arguments where they are (the binding's stack copies).
    static void Broadcast(std::string_view eventType, std::span<const lua::Any* const> arguments);
    // The value converted for a parameter of the type; on failure an error line and the value.
    static lua::Any CastType(const lua::TypeObject& type, const lua::Any& valueObj);

private:
    static std::string DescribeArguments(std::span<const lua::Any* const> arguments);
};
