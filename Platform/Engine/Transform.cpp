/*
 * Stores placement relative to the parent and works out world values on demand by walking up the
 * parent links. Nothing is cached, so a local setter has nothing to invalidate, but each world
 * read costs more the deeper the object sits. World setters convert the value into the parent's
 * space and store it as local. An object with a parent is listed in that parent's children, one
 * without in the world's roots, and the position in that list is its sibling index.
 */
#include "Platform/Engine/Transform.h"

#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/WorldState.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kZeroLength = 1e-12f;
constexpr float kGimbalLimit = 0.99999f;

// Brings an angle into [0, 360): -90 becomes 270, and 725 becomes 5.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which lies outside the range, so it
    // becomes 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
} // namespace

SceneObject* Transform::GetParentObject() const {
    return parent ? parent->owner : nullptr;
}

// Counts a transform as its own child. SetParent relies on this to refuse making an object its own
// parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent) {
        if (t == &ancestor)
            return true;
    }
    return false;
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent)
        return true;
    if (newParent && newParent->IsChildOf(*this)) {
        LogSink::Write(LogType::Error,
                       fmt::format(fmt::runtime(texts::kParentCycle), GetSceneObject().GetName(),
                                   newParent->GetSceneObject().GetName()));
        return false;
    }
    // World values must be read before the link changes, because the getters go through the
    // current parent.
    const glm::vec3 worldPosition = GetPosition();
    const glm::quat worldRotation = GetRotation();
    const glm::vec3 worldScale = GetLossyScale();

    auto& world = WorldState::Get();
    if (parent)
        std::erase(parent->children, this);
    else
        world.RemoveRoot(owner);
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    else
        world.AddRoot(owner);

    if (worldPositionStays) {
        // The new parent is already linked here, so the setters turn the saved world values into
        // local ones under it.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Scale is divided axis by axis: world scale 2 under a parent scale of 4 becomes local
        // 0.5. An axis where the parent scale is 0 can't be divided, so the world value is stored
        // as it is.
        const glm::vec3 parentScale = parent ? parent->GetLossyScale() : glm::vec3(1.0f);
        for (int axis = 0; axis < 3; ++axis)
            localScale[axis] =
                parentScale[axis] != 0.0f ? worldScale[axis] / parentScale[axis] : worldScale[axis];
    }
    world.RefreshTree(*owner);
    return true;
}

Transform& Transform::GetRoot() {
    Transform* t = this;
    while (t->parent)
        t = t->parent;
    return *t;
}

// Takes one name per round and looks only among direct children: "a/b" finds child "a", then "b"
// below it. The first match wins, with no return to a later sibling of the same name if the rest
// of the path fails. An empty path gives this transform itself; null means that a name was not
// found.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : at->children) {
            if (!child->owner->IsDestroying() && child->owner->GetName() == name) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

size_t Transform::GetSiblingIndex() const {
    if (parent)
        return static_cast<size_t>(std::find(parent->children.begin(), parent->children.end(), this) -
                                   parent->children.begin());
    const auto& roots = WorldState::Get().roots;
    return static_cast<size_t>(std::find(roots.begin(), roots.end(), owner) - roots.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end())
            return;
        list.erase(it);
        // The index counts places after the item was taken out: moving A to 1 in A, B, C gives B,
        // A, C. A larger index is cut to the end of the list.
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), item);
    };
    if (parent)
        move(parent->children, this);
    else
        move(WorldState::Get().roots, owner);
}

void Transform::SetAsLastSibling() {
    // The largest size_t value, which SetSiblingIndex cuts down to the end of the list.
    SetSiblingIndex(static_cast<size_t>(-1));
}

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, so this turns about z, then x, then y. QuatToEuler takes
    // apart the same order, and the two must change together.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::QuatToEuler(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the value slightly past 1 or -1, where asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < kGimbalLimit) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Within about a quarter degree of x = 90 or -90, y and z turn about the same axis and
        // can't be told apart. The whole turn is given to y and z is set to 0, so the angles may
        // differ from those put in while the rotation stays practically the same.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

// Builds a rotation from three perpendicular axes. The up vector is only a hint: the real up is
// computed again from forward and right, so the two inputs need not be perpendicular. A forward of
// nearly zero length gives the identity rotation.
glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::dot(forward, forward) < kZeroLength)
        return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 right = glm::cross(up, f);
    // The cross product vanishes when up and forward are parallel. With up and forward both (0, 1,
    // 0), the fallback axis (0, 0, -1) gives right = (1, 0, 0).
    if (glm::dot(right, right) < kZeroLength) {
        // Looking straight along up: any right axis will do, pick a stable one.
        right = glm::cross(std::abs(f.y) < kGimbalLimit ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, -f.y), f);
    }
    right = glm::normalize(right);
    const glm::vec3 u = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, u, f)));
}

glm::vec3 Transform::GetLocalEulerAngles() const {
    return QuatToEuler(localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = EulerToQuat(degrees);
}

glm::mat4 Transform::GetLocalToWorldMatrix() const {
    // Read from the right: a point is scaled, then rotated, then moved, and after that goes
    // through the parent's matrix.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1.0f), localScale);
    return parent ? parent->GetLocalToWorldMatrix() * local : local;
}

glm::mat4 Transform::GetWorldToLocalMatrix() const {
    return glm::inverse(GetLocalToWorldMatrix());
}

glm::vec3 Transform::GetPosition() const {
    // Only the parent's matrix is needed, as an object's own rotation and scale don't move its
    // origin.
    return parent ? glm::vec3(parent->GetLocalToWorldMatrix() * glm::vec4(localPosition, 1.0f))
                  : localPosition;
}

void Transform::SetPosition(const glm::vec3& value) {
    localPosition = parent ? glm::vec3(parent->GetWorldToLocalMatrix() * glm::vec4(value, 1.0f)) : value;
}

glm::quat Transform::GetRotation() const {
    return parent ? glm::normalize(parent->GetRotation() * localRotation) : localRotation;
}

void Transform::SetRotation(const glm::quat& value) {
    // Undoes the parent's world rotation, so that GetRotation, which multiplies it back in,
    // returns the given value.
    localRotation = glm::normalize(parent ? glm::inverse(parent->GetRotation()) * value : value);
}

glm::vec3 Transform::GetEulerAngles() const {
    return QuatToEuler(GetRotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::GetLossyScale() const {
    return parent ? parent->GetLossyScale() * localScale : localScale;
}

glm::vec3 Transform::GetForward() const {
    return GetRotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::GetRight() const {
    return GetRotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::GetUp() const {
    return GetRotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(GetWorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

// Rotation only: unlike TransformPoint, it leaves out position and scale, so the length of the
// direction is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return GetRotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(GetRotation()) * direction;
}

void Transform::Translate(const glm::vec3& offset, bool worldSpace) {
    // The offset is added in world space in both cases, so scaled parents don't stretch the
    // distance moved.
    SetPosition(GetPosition() + (worldSpace ? offset : TransformDirection(offset)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat delta = EulerToQuat(eulerDegrees);
    // A delta on the left turns about the world axes, one on the right about the object's own
    // axes.
    if (worldSpace)
        SetRotation(delta * GetRotation());
    else
        localRotation = glm::normalize(localRotation * delta);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - GetPosition();
    if (glm::dot(direction, direction) < kZeroLength)
        return;
    SetRotation(LookRotation(direction, worldUp));
}

} // namespace engine
