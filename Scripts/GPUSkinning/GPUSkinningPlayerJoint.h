/*
 * Ties a scene object to one bone by index and GUID, both set together in Init, and gives access
 * to the object's transform.
 */
#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"

#include <cstdint>
#include <string>

// The object of one exposed bone; the player drives its local placement.
class GPUSkinningPlayerJoint : public engine::Component {
public:
    std::int32_t boneIndex = 0;
    std::string boneGUID;

    void Init(std::int32_t index, std::string guid) {
        boneIndex = index;
        boneGUID = std::move(guid);
    }
    std::int32_t GetBoneIndex() const { return boneIndex; }
    const std::string& GetBoneGUID() const { return boneGUID; }
    // Null once the component is destroyed and the cached reference is empty.
    engine::Transform* GetJointTransform() const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Transform> cachedTransform;
};
