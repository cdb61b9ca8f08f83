/*
 * Runs one named effect at a time on the main camera's blit feature. Start looks the feature up
 * once and keeps it; Apply stops the running effect, finds the entry and hands its material to the
 * feature, and Stop takes it away again. The SetParam overloads write to the material chosen by
 * Apply and do nothing when there is no live one.
 */
#include "Scripts/PostEffect/PostProcessingEffectManager.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/PipelineCameraData.h"
#include "Scripts/PostEffect/DynamicBlitFeature.h"
#include "Scripts/PostEffect/PostEffectTexts.h"
#include "Scripts/PostEffect/ScriptableRendererExtension.h"

#include <fmt/format.h>

#include <algorithm>

namespace texts = post_effect_texts;

namespace {

// Gives null both when no feature was found and when the feature under that name is of another
// type, so callers need one check for the two cases.
DynamicBlitFeature* AsBlit(const std::shared_ptr<render::RendererFeature>& feature) {
    return dynamic_cast<DynamicBlitFeature*>(feature.get());
}

void Write(engine::LogType type, std::string_view text) {
    engine::LogSink::Write(type, std::string(text));
}

} // namespace

void PostProcessingEffectManager::Start() {
    render::Camera* camera = render::Camera::GetMain();
    // A main camera without pipeline data counts as no camera, since the renderer is reached
    // through that data.
    const render::PipelineCameraData* data = camera ? render::PipelineCameraData::Of(*camera) : nullptr;
    if (!data) {
        Write(engine::LogType::Warning, texts::kNoMainCamera);
        return;
    }
    postProcessFeature =
        ScriptableRendererExtension::GetRendererFeature(data->GetRenderer(), texts::kBlitFeatureName);
}

void PostProcessingEffectManager::Apply(const std::string& target) {
    // An empty currentName equals no target, so an effect can be applied again after Stop, while
    // repeating the running one leaves it undisturbed.
    if (currentName == target)
        return;
    // Comes before the lookup, so an unknown name still ends the running effect.
    Stop();
    auto entry = std::find_if(postProcessMaterials.begin(), postProcessMaterials.end(),
                              [&](const PostProcessMaterial& item) { return item.materialName == target; });
    if (entry == postProcessMaterials.end()) {
        engine::LogSink::Write(engine::LogType::Warning,
                               fmt::format(fmt::runtime(texts::kUnknownEffect), target));
        return;
    }
    // Shares the list's material rather than copying it: values written by SetParam stay on it
    // after Stop and are there when the effect is applied again.
    currentMaterial = entry->material;
    DynamicBlitFeature* blit = AsBlit(postProcessFeature);
    if (!blit) {
        Write(engine::LogType::Info, texts::kNoBlitFeature);
        return;
    }
    blit->SetActive(true);
    blit->SetMaterial(currentMaterial);
    // Set last, so an effect that never reached the feature does not count as running and the next
    // Apply of the same name tries again.
    currentName = target;
}

void PostProcessingEffectManager::Stop() {
    currentMaterial.reset();
    currentName.reset();
    DynamicBlitFeature* blit = AsBlit(postProcessFeature);
    if (!blit) {
        Write(engine::LogType::Info, texts::kNoBlitFeature);
        return;
    }
    blit->SetMaterial(nullptr);
    blit->SetActive(false);
}

void PostProcessingEffectManager::SetParam(std::string_view param, glm::vec4 value) {
    if (render::Material* material = GetCurrentMaterial())
        material->SetColor(param, value);
}

void PostProcessingEffectManager::SetParam(std::string_view param, int value) {
    if (render::Material* material = GetCurrentMaterial())
        material->SetInt(param, value);
}

void PostProcessingEffectManager::SetParam(std::string_view param, float value) {
    if (render::Material* material = GetCurrentMaterial())
        material->SetFloat(param, value);
}

void PostProcessingEffectManager::SetParam(std::string_view param, glm::vec2 value) {
    // Padded to a 4-vector: (1, 2) is stored as (1, 2, 0, 0).
    SetParam(param, glm::vec4(value.x, value.y, 0.0f, 0.0f));
}

void PostProcessingEffectManager::SetParam(std::string_view param, glm::vec3 value) {
    SetParam(param, glm::vec4(value, 0.0f));
}

void PostProcessingEffectManager::SetParam(std::string_view param, render::Texture* value) {
    if (render::Material* material = GetCurrentMaterial())
        material->SetTexture(param, value);
}

void PostProcessingEffectManager::SetParam(std::string_view param, bool value) {
    // Sent on as a float, not an int: true sets 1.0 through SetFloat.
    SetParam(param, value ? 1.0f : 0.0f);
}
