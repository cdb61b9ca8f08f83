#include "Platform/UI/GObject.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/UI/GComponent.h"
#include "Platform/UI/UITexts.h"

#include <fmt/format.h>

#include <exception>
#include <vector>

namespace ui {
namespace {

// The inverse of a zero scale collapses the axis onto the pivot.
float Unscale(float offset, float factor) {
    return factor == 0.0f ? 0.0f : offset / factor;
}

void LogListenerFailure(const std::string& type, const GObject& object, std::string_view reason) {
    engine::LogSink::Write(engine::LogType::Error, fmt::format(fmt::runtime(texts::ErrListenerFailed), type,
                                                               object.GetName(), reason));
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
    const auto keepAlive = weak_from_this().lock();
    RemoveFromParent();
    MarkDisposed();
}

void GObject::MarkDisposed() {
    listeners.Clear();
    MarkDestroying();
    MarkDestroyed();
}

GObject::ListenerId GObject::AddEventListener(const std::string& type, Listener listener) {
    return listeners.Add(type, std::move(listener));
}

bool GObject::RemoveEventListener(const std::string& type, ListenerId id) {
    return listeners.Remove(type, id);
}

void GObject::RemoveEventListeners(const std::string& type) {
    listeners.RemoveAll(type);
}

void GObject::RemoveEventListeners() {
    listeners.Clear();
}

bool GObject::HasEventListeners(const std::string& type) const {
    return listeners.Has(type);
}

bool GObject::DispatchEvent(const std::string& type, std::any data) {
    if (IsDisposed())
        return false;
    const auto keepAlive = weak_from_this().lock();
    EventContext context{this, type, std::move(data)};
    bool ran = false;
    for (const auto& entry : listeners.Snapshot(type)) {
        if (IsDisposed())
            break;
        if (!listeners.Contains(type, entry.id))
            continue;
        ran = true;
        try {
            (*entry.callback)(context);
        } catch (const std::exception& e) {
            LogListenerFailure(type, *this, e.what());
        } catch (...) {
            LogListenerFailure(type, *this, texts::UnknownFailure);
        }
    }
    return ran;
}

} // namespace ui
