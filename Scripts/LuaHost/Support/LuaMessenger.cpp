/*
 * Keeps a map from message names to listener types and works on the listener table reached through
 * Messenger. A script registers a type under a name, CreateDelegate wraps a Lua function as a
 * callback of that type, and AddListener merges the callback into the name's table entry.
 * Broadcast converts misfitting arguments through CastType and invokes the combined callback. Only
 * CreateDelegate consults the type map: a broadcast takes its parameter types from the stored
 * callback.
 */
#include "Scripts/LuaHost/Support/LuaMessenger.h"

#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Framework/Message/MessageTexts.h"
#include "Scripts/Framework/Message/Messenger.h"
#include "Scripts/LuaHost/Support/ValueConversion.h"

#include <array>
#include <stdexcept>

void LuaMessenger::TypeMap::Set(const std::string& eventType, const lua::TypeObject& type, lua_State* L) {
    // The type is kept as a bare pointer, so the weak reference to its Core is what lets Find tell
    // when that pointer may still be used. A name already present gets both replaced.
    entries.insert_or_assign(eventType, Entry{&type, lua::detail::Core::From(L).weak_from_this()});
}

void LuaMessenger::TypeMap::Add(const std::string& eventType, const lua::TypeObject& type, lua_State* L) {
    // ContainsKey goes through Find, so a name left by a dead environment is no duplicate and Set
    // overwrites its stale entry.
    if (ContainsKey(eventType)) {
        throw std::invalid_argument(Logger::Format(message_texts::kDuplicateKey, eventType));
    }
    Set(eventType, type, L);
}

const lua::TypeObject* LuaMessenger::TypeMap::Find(std::string_view eventType) const {
    auto entry = entries.find(eventType);
    if (entry == entries.end()) {
        return nullptr;
    }
    // The lock can succeed on a Core that is no longer Alive, so both tests must pass before the
    // type is handed out.
    auto environment = entry->second.environment.lock();
    return environment && environment->Alive() ? entry->second.type : nullptr;
}

bool LuaMessenger::TypeMap::Remove(std::string_view eventType) {
    auto entry = entries.find(eventType);
    if (entry == entries.end()) {
        return false;
    }
    // Goes by name alone: a stale entry is erased and reported as true although ContainsKey said
    // false for it.
    entries.erase(entry);
    return true;
}

LuaMessenger::TypeMap& LuaMessenger::MessageNameTypeMap() {
    static TypeMap map;
    return map;
}

std::optional<lua::Callback> LuaMessenger::CreateDelegate(std::string_view eventType,
                                                          const lua::Function& func) {
    const lua::TypeObject* type = MessageNameTypeMap().Find(eventType);
    if (!type) {
        Logger::LogError(message_texts::kUnregisteredName, eventType);
        return std::nullopt;
    }
    return lua::CreateDelegate(*type, func);
}

void LuaMessenger::AddListener(std::string_view eventType, const lua::Callback* handler) {
    if (!handler || handler->Empty()) {
        return;
    }
    Messenger::OnListenerAdding(eventType, *handler);
    // The lookup is dereferenced unchecked, so it relies on OnListenerAdding having run first and
    // left an entry for the name.
    lua::Callback& entry = Messenger::eventTable().find(eventType)->second;
    entry = entry.Combine(*handler);
}

void LuaMessenger::RemoveListener(std::string_view eventType, const lua::Callback* handler) {
    auto& table = Messenger::eventTable();
    auto entry = table.find(eventType);
    if (entry != table.end() && handler) {
        entry->second = entry->second.Remove(*handler);
    }
    Messenger::OnListenerRemoved(eventType);
}

void LuaMessenger::Broadcast(std::string_view eventType, std::span<const lua::Any> arguments) {
    std::array<const lua::Any*, lua::TypeObject::kMaxCallbackParameters> pointers{};
    const size_t count = std::min(arguments.size(), pointers.size());
    for (size_t i = 0; i < count; ++i) {
        pointers[i] = &arguments[i];
    }
    Broadcast(eventType, std::span<const lua::Any* const>(pointers.data(), count));
}

void LuaMessenger::Broadcast(std::string_view eventType, std::span<const lua::Any* const> arguments) {
    Messenger::OnBroadcasting(eventType);
    auto& table = Messenger::eventTable();
    auto entry = table.find(eventType);
    if (entry == table.end() || entry->second.Empty()) {
        return;
    }
    // The listener as it is now: listeners added or removed by the callees wait for the next broadcast.
    const lua::Callback listener = entry->second;
    const auto& parameters = listener.Type()->Parameters();
    // Arguments that fit are passed where they are; only cast ones are copied.
    std::array<lua::Any, lua::TypeObject::kMaxCallbackParameters> cast;
    std::array<const lua::Any*, lua::TypeObject::kMaxCallbackParameters> passed{};
    const size_t count = std::min(arguments.size(), passed.size());
    // Keeps parameters[i] within bounds. Three arguments for a two-parameter listener go to Invoke
    // unconverted; two arguments for a three-parameter listener are still converted.
    const bool convert = parameters.size() >= count;
    for (size_t i = 0; i < count; ++i) {
        const lua::Any& argument = *arguments[i];
        if (convert && !ValueConversion::Fits(parameters[i]->GetKind(), argument)) {
            cast[i] = CastType(*parameters[i], argument);
            // Points into cast, which is declared outside the loop so that converted values live
            // until Invoke returns.
            passed[i] = &cast[i];
        } else {
            passed[i] = &argument;
        }
    }
    auto error = listener.Invoke(std::span<const lua::Any* const>(passed.data(), count));
    if (error) {
        // Logs the arguments as the caller gave them, not their converted forms.
        Logger::LogError(message_texts::kCallError, error->Message(), DescribeArguments(arguments));
        throw Messenger::CreateBroadcastSignatureException(eventType);
    }
}

lua::Any LuaMessenger::CastType(const lua::TypeObject& type, const lua::Any& valueObj) {
    ValueConversion::Result result = ValueConversion::Convert(type.GetKind(), valueObj);
    if (result.value) {
        return std::move(*result.value);
    }
    Logger::LogError(message_texts::kConversionError, result.error,
                     Logger::Format(message_texts::kConversionDescription, type.Name(),
                                    ValueConversion::TypeNameOf(valueObj)));
    // A broadcast therefore goes on with the unconverted value and leaves the verdict to Invoke.
    return valueObj;
}

std::string LuaMessenger::DescribeArguments(std::span<const lua::Any* const> arguments) {
    auto text = [&](size_t i) { return ValueConversion::TextOf(*arguments[i]); };
    auto type = [&](size_t i) { return ValueConversion::TypeNameOf(*arguments[i]); };
    switch (arguments.size()) {
    case 1:
        return Logger::Format(message_texts::kArguments1, text(0), type(0));
    case 2:
        return Logger::Format(message_texts::kArguments2, text(0), type(0), text(1), type(1));
    case 3:
        return Logger::Format(message_texts::kArguments3, text(0), type(0), text(1), type(1), text(2),
                              type(2));
    default:
        return {};
    }
}
