#include "Scripts/Common/Components/Scene/LoopScenes.h"

#include "Platform/Engine/Random.h"

#include <cmath>

int32_t LoopScenes::SegmentIndexOf(float z) const {
    return static_cast<int32_t>(std::floor(z / SceneLength));
}

void LoopScenes::ParkSegment(engine::Transform& segment) {
    glm::vec3 position = segment.GetLocalPosition();
    position.z = kParkedZ;
    segment.SetLocalPosition(position);
    freeSegments.emplace_back(&segment);
}

void LoopScenes::PlaceSegment(float z) {
    PlaceIndex(SegmentIndexOf(z));
}

void LoopScenes::PlaceIndex(int32_t index) {
    if (freeSegments.empty() || (!placed.empty() && placed.back().Index == index))
        return;
    const int pick = engine::Random::Range(0, static_cast<int>(freeSegments.size()));
    engine::Ref<engine::Transform> segment = freeSegments[static_cast<size_t>(pick)];
    freeSegments.erase(freeSegments.begin() + pick);
    if (!segment)
        return;
    glm::vec3 position = segment->GetLocalPosition();
    position.z = SceneLength * static_cast<float>(index);
    segment->SetLocalPosition(position);
    placed.push_back({segment, index});
}

void LoopScenes::RecycleBehind(float z) {
    const int32_t index = SegmentIndexOf(z);
    size_t recycled = 0;
    while (recycled < placed.size() && placed[recycled].Index < index) {
        if (placed[recycled].Root)
            ParkSegment(*placed[recycled].Root);
        ++recycled;
    }
    placed.erase(placed.begin(), placed.begin() + static_cast<std::ptrdiff_t>(recycled));
}

void LoopScenes::ParkPlaced() {
    for (const SceneInfo& info : placed) {
        if (info.Root)
            ParkSegment(*info.Root);
    }
    placed.clear();
}

void LoopScenes::Start() {
    engine::Transform& transform = GetTransform();
    for (size_t i = 0; i < transform.GetChildCount(); ++i)
        ParkSegment(*transform.GetChild(i));
    InitScenes();
}

void LoopScenes::InitScenes() {
    // A length of zero or less would never advance the placing loop.
    if (!Target || !(SceneLength > 0.0f))
        return;
    // A second call starts over: segments placed before would otherwise stay where they were.
    ParkPlaced();
    lastTargetZ = kParkedZ;
    const float t = Target->GetPosition().z;
    // Far from the origin a += SceneLength can stop changing a; stop there, and once no segment is left.
    for (float a = t - VisualRange.x; a < t + VisualRange.y && !freeSegments.empty(); a += SceneLength) {
        PlaceSegment(a);
        if (!(a + SceneLength > a))
            break;
    }
    PlaceSegment(t + VisualRange.y);
}

void LoopScenes::LateUpdate() {
    if (!Target || !(SceneLength > 0.0f))
        return;
    const float t = Target->GetPosition().z;
    if (t - lastTargetZ < 1.0f)
        return;
    lastTargetZ = t;
    RecycleBehind(t - VisualRange.x);
    // A jump of more than one scene length fills every index up to the one ahead, not just that one.
    const int32_t ahead = SegmentIndexOf(t + VisualRange.y);
    int32_t next = placed.empty() ? SegmentIndexOf(t - VisualRange.x) : placed.back().Index + 1;
    for (; next <= ahead && !freeSegments.empty(); ++next)
        PlaceIndex(next);
}
