/*
 * Holds the geometry, hit test, stage flag and disposal that UI objects share. Conversions to and
 * from global space apply one parent step per object along the chain. Disposal leaves the parent
 * first, and MarkDisposed then drops listeners and attachments before setting the destroyed state.
 */
#include "Platform/UI/GObject.h"

#include "Platform/UI/GComponent.h"
#include "Platform/UI/UITexts.h"

#include <vector>

namespace ui {
namespace {

// The inverse of a zero scale collapses the axis onto the pivot.
float Unscale(float offset, float factor) {
    return factor == 0.0f ? 0.0f : offset / factor;
}

} // namespace

GObject::GObject() : engine::Object(std::string()) {}

GObject::~GObject() = default;

void GObject::SetPosition(float x, float y) {
    position = {x, y};
}

void GObject::SetSize(float width, float height) {
    size = {width, height};
}

void GObject::RemoveFromParent() {
    if (parent)
        parent->RemoveChild(this);
}

glm::vec2 GObject::LocalToParent(glm::vec2 point) const {
    // Scaling leaves the pivot point in place: with position 10, size 100, pivot 0.5 and scale 2
    // on one axis, local 50 maps to 60 and local 0 to -40. ParentToLocal undoes this.
    const glm::vec2 pivotPoint = pivot * size;
    return position + pivotPoint + (point - pivotPoint) * scale;
}

glm::vec2 GObject::ParentToLocal(glm::vec2 point) const {
    const glm::vec2 pivotPoint = pivot * size;
    const glm::vec2 offset = point - position - pivotPoint;
    return pivotPoint + glm::vec2(Unscale(offset.x, scale.x), Unscale(offset.y, scale.y));
}

glm::vec2 GObject::LocalToGlobal(glm::vec2 point) const {
    for (const GObject* object = this; object; object = object->parent)
        point = object->LocalToParent(point);
    return point;
}

glm::vec2 GObject::GlobalToLocal(glm::vec2 point) const {
    // The steps down must start at the topmost ancestor, while parent pointers lead only upwards,
    // so the chain is collected and then walked in reverse.
    std::vector<const GObject*> chain;
    for (const GObject* object = this; object; object = object->parent)
        chain.push_back(object);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        point = (*it)->ParentToLocal(point);
    return point;
}

void GObject::Dispose() {
    if (IsDisposed())
        return;
    // The parent may hold the last reference, which RemoveFromParent gives up.
    const auto keepAlive = weak_from_this().lock();
    // Comes before the listeners are dropped, so they still receive the removed-from-stage event.
    RemoveFromParent();
    MarkDisposed();
}

void GObject::Attach(std::shared_ptr<engine::Object> attachment) {
    if (attachment && !IsDisposed())
        attachments.push_back(std::move(attachment));
}

void GObject::Detach(const engine::Object* attachment) {
    std::erase_if(attachments, [attachment](const auto& each) { return each.get() == attachment; });
}

void GObject::MarkDisposed() {
    RemoveEventListeners();
    // Moved out so that a Detach made during the destruction cannot alter the vector being looped
    // over.
    auto attached = std::move(attachments);
    attachments.clear();
    for (const auto& each : attached)
        engine::Object::DestroyImmediate(each.get());
    MarkDestroying();
    MarkDestroyed();
}

GObject* GObject::HitTest(glm::vec2 localPoint) {
    return visible && touchable && ContainsLocal(localPoint) ? this : nullptr;
}

bool GObject::ContainsLocal(glm::vec2 localPoint) const {
    // The right and bottom edges are outside: a width of 100 takes x from 0 to just under 100, so
    // adjoining objects don't both claim the shared edge.
    return localPoint.x >= 0.0f && localPoint.y >= 0.0f && localPoint.x < size.x && localPoint.y < size.y;
}

bool GObject::IsSelfOrDescendantOf(const GObject* ancestor) const {
    for (const GObject* object = this; object; object = object->parent) {
        if (object == ancestor)
            return true;
    }
    return false;
}

void GObject::SetOnStage(bool value) {
    if (onStage == value)
        return;
    // Set before the event, so listeners read the new state.
    onStage = value;
    DispatchEvent(std::string(value ? texts::EventAddedToStage : texts::EventRemovedFromStage));
}

} // namespace ui
