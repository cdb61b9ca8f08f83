#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

// Recycles its child segments along the z axis: segments ahead of the target are placed at
// whole multiples of the scene length, those left behind are parked for reuse.
class LoopScenes : public engine::Component {
public:
    struct SceneInfo {
        engine::Ref<engine::Transform> Root;
        int32_t Index = 0;
    };

    float SceneLength = 20.0f;
    // Behind and ahead of the target.
    glm::vec2 VisualRange{20.0f, 50.0f};
    engine::Ref<engine::Transform> Target;

    void InitScenes();

    const std::vector<SceneInfo>& PlacedSegments() const { return placed; }
    size_t FreeSegmentCount() const { return freeSegments.size(); }

    static constexpr float kParkedZ = -999.0f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    int32_t SegmentIndexOf(float z) const;
    void ParkSegment(engine::Transform& segment);
    void PlaceSegment(float z);
    void PlaceIndex(int32_t index);
    void RecycleBehind(float z);
    void ParkPlaced();

    std::vector<SceneInfo> placed;
    std::vector<engine::Ref<engine::Transform>> freeSegments;
    float lastTargetZ = kParkedZ;
};
