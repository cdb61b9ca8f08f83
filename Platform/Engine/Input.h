#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

enum class KeyCode {
    None,
    Escape, // also the phone's back button
    Return,
    Space,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    LeftControl,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// Input state as the frame sees it. Tests inject it between frames; what happened "this frame"
// (presses, releases, wheel) is cleared when the frame ends, held keys and touches stay.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetAnyKeyDown();

    static size_t GetTouchCount();
    static Touch GetTouch(size_t index);
    static const std::vector<Touch>& GetTouches();

    static glm::vec2 GetMousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 GetMouseScrollDelta();

    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void SetTouches(std::vector<Touch> touches);
    static void SetMousePosition(const glm::vec2& position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void SetMouseScrollDelta(const glm::vec2& delta);

    static constexpr int kMouseButtons = 3;

private:
    friend class World;
    friend struct WorldState;
    static void EndFrame();
    static void Reset();
};

} // namespace engine
