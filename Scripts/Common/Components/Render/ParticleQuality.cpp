/*
 * Applies one quality level to each effect, with a shared flag that forces level 0 in place of the
 * device's level.
 */
#include "Scripts/Common/Components/Render/ParticleQuality.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/World.h"

namespace {
bool lowestQuality = false;

void ShowNodes(const ParticleQuality::QualityInfo& info, bool visible) {
    for (const auto& node : info.HideNodes) {
        if (node)
            node->SetActive(visible);
    }
}
} // namespace

void ParticleQuality::SetLowestQuality(bool isLowest) {
    if (isLowest == lowestQuality)
        return;
    lowestQuality = isLowest;
    for (ParticleQuality* quality : engine::World::FindObjectsOfType<ParticleQuality>(true))
        quality->ApplyQuality();
}

bool ParticleQuality::IsLowestQuality() {
    return lowestQuality;
}

void ParticleQuality::ApplyQuality() {
    const int level = lowestQuality ? 0 : engine::DeviceInfo::Current().qualityLevel;
    // The other levels are shown before the current one is hidden, so a node listed under both 0
    // and 2 ends up hidden at level 0.
    for (size_t i = 0; i < QualityLevels.size(); ++i) {
        if (static_cast<int>(i) != level)
            ShowNodes(QualityLevels[i], true);
    }
    // A level beyond the list hides nothing: with two entries and level 3, all listed nodes are
    // shown.
    if (level >= 0 && static_cast<size_t>(level) < QualityLevels.size())
        ShowNodes(QualityLevels[static_cast<size_t>(level)], false);
}
