#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/UI/EventDispatcher.h"

#include <glm/vec2.hpp>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class GComponent;

// A UI object. Its local space has the origin at its top-left corner with y growing downwards;
// (x, y) is that corner in the parent's space. Scale applies around the pivot, which is given as a
// fraction of the size. The id is the engine instance id. Objects are held by shared pointers: a
// component holds its children. Names are empty until given. An object is on the stage while the
// stage's root is among its ancestors; it is told so by the added-to-stage and removed-from-stage
// events.
class GObject : public engine::Object, public EventDispatcher, public std::enable_shared_from_this<GObject> {
public:
    GObject();
    ~GObject() override;

    uint32_t GetId() const { return GetInstanceID(); }

    float GetX() const { return position.x; }
    float GetY() const { return position.y; }
    glm::vec2 GetPosition() const { return position; }
    void SetPosition(float x, float y);
    void SetX(float x) { SetPosition(x, position.y); }
    void SetY(float y) { SetPosition(position.x, y); }

    float GetWidth() const { return size.x; }
    float GetHeight() const { return size.y; }
    glm::vec2 GetSize() const { return size; }
    void SetSize(float width, float height);

    glm::vec2 GetPivot() const { return pivot; }
    void SetPivot(float x, float y) { pivot = {x, y}; }

    glm::vec2 GetScale() const { return scale; }
    void SetScale(float x, float y) { scale = {x, y}; }

    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool IsVisible() const { return visible; }
    void SetVisible(bool value) { visible = value; }
    bool IsTouchable() const { return touchable; }
    void SetTouchable(bool value) { touchable = value; }
    // Exempts the position from horizontal mirroring of right-to-left layouts.
    bool GetIgnoreFlipPosition() const { return ignoreFlipPosition; }
    void SetIgnoreFlipPosition(bool value) { ignoreFlipPosition = value; }

    // A text the scripts attach (a marker that the scene camera reads, for instance).
    const std::string& GetData() const { return data; }
    void SetData(std::string value) { data = std::move(value); }

    bool IsOnStage() const { return onStage; }

    // The object a touch at this local point lands on: this object when the point is inside its
    // rectangle, or null; nothing while invisible or untouchable.
    virtual GObject* HitTest(glm::vec2 localPoint);
    bool ContainsLocal(glm::vec2 localPoint) const;
    // True for this object and its descendants.
    bool IsSelfOrDescendantOf(const GObject* ancestor) const;

    GComponent* GetParent() const { return parent; }
    void RemoveFromParent();

    // Between this object's space and its parent's.
    glm::vec2 LocalToParent(glm::vec2 point) const;
    glm::vec2 ParentToLocal(glm::vec2 point) const;
    // Between this object's space and the space of its topmost ancestor's parent: the stage (pixels,
    // y down) when that ancestor is the root, whose scale is the content scale.
    glm::vec2 LocalToGlobal(glm::vec2 point) const;
    glm::vec2 GlobalToLocal(glm::vec2 point) const;

    // Things that live as long as this object (its gestures): destroyed when it is disposed.
    void Attach(std::shared_ptr<engine::Object> attachment);
    void Detach(const engine::Object* attachment);

    // Takes the object out of its parent, drops its listeners and marks it destroyed. Idempotent.
    virtual void Dispose();
    bool IsDisposed() const { return IsDestroyed(); }

protected:
    bool CanDispatch() const override { return !IsDisposed(); }
    std::string DispatcherName() const override { return GetName(); }
    std::shared_ptr<const void> KeepAlive() override { return weak_from_this().lock(); }
    // Sets the flag on this object and its descendants, telling each one that changes.
    virtual void SetOnStage(bool value);

    void RequestDestroy() override { Dispose(); }
    void DestroyNow() override { Dispose(); }
    void MarkDisposed();

private:
    friend class GComponent;
    friend class Stage;

    GComponent* parent = nullptr;
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{0.0f, 0.0f};
    glm::vec2 pivot{0.0f, 0.0f};
    glm::vec2 scale{1.0f, 1.0f};
    float alpha = 1.0f;
    bool visible = true;
    bool touchable = true;
    bool ignoreFlipPosition = false;
    bool onStage = false;
    std::string data;
    std::vector<std::shared_ptr<engine::Object>> attachments;
};

} // namespace ui
