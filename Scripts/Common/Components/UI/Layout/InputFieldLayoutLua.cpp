#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Function.h"
#include "Scripts/Common/Components/UI/Layout/InputFieldLayout.h"
#include "Scripts/Common/Components/UI/Layout/LayoutLua.h"
#include "Scripts/Common/Components/UI/Layout/LayoutTexts.h"

#include <optional>

namespace {

// The scripts' function, kept as a named type so the getter hands it back. The layout outlives a
// restart, so a function of a closed environment is passed over.
struct LuaHeightCall {
    lua::Function function;
    void operator()(int32_t height) const {
        if (function.Alive())
            function.Call(height);
    }
};

} // namespace

void BindInputFieldLayout(lua::Environment& environment) {
    using L = InputFieldLayout;
    lua::Class<L, engine::Component>(environment.State(), layout_texts::kLuaInputFieldLayout)
        .Property(
            "onKeyboardHeightUpdate",
            [](const L& layout) -> std::optional<lua::Function> {
                if (const auto* held = layout.onKeyboardHeightUpdate.target<LuaHeightCall>())
                    return held->function;
                return std::nullopt;
            },
            [](L& layout, const std::optional<lua::Function>& function) {
                layout.onKeyboardHeightUpdate =
                    function ? L::HeightCallback(LuaHeightCall{*function}) : L::HeightCallback();
            })
        .Method("Clear", &L::Clear);
}
