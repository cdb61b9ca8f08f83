/*
 * Exposes gestures to Lua. The shared members are bound once on Gesture, which the swipe and pinch
 * classes name as their base, and each of those two gets a factory that creates it on a host
 * object.
 */
#include "Platform/Lua/Environment.h"
#include "Platform/UI/PinchGesture.h"
#include "Platform/UI/SwipeGesture.h"
#include "Platform/UI/UILuaSupport.h"
#include "Platform/UI/UITexts.h"

#include <stdexcept>

namespace ui {
namespace {

// A null host raises an exception here, while a disposed host makes Create return null, so the
// caller can end up without a gesture and without an error.
template <class G> G* CreateOn(GObject* host) {
    if (!host)
        throw std::invalid_argument(std::string(texts::ErrNoHost));
    return Gesture::Create<G>(*host);
}

} // namespace

void BindUIGestures(lua::Environment& environment) {
    lua_State* L = environment.State();
    lua::Class<Gesture, engine::Object> gesture(L, std::string(texts::LuaGesture));
    WithListeners(gesture)
        .Property("host", &Gesture::GetHost)
        .Property("enabled", &Gesture::IsEnabled, &Gesture::SetEnabled)
        .Method("Dispose", &Gesture::Dispose);

    // What the gesture measures has a getter alone; snapping also takes a setter, so scripts can
    // change it.
    lua::Class<SwipeGesture, Gesture>(L, std::string(texts::SwipeGestureName))
        .Property("startPoint", &SwipeGesture::GetStartPoint)
        .Property("lastPoint", &SwipeGesture::GetLastPoint)
        .Property("delta", &SwipeGesture::GetDelta)
        .Property("velocity", &SwipeGesture::GetVelocity)
        .Property("position", &SwipeGesture::GetPosition)
        .Property("lastMoveTime", &SwipeGesture::GetLastMoveTime)
        .Property("started", &SwipeGesture::IsStarted)
        .Property("touchBegan", &SwipeGesture::IsTouchBegan)
        .Property("snapping", &SwipeGesture::GetSnapping, &SwipeGesture::SetSnapping);
    Factory<SwipeGesture>(L, &CreateOn<SwipeGesture>);

    lua::Class<PinchGesture, Gesture>(L, std::string(texts::PinchGestureName))
        .Property("scale", &PinchGesture::GetScale)
        .Property("delta", &PinchGesture::GetDelta)
        .Property("started", &PinchGesture::IsStarted);
    Factory<PinchGesture>(L, &CreateOn<PinchGesture>);
}

} // namespace ui
