/*
 * Publishes UI controls to Lua. BindUIControls registers each class with its properties and
 * methods, leaving controllers and transitions to BindTransitions. The small helpers adapt what a
 * member pointer cannot express: optional Lua functions become C++ callbacks, and a plain pane
 * pointer becomes the shared pointer a window takes. Each callback holds its own copy of the Lua
 * function object, so it does not depend on the arguments of the binding call that set it.
 */
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Platform/UI/GButton.h"
#include "Platform/UI/GImage.h"
#include "Platform/UI/GList.h"
#include "Platform/UI/GRichTextField.h"
#include "Platform/UI/UILuaSupport.h"
#include "Platform/UI/UIPanel.h"
#include "Platform/UI/UITexts.h"
#include "Platform/UI/Window.h"

#include <optional>

namespace ui {
namespace {

// shared_from_this joins the pane's existing ownership; building a new shared pointer from the raw
// one would start a second count and delete the pane twice. The cast restores the GComponent type,
// and a null pane is passed on as null.
void SetPane(Window& window, GComponent* pane) {
    window.SetContentPane(pane ? std::dynamic_pointer_cast<GComponent>(pane->shared_from_this()) : nullptr);
}

void SetProvider(GList& list, const std::optional<lua::Function>& function) {
    // Without a function the list gets a null provider, not a wrapper around an empty optional.
    if (!function) {
        list.SetItemProvider(nullptr);
        return;
    }
    // The script may return no string for an index; the list then receives an empty one.
    list.SetItemProvider([held = *function](int index) {
        return held.Call<std::optional<std::string>>(index).value_or(std::string());
    });
}

void SetRenderer(GList& list, const std::optional<lua::Function>& function) {
    if (!function) {
        list.SetItemRenderer(nullptr);
        return;
    }
    // The item is passed by address, so the call does not copy the GObject.
    list.SetItemRenderer([held = *function](int index, GObject& item) { held.Call(index, &item); });
}

// Captures the function by value, because the callback can run after the reference passed in here
// has gone.
Transition::Callback Completion(const lua::Function& function) {
    return [function] { function.Call(); };
}

void BindTransitions(lua_State* L) {
    using T = Transition;
    // Kept in a named variable because WithListeners takes the binding as its argument; the
    // properties are then chained onto what it returns.
    lua::Class<Controller, engine::Object> controller(L, std::string(texts::LuaController));
    WithListeners(controller)
        .Property("selectedIndex", &Controller::GetSelectedIndex, &Controller::SetSelectedIndex)
        .Property("selectedPage", &Controller::GetSelectedPage, &Controller::SetSelectedPage)
        .Property("pageCount", &Controller::GetPageCount);
    // Play and Stop are bound as separate lambdas because a member pointer carries no default
    // arguments. The four Play forms take 0, 1, 2 and 3 script arguments, so the count alone tells
    // them apart. A lone callback becomes Play(1, 0.0f, callback), which is one run without delay.
    lua::Class<T, engine::Object>(L, std::string(texts::LuaTransition))
        .Property("playing", &T::IsPlaying)
        .Property("totalDuration", &T::GetTotalDuration)
        .Method("Play", [](T& self) { self.Play(); })
        .Method("Play",
                [](T& self, const lua::Function& onComplete) { self.Play(1, 0.0f, Completion(onComplete)); })
        .Method("Play", [](T& self, int times, float delay) { self.Play(times, delay); })
        .Method("Play",
                [](T& self, int times, float delay, const lua::Function& onComplete) {
                    self.Play(times, delay, Completion(onComplete));
                })
        .Method("Stop", [](T& self) { self.Stop(); })
        .Method("Stop", [](T& self, bool setToComplete, bool processCallback) {
            self.Stop(setToComplete, processCallback);
        });
}

} // namespace

void BindUIControls(lua::Environment& environment) {
    lua_State* L = environment.State();
    BindTransitions(L);

    lua::Class<GButton, GComponent>(L, std::string(texts::LuaButton))
        .Property("title", &GButton::GetTitle, &GButton::SetTitle)
        .Method("AddClickListener",
                [](GButton& self, const lua::Function& function) {
                    // A click listener is an ordinary listener under the click event's name, and
                    // the result of adding it goes back to the script.
                    return AddScriptListener(self, std::string(texts::EventClick), function);
                })
        .Method("RemoveClickListener", &GButton::RemoveClickListener)
        .Method("FireClick", &GButton::FireClick);
    lua::Class<GRichTextField, GObject>(L, std::string(texts::LuaRichTextField))
        .Property("text", &GRichTextField::GetText, &GRichTextField::SetText);

    // GetContainer yields a reference, so a lambda hands out its address for the container
    // property. Provider and renderer go through the helpers above, which accept a missing
    // function.
    lua::Class<GList, GComponent>(L, std::string(texts::LuaList))
        .Property("container", [](const GList& self) { return &self.GetContainer(); })
        .Property("numItems", &GList::GetNumItems, &GList::SetNumItems)
        .Property("defaultItem", &GList::GetDefaultItem, &GList::SetDefaultItem)
        .Property("lineGap", &GList::GetLineGap, &GList::SetLineGap)
        .Method("SetItemProvider", &SetProvider)
        .Method("SetItemRenderer", &SetRenderer)
        .Method("GetItemAt", &GList::GetItemAt);

    // Reading contentPane calls the window directly, while writing goes through SetPane to obtain
    // the shared pointer.
    lua::Class<Window, GComponent>(L, std::string(texts::LuaWindow))
        .Property("contentPane", &Window::GetContentPane, &SetPane)
        .Property("isShowing", &Window::IsShowing)
        .Method("Init", &Window::Init)
        .Method("Show", &Window::Show)
        .Method("Hide", &Window::Hide)
        .Method("HideImmediately", &Window::HideImmediately)
        .Method("Dispose", &Window::Dispose);
    // Window is the one class bound here that is given a factory.
    Factory<Window>(L, [] { return Window::Create(); });

    lua::Class<GImage, GObject>(L, std::string(texts::LuaImage))
        .Property("color", &GImage::GetColor, &GImage::SetColor);

    lua::Class<UIPanel, engine::Component>(L, std::string(texts::LuaPanel))
        .Property("packageName", &UIPanel::GetPackageName, &UIPanel::SetPackageName)
        .Property("componentName", &UIPanel::GetComponentName, &UIPanel::SetComponentName)
        .Property("ui", &UIPanel::GetUI)
        .Property("container", [](const UIPanel& self) { return &self.GetContainer(); })
        .Method("CreateUI", &UIPanel::CreateUI);
    // UIPanel is bound as an engine component, and is also entered with ComponentTypes, a step the
    // other classes here do not take.
    lua::ComponentTypes::Allow<UIPanel>();
}

} // namespace ui
