/*
 * Keeps the child list, each child's parent pointer and its on-stage flag in step. Additions end
 * in AddChildAt and removals in RemoveChildAt, which change the links first and raise stage events
 * afterwards. Since listeners run inside these calls, the code holds shared pointers or works on
 * copies while events are sent. Controllers and transitions are owned here too, one per name.
 */
#include "Platform/UI/GComponent.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/UI/UITexts.h"

#include <fmt/format.h>

#include <algorithm>

namespace ui {

// Children can outlive the component through other shared pointers, so their raw parent pointers
// must not be left dangling.
GComponent::~GComponent() {
    for (const auto& child : children)
        child->parent = nullptr;
}

GObject* GComponent::AddChild(std::shared_ptr<GObject> child) {
    return AddChildAt(std::move(child), NumChildren());
}

GObject* GComponent::AddChildAt(std::shared_ptr<GObject> child, int index) {
    if (!child)
        return nullptr;
    if (child->IsDisposed()) {
        engine::LogSink::Write(engine::LogType::Error,
                               fmt::format(fmt::runtime(texts::ErrAddChildDisposed), child->GetName()));
        return nullptr;
    }
    // A cycle would make the walks up the parent chain endless and leave the shared pointers
    // holding each other.
    if (IsSelfOrAncestor(child.get())) {
        engine::LogSink::Write(engine::LogType::Error,
                               fmt::format(fmt::runtime(texts::ErrAddChildSelf), child->GetName()));
        return nullptr;
    }
    // Tested before the range check, so the index is clamped, not rejected: with 3 children,
    // AddChild on one of them passes 3 and moves it to index 2, the front.
    if (child->parent == this) {
        SetChildIndex(child.get(), index);
        return child.get();
    }
    if (index < 0 || index > NumChildren()) {
        engine::LogSink::Write(engine::LogType::Error,
                               fmt::format(fmt::runtime(texts::ErrChildIndex), index, NumChildren()));
        return nullptr;
    }
    // The old parent drops its pointer here; the parameter keeps the child alive until the insert.
    child->RemoveFromParent();
    child->parent = this;
    GObject* added = child.get();
    children.insert(children.begin() + index, std::move(child));
    // Done last, so added-to-stage listeners find the child already linked at its index.
    if (IsOnStage())
        added->SetOnStage(true);
    return added;
}

std::shared_ptr<GObject> GComponent::RemoveChild(GObject* child, bool dispose) {
    const int index = GetChildIndex(child);
    return index < 0 ? nullptr : RemoveChildAt(index, dispose);
}

std::shared_ptr<GObject> GComponent::RemoveChildAt(int index, bool dispose) {
    if (index < 0 || index >= NumChildren()) {
        engine::LogSink::Write(engine::LogType::Error,
                               fmt::format(fmt::runtime(texts::ErrChildIndex), index, NumChildren() - 1));
        return nullptr;
    }
    // Holding the child and unlinking it first lets its listeners see it detached, and makes the
    // RemoveFromParent inside Dispose do nothing, as the parent is already null.
    std::shared_ptr<GObject> child = std::move(children[index]);
    children.erase(children.begin() + index);
    child->parent = nullptr;
    child->SetOnStage(false);
    if (dispose)
        child->Dispose();
    return child;
}

void GComponent::RemoveChildren(bool dispose) {
    // The size is read anew each round because listeners of a removed child may change the list.
    while (!children.empty())
        RemoveChildAt(NumChildren() - 1, dispose);
}

GObject* GComponent::GetChild(std::string_view name) const {
    auto found = std::find_if(children.begin(), children.end(),
                              [name](const auto& child) { return child->GetName() == name; });
    return found == children.end() ? nullptr : found->get();
}

GObject* GComponent::GetChildAt(int index) const {
    return index < 0 || index >= NumChildren() ? nullptr : children[index].get();
}

int GComponent::GetChildIndex(const GObject* child) const {
    auto found = std::find_if(children.begin(), children.end(),
                              [child](const auto& each) { return each.get() == child; });
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

void GComponent::SetChildIndex(GObject* child, int index) {
    const int from = GetChildIndex(child);
    if (from < 0)
        return;
    const int to = std::clamp(index, 0, NumChildren() - 1);
    // Only the span between the two positions shifts: in A B C D, moving A from 0 to 2 gives B C A
    // D, and moving D from 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(children.begin() + from, children.begin() + from + 1, children.begin() + to + 1);
    else if (from > to)
        std::rotate(children.begin() + to, children.begin() + from, children.begin() + from + 1);
}

namespace {
template <class T> T* Named(const std::vector<std::unique_ptr<T>>& list, std::string_view name) {
    auto found =
        std::find_if(list.begin(), list.end(), [name](const auto& each) { return each->GetName() == name; });
    return found == list.end() ? nullptr : found->get();
}

// A replaced entry keeps its place in the list, but the old object is destroyed, so pointers
// handed out for it earlier become invalid.
template <class T> T* Replace(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> added) {
    T* result = added.get();
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const auto& each) { return each->GetName() == added->GetName(); });
    if (found == list.end())
        list.push_back(std::move(added));
    else
        *found = std::move(added);
    return result;
}
} // namespace

Controller* GComponent::AddController(std::string name, std::vector<std::string> pages) {
    return Replace(controllers, std::make_unique<Controller>(std::move(name), std::move(pages)));
}

Controller* GComponent::GetController(std::string_view name) const {
    return Named(controllers, name);
}

Transition* GComponent::AddTransition(std::string name, std::vector<TransitionItem> items) {
    return Replace(transitions, std::make_unique<Transition>(*this, std::move(name), std::move(items)));
}

Transition* GComponent::GetTransition(std::string_view name) const {
    return Named(transitions, name);
}

void GComponent::Dispose() {
    if (IsDisposed())
        return;
    // Listeners, or the parent letting go in GObject::Dispose, may drop the last other reference
    // while this still runs.
    const auto keepAlive = weak_from_this().lock();
    transitions.clear();
    RemoveChildren(true);
    GObject::Dispose();
}

GObject* GComponent::HitTest(glm::vec2 localPoint) {
    if (!IsVisible() || !IsTouchable())
        return nullptr;
    // From the last child, which is in front, to the first. Children are asked even when the point
    // is outside this component's rectangle, so an overhanging child can still be hit.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (GObject* hit = (*it)->HitTest((*it)->ParentToLocal(localPoint)))
            return hit;
    }
    return opaque && ContainsLocal(localPoint) ? this : nullptr;
}

void GComponent::SetOnStage(bool value) {
    if (IsOnStage() == value)
        return;
    GObject::SetOnStage(value);
    // A listener may have moved this component again, or changed the children.
    if (IsOnStage() != value)
        return;
    // The copy keeps the children alive and the loop valid while listeners edit the list. A child
    // removed meanwhile fails the parent test; one added meanwhile got the flag in AddChildAt.
    const auto snapshot = children;
    for (const auto& child : snapshot) {
        if (child->parent == this)
            child->SetOnStage(value);
    }
}

bool GComponent::IsSelfOrAncestor(const GObject* object) const {
    for (const GObject* each = this; each; each = each->GetParent()) {
        if (each == object)
            return true;
    }
    return false;
}

} // namespace ui
