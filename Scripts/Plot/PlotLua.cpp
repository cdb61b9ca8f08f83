/*
 * Opens the cut-scene and its overlay to Lua scripts. Most entries pass straight to the C++
 * methods; the custom skip handler needs a conversion, because C++ keeps it as a std::function
 * while scripts give and expect a Lua function. ScriptSkipClick carries the Lua function through
 * that std::function and back.
 */
#include "Scripts/Plot/PlotLua.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Function.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Platform/UI/GComponent.h"
#include "Platform/UI/UILuaSupport.h"
#include "Scripts/Plot/Plot.h"
#include "Scripts/Plot/PlotTexts.h"
#include "Scripts/Plot/UIPlot.h"

#include <optional>

namespace {

// A script's skip handler; a named type so the getter can give the script its function back.
struct ScriptSkipClick {
    lua::Function function;
    // Wraps the C++ event context in its script form for the call.
    void operator()(ui::EventContext& context) const { function.Call(ui::ScriptEvent::From(context)); }
};

} // namespace

void BindPlot(lua::Environment& environment) {
    namespace texts = plot_texts;
    lua::ComponentTypes::Allow<Plot>();
    lua::ComponentTypes::Allow<UIPlot>();
    lua::Class<Plot, engine::Component>(environment.State(), texts::kPlot)
        .Method("SkipPlot", &Plot::SkipPlot)
        .Method("PausePlot", &Plot::PausePlot)
        .Method("ResumePlot", &Plot::ResumePlot)
        .Method("GetUIPlot", &Plot::GetUIPlot)
        .Method("GetUIPlotView", &Plot::GetUIPlotView)
        .Field(texts::kFieldWhetherShowBlackScreen, &Plot::WhetherShowBlackScreen)
        .Property("HasSkipped", &Plot::GetHasSkipped, &Plot::SetHasSkipped);
    // MainView has a getter only, so scripts can read the view but not replace it.
    lua::Class<UIPlot, engine::Component>(environment.State(), texts::kUIPlot)
        .Method("Initialize", &UIPlot::Initialize)
        .Method("ShowSkip", &UIPlot::ShowSkip)
        .Method("ShowBlackFadeIn", &UIPlot::ShowBlackFadeIn)
        .Method("ShowBlackFadeOut", &UIPlot::ShowBlackFadeOut)
        .Method("AddDialog", &UIPlot::AddDialog)
        .Method("RemoveDialog", &UIPlot::RemoveDialog)
        .Property("MainView", &UIPlot::GetMainView)
        .Property("plot", &UIPlot::GetPlot, &UIPlot::SetPlot)
        .Property(texts::kFieldIsTouchable, &UIPlot::GetIsTouchable, &UIPlot::SetIsTouchable)
        .Property(
            "OnSkipClickCustom",
            [](const UIPlot& overlay) -> std::optional<lua::Function> {
                // target matches the exact stored type, so it finds only handlers set through this
                // property. An empty handler, or one set from C++, reads as no function.
                if (const auto* held = overlay.OnSkipClickCustom.target<ScriptSkipClick>())
                    return held->function;
                return std::nullopt;
            },
            [](UIPlot& overlay, const std::optional<lua::Function>& function) {
                // No function stores an empty handler, and a click then falls back to
                // Plot::SkipPlot. The overlay copies the handler when it is initialized, so a
                // script has to set it before that.
                overlay.OnSkipClickCustom = function ? UIPlot::SkipClickHandler(ScriptSkipClick{*function})
                                                     : UIPlot::SkipClickHandler();
            });
}
