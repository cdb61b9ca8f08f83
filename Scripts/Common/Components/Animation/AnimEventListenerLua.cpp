#include "Platform/Lua/Class.h"
#include "Platform/Lua/Delegate.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Scripts/Common/Components/Animation/AnimEventListener.h"
#include "Scripts/Common/Components/Animation/AnimationLua.h"
#include "Scripts/Common/Components/Animation/AnimationTexts.h"

#include <optional>

namespace {

// Script functions held as handlers; kept as named types so the getters can give the scripts
// their own functions back. A Lua error thrown here travels to whoever raised the event; the listener
// outlives a restart, so a function of a closed environment is passed over.
struct ScriptText {
    lua::Function function;
    void operator()(const std::string& text) const {
        if (function.Alive())
            function.Call(text);
    }
};

struct ScriptTextPair {
    lua::Function function;
    void operator()(const std::string& first, const std::string& second) const {
        if (function.Alive())
            function.Call(first, second);
    }
};

// The script functions of a combination, in order; native handlers are not visible to scripts.
template <class Holder, class... A, class Handlers>
lua::Delegate<A...> ScriptFunctions(const Handlers& handlers) {
    lua::Delegate<A...> functions;
    for (const auto& handler : handlers.Handlers()) {
        if (const auto* held = handler.template target<Holder>()) {
            functions += lua::Delegate<A...>(held->function);
        }
    }
    return functions;
}

} // namespace

void BindAnimEventListener(lua::Environment& environment) {
    using L = AnimEventListener;
    using Text = EventHandlers<std::string>;
    using TextPair = EventHandlers<std::string, std::string>;
    lua::ComponentTypes::Allow<L>();
    lua::Class<L, engine::Component>(environment.State(), animation_helper_texts::kListenerClass)
        .Method("OnEvent", &L::OnEvent)
        .Method("OnEventP2", &L::OnEventP2)
        .Property(
            "AnimEvent",
            [](const L& listener) { return ScriptFunctions<ScriptText, std::string>(listener.AnimEvent); },
            [](L& listener, const std::optional<lua::Function>& function) {
                listener.AnimEvent.Set(function ? Text::Handler(ScriptText{*function}) : Text::Handler());
            })
        .Property(
            "AnimEventP2",
            [](const L& listener) {
                return ScriptFunctions<ScriptTextPair, std::string, std::string>(listener.AnimEventP2);
            },
            [](L& listener, const std::optional<lua::Function>& function) {
                listener.AnimEventP2.Set(function ? TextPair::Handler(ScriptTextPair{*function})
                                                  : TextPair::Handler());
            });
}
