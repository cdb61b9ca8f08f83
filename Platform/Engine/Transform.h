#pragma once

#include "Platform/Engine/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace engine {

// Placement of a scene object: y up, left-handed, forward +z. Euler angles are degrees applied
// z, then x, then y, and read back in [0, 360).
class Transform : public Component {
public:
    Transform* GetParent() const { return parent; }
    SceneObject* GetParentObject() const;
    // Keeps the world placement when worldPositionStays, else the local one. Refuses (and
    // logs) a parent inside this transform's own subtree.
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& GetRoot();

    size_t GetChildCount() const { return children.size(); }
    Transform* GetChild(size_t index) const { return children[index]; }
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();

    glm::vec3 GetLocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& value) { localPosition = value; }
    glm::quat GetLocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& value) { localRotation = glm::normalize(value); }
    glm::vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 GetLocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& value) { localScale = value; }

    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& value);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& value);
    glm::vec3 GetEulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // The world scale as far as a scale can say it (exact without rotated, skewing parents).
    glm::vec3 GetLossyScale() const;

    glm::vec3 GetForward() const;
    glm::vec3 GetRight() const;
    glm::vec3 GetUp() const;

    glm::mat4 GetLocalToWorldMatrix() const;
    glm::mat4 GetWorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;

    void Translate(const glm::vec3& offset, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    // Turns forward towards target; a zero direction keeps the rotation.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Euler helpers with the engine's order and range.
    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& rotation);
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

private:
    friend class SceneObject;
    friend struct WorldState;

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
};

} // namespace engine
