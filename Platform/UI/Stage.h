#pragma once

#include "Platform/UI/EventDispatcher.h"
#include "Platform/UI/GRoot.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace ui {

// The surface the UI is shown on: its size in pixels (y grows downwards), the root on it, and touch
// dispatch. In the frame's input phase the stage takes the engine's touches by finger id (the mouse,
// with its left button, is touch 0 while there are none), hit-tests them and sends touch begin, move,
// end and click, and the mouse wheel, to the object hit (bubbling up to the root) and then to the
// stage itself. A touch that began on an object goes on sending its end and click there; its moves
// go only to the objects that captured it at its begin, and to the stage.
class Stage : public EventDispatcher {
public:
    // Created on first use, sized like the engine's screen.
    static Stage& Instance();
    // For tests: disposes the root and starts over with a new stage sized like the screen.
    static void Reset();

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    // Also resizes the root.
    void SetSize(int width, int height);

    GRoot& GetRoot() const { return *root; }

    // Containers shown on the stage beside the root, above it, the last added on top (scene panels
    // own them). Their scale is the root's content scale when they are added.
    void AddContainer(std::shared_ptr<GComponent> container);
    void RemoveContainer(GComponent* container);

    // Settings. A touch screen uses the drag sensitivity as the distance a drag must cover before it
    // counts; with a mouse that distance is 5 pixels. A touch that moves farther than the click-cancel
    // distance from where it began is no click. The device pixel ratio scales wheel deltas for their
    // users.
    bool IsTouchScreen() const { return touchScreen; }
    void SetTouchScreen(bool value) { touchScreen = value; }
    float GetDragSensitivity() const { return dragSensitivity; }
    void SetDragSensitivity(float value) { dragSensitivity = value; }
    float GetClickCancelDistance() const { return clickCancelDistance; }
    void SetClickCancelDistance(float value) { clickCancelDistance = value; }
    float GetDevicePixelRatio() const { return devicePixelRatio; }
    void SetDevicePixelRatio(float value) { devicePixelRatio = value; }
    float GetDragThreshold() const;

    static constexpr float kDefaultDragSensitivity = 10.0f;
    static constexpr float kMouseDragSensitivity = 5.0f;
    static constexpr float kDefaultClickCancelDistance = 50.0f;

    // Fingers on the stage now (a touch counts until its end has been sent).
    int GetTouchCount() const { return static_cast<int>(touches.size()); }
    // The object under the latest touch position (of the touch being dispatched, else of the last one
    // seen), hit-tested at its begin, moves and end; null before any touch.
    GObject* GetTouchTarget() const { return touchTarget.lock().get(); }
    // Something other than the root is under the latest touch position.
    bool IsTouchOnUI() const;
    // The same, hit-tested again now (the UI may have changed since the touch was dispatched).
    bool IsClickOnUINow() const;
    // Something other than the root is under the engine's pointer (the mouse) now: a press there is on UI.
    bool IsPointerOnUI() const;
    // The latest stage position of the touch, or of the last touch seen when the id is not down.
    glm::vec2 GetTouchPosition(int touchId) const;
    glm::vec2 GetTouchPosition() const { return lastPosition; }

    // The topmost visible, touchable object under a stage point (containers first); the root when
    // nothing else is.
    GObject* HitTest(glm::vec2 stagePoint) const;
    // A screen point (pixels, origin bottom left) on the stage.
    glm::vec2 ScreenToStage(glm::vec2 screenPoint) const;

    // One input step: what the engine's input says now. The frame's input phase runs it.
    void Update();

protected:
    std::string DispatcherName() const override;

private:
    struct TouchState {
        int id = 0;
        glm::vec2 beginPosition{0.0f};
        glm::vec2 position{0.0f};
        std::weak_ptr<GObject> target;
        std::vector<std::weak_ptr<GObject>> captures;
        bool moved = false;
        bool clickCancelled = false;
    };

    Stage();

    void UpdateTouches();
    void UpdateMouse();
    void UpdateWheel();

    void Begin(int id, glm::vec2 position);
    void Move(int id, glm::vec2 position);
    void End(int id, glm::vec2 position);
    TouchState* Find(int id);
    void Track(TouchState& touch, glm::vec2 position);

    // Sends the event to the object and its ancestors, then to the stage; with a touch, objects
    // whose listeners capture are added to it.
    void Bubble(const std::string& type, GObject* initiator, const InputEvent& input, int touchId);
    void DispatchChain(EventContext& context, const std::vector<std::shared_ptr<GObject>>& chain,
                       int touchId);
    void SendToStage(EventContext& context);

    int width = 0;
    int height = 0;
    std::shared_ptr<GRoot> root;
    std::vector<std::shared_ptr<GComponent>> containers;

    bool touchScreen = false;
    float dragSensitivity = kDefaultDragSensitivity;
    float clickCancelDistance = kDefaultClickCancelDistance;
    float devicePixelRatio = 1.0f;

    std::vector<TouchState> touches;
    bool mouseDriven = false;
    std::weak_ptr<GObject> touchTarget;
    glm::vec2 lastPosition{0.0f};
    int lastTouchId = 0;
};

} // namespace ui
