/*
 * Runs a camera's passes in two steps: SetupPasses lets the active features fill the queue, then
 * ExecutePasses empties it, sorts by event and takes the passes through setup, execution and
 * cleanup. Setup is done for the whole list before the first pass executes, and cleanup starts
 * after the last. The queue holds raw pointers, so a pass has to live until ExecutePasses returns.
 */
#include "Platform/Render/ScriptableRenderer.h"

#include "Platform/Render/Camera.h"
#include "Platform/Render/RTHandle.h"
#include "Platform/Render/RenderTarget.h"

#include <algorithm>

namespace render {

ScriptableRenderer::~ScriptableRenderer() {
    for (const auto& feature : features)
        feature->Dispose();
}

void ScriptableRenderer::AddFeature(std::shared_ptr<RendererFeature> feature) {
    if (!feature)
        return;
    // Runs before the feature is listed, so one that throws here is not added.
    feature->Create();
    features.push_back(std::move(feature));
}

const std::vector<std::shared_ptr<RendererFeature>>* ScriptableRenderer::GetFeatures() const {
    return featuresAvailable ? &features : nullptr;
}

void ScriptableRenderer::EnqueuePass(RenderPass* pass) {
    if (pass)
        queue.push_back(pass);
}

void ScriptableRenderer::SetupPasses(Camera& camera) {
    queue.clear();
    // A feature may add others while it runs; only those present at the start take part.
    const size_t count = features.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: if AddRenderPasses adds a feature, the vector may grow and move
        // its elements.
        const std::shared_ptr<RendererFeature> feature = features[i];
        if (feature->IsActive())
            feature->AddRenderPasses(*this, camera);
    }
}

void ScriptableRenderer::ExecutePasses(const RenderingData& data, std::vector<std::string>* ranNames) {
    std::vector<RenderPass*> passes;
    // Passes enqueued from here on land in the emptied queue, not in the list being walked.
    passes.swap(queue);
    // Stable, so passes with equal events run in the order they were enqueued.
    std::stable_sort(passes.begin(), passes.end(), [](const RenderPass* a, const RenderPass* b) {
        return a->GetRenderPassEvent() < b->GetRenderPassEvent();
    });
    // Taken first: a pass may destroy the camera.
    const std::string cameraName = data.camera.GetSceneObject().GetName();
    for (RenderPass* pass : passes) {
        // Comes before OnCameraSetup so that a target configured there is not reset.
        pass->ResetTarget();
        pass->OnCameraSetup(data);
    }
    {
        // Commands given after the passes, a pass's exception included, belong to no pass.
        struct EndScope {
            ~EndScope() { RenderRecorder::SetScope({}, {}); }
        } endScope;
        for (RenderPass* pass : passes) {
            RenderRecorder::SetScope(cameraName, pass->GetName());
            if (RTHandle* target = pass->GetConfiguredTarget())
                SetTarget(*target, pass->GetClearFlags(), pass->GetClearColor());
            pass->Execute(data);
            if (ranNames)
                ranNames->push_back(pass->GetName());
        }
    }
    for (RenderPass* pass : passes)
        pass->OnCameraCleanup(data);
}

} // namespace render
