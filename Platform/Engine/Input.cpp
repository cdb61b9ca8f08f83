#include "Platform/Engine/Input.h"

#include <array>

namespace engine {
namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct State {
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> up{};
    std::vector<Touch> touches;
    glm::vec2 mousePosition{0.0f};
    std::array<bool, Input::kMouseButtons> mouseHeld{};
    std::array<bool, Input::kMouseButtons> mouseDown{};
    std::array<bool, Input::kMouseButtons> mouseUp{};
    glm::vec2 scroll{0.0f};
};

State& Get() {
    static State state;
    return state;
}

size_t Index(KeyCode key) {
    return static_cast<size_t>(key) < kKeys ? static_cast<size_t>(key) : 0;
}

bool ValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtons;
}
} // namespace

bool Input::GetKey(KeyCode key) {
    return Get().held[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return Get().down[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return Get().up[Index(key)];
}

bool Input::GetAnyKeyDown() {
    for (bool pressed : Get().down) {
        if (pressed)
            return true;
    }
    return false;
}

size_t Input::GetTouchCount() {
    return Get().touches.size();
}

Touch Input::GetTouch(size_t index) {
    return index < Get().touches.size() ? Get().touches[index] : Touch{};
}

const std::vector<Touch>& Input::GetTouches() {
    return Get().touches;
}

glm::vec2 Input::GetMousePosition() {
    return Get().mousePosition;
}
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && Get().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && Get().mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && Get().mouseUp[button];
}
glm::vec2 Input::GetMouseScrollDelta() {
    return Get().scroll;
}

void Input::PressKey(KeyCode key) {
    size_t i = Index(key);
    if (i == 0)
        return;
    if (!Get().held[i])
        Get().down[i] = true;
    Get().held[i] = true;
}

// A release without a press is a whole tap within the frame.
void Input::ReleaseKey(KeyCode key) {
    size_t i = Index(key);
    if (i == 0)
        return;
    Get().held[i] = false;
    Get().up[i] = true;
}

void Input::SetTouches(std::vector<Touch> touches) {
    Get().touches = std::move(touches);
}

void Input::SetMousePosition(const glm::vec2& position) {
    Get().mousePosition = position;
}

void Input::PressMouseButton(int button) {
    if (!ValidButton(button))
        return;
    if (!Get().mouseHeld[button])
        Get().mouseDown[button] = true;
    Get().mouseHeld[button] = true;
}

void Input::ReleaseMouseButton(int button) {
    if (!ValidButton(button))
        return;
    Get().mouseHeld[button] = false;
    Get().mouseUp[button] = true;
}

void Input::SetMouseScrollDelta(const glm::vec2& delta) {
    Get().scroll = delta;
}

void Input::EndFrame() {
    auto& state = Get();
    state.down.fill(false);
    state.up.fill(false);
    state.mouseDown.fill(false);
    state.mouseUp.fill(false);
    state.scroll = glm::vec2(0.0f);
}

void Input::Reset() {
    Get() = State{};
}

} // namespace engine
