#pragma once

#include "Platform/Render/RenderPass.h"
#include "Platform/Render/RendererFeature.h"

#include <memory>
#include <string>
#include <vector>

namespace render {

// A renderer of the pipeline: its named features, and the passes they enqueue for the camera
// being rendered.
class ScriptableRenderer {
public:
    ScriptableRenderer() = default;
    ScriptableRenderer(const ScriptableRenderer&) = delete;
    ScriptableRenderer& operator=(const ScriptableRenderer&) = delete;
    // Disposes every feature.
    ~ScriptableRenderer();

    // Creates the feature and appends it; a null feature is ignored.
    void AddFeature(std::shared_ptr<RendererFeature> feature);
    // The features in order, or none while the list is reported unavailable.
    const std::vector<std::shared_ptr<RendererFeature>>* GetFeatures() const;
    void SetFeaturesAvailable(bool value) { featuresAvailable = value; }

    // For features, inside AddRenderPasses; the pass must live until the camera's render ends.
    void EnqueuePass(RenderPass* pass);

    // One camera's render: the active features enqueue their passes.
    void SetupPasses(Camera& camera);
    // Runs the enqueued passes by event and clears the queue; returns their names in run order.
    void ExecutePasses(const RenderingData& data, std::vector<std::string>* ranNames);

private:
    std::vector<std::shared_ptr<RendererFeature>> features;
    bool featuresAvailable = true;
    std::vector<RenderPass*> queue;
};

} // namespace render
