#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Lua/Callback.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class MessengerHelper;

// The bus's listener table: one combined listener per message name, all of one listener type.
// Created on first use with its helper object; emptied after every scene load. Main thread only.
class Messenger {
public:
    class ListenerException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    class BroadcastException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    using EventTable = std::map<std::string, lua::Callback, std::less<>>;

    static EventTable& eventTable();
    static std::vector<std::string>& permanentMessages();
    static MessengerHelper* helperComponent();

    // Makes sure an entry exists; throws ListenerException when the new listener's type differs
    // from the type of the listeners already there (the entry stays as it was). Types are compared
    // by what they are, so listeners of a restarted environment match those of the one before.
    static void OnListenerAdding(std::string_view eventType, const lua::Callback& listenerBeingAdded);
    // Removes the entry once it holds no listener.
    static void OnListenerRemoved(std::string_view eventType);
    static void OnBroadcasting(std::string_view eventType);
    static BroadcastException CreateBroadcastSignatureException(std::string_view eventType);
    // Removes every entry whose name is not permanent.
    static void Cleanup();
    // Drops the listeners whose Lua environment is gone, and the entries left without any.
    static void DropDeadListeners();

private:
    struct State;
    // The table without its helper; Bus makes the helper when it is missing.
    static State& Storage();
    static State& Bus();
};
