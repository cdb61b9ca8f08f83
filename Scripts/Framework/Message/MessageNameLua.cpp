/*
 * Gives Lua the message-name constant as a static property whose getter copies the view into a
 * string.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Framework/Message/MessageLua.h"
#include "Scripts/Framework/Message/MessageName.h"

#include <string>

void BindMessageName(lua::Environment& environment) {
    lua::Class<MessageName>(environment.State(), "MessageName").StaticProperty("MN_TEST_MSG", [] {
        return std::string(MessageName::MN_TEST_MSG);
    });
}
