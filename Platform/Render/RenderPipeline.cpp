/*
 * Renders cameras one at a time against a single process-wide state. The frame hook starts
 * RenderCameras, which sorts the base cameras and hands each, then its overlays, to RenderCamera;
 * that call goes through begin listeners, pass set-up, draw list, passes, recording and end
 * listeners in this order. Outside code runs at several of these steps and may destroy cameras, so
 * they are held through engine refs and looked at again between steps.
 */
#include "Platform/Render/RenderPipeline.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/CameraTexts.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/PipelineCameraData.h"
#include "Platform/Render/RTHandle.h"
#include "Platform/Render/RenderContext.h"
#include "Platform/Render/RenderRecorder.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/ScriptableRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace render {
namespace {

// The call is shared so that Fire's copy keeps a function alive while it runs, even when the
// listener removes itself.
struct Listener {
    int id;
    bool begin;
    std::shared_ptr<RenderPipeline::CameraEvent> call;
};

struct PipelineState {
    float shadowDistance = RenderPipeline::DefaultShadowDistance;
    std::shared_ptr<ScriptableRenderer> defaultRenderer;
    std::vector<Listener> listeners;
    int nextListenerId = 1;
    // Serves as the re-entry guard: it is compared with null and never dereferenced, so the camera
    // may be destroyed while it is set.
    const Camera* rendering = nullptr;
    // Kept apart: a listener may destroy the rendering camera at once.
    std::string renderingName;
    std::vector<Draw> draws;
    std::vector<Camera*> order;
};

PipelineState& State() {
    static PipelineState state;
    return state;
}

// A listener removed by an earlier one in the same firing is still called this time, and one added
// is not.
void Fire(bool begin, Camera& camera) {
    // A copy: listeners may add or remove listeners.
    std::vector<std::shared_ptr<RenderPipeline::CameraEvent>> calls;
    for (const Listener& listener : State().listeners) {
        if (listener.begin == begin)
            calls.push_back(listener.call);
    }
    for (const auto& call : calls)
        (*call)(camera);
}

bool HasListeners() {
    return !State().listeners.empty();
}

// Each draw's mesh, material and property block are read from the renderer at this moment, and the
// camera's name is kept as text so that it outlives the camera.
RenderRecord Record(Camera& camera, RenderTexture* target, const std::vector<Draw>& draws,
                    float shadowDistance) {
    RenderRecord record;
    record.camera = &camera;
    record.cameraName = camera.GetSceneObject().GetName();
    record.target = target;
    record.shadowDistance = shadowDistance;
    record.draws.reserve(draws.size());
    for (const Draw& draw : draws) {
        record.draws.push_back({draw.renderer, draw.renderer->GetDrawMesh(),
                                draw.renderer->GetSharedMaterial(), draw.SortingOrder(), draw.Queue(),
                                draw.renderer->PropertyBlock()});
    }
    return record;
}

int AddListener(bool begin, RenderPipeline::CameraEvent listener) {
    auto& state = State();
    // Begin and end listeners draw from one counter, so an id alone names a listener: a begin
    // listener gets 1, the next end listener 2. Reset leaves the counter running, so an old id
    // can't remove a newer listener.
    const int id = state.nextListenerId++;
    state.listeners.push_back(
        {id, begin, std::make_shared<RenderPipeline::CameraEvent>(std::move(listener))});
    return id;
}

} // namespace

float RenderPipeline::GetShadowDistance() {
    return State().shadowDistance;
}

void RenderPipeline::SetShadowDistance(float value) {
    State().shadowDistance = std::max(value, 0.0f);
}

const std::shared_ptr<ScriptableRenderer>& RenderPipeline::GetDefaultRenderer() {
    return State().defaultRenderer;
}

void RenderPipeline::SetDefaultRenderer(std::shared_ptr<ScriptableRenderer> renderer) {
    State().defaultRenderer = std::move(renderer);
}

int RenderPipeline::AddBeginCameraRendering(CameraEvent listener) {
    return AddListener(true, std::move(listener));
}

int RenderPipeline::AddEndCameraRendering(CameraEvent listener) {
    return AddListener(false, std::move(listener));
}

void RenderPipeline::RemoveCameraRendering(int id) {
    std::erase_if(State().listeners, [id](const Listener& listener) { return listener.id == id; });
}

bool RenderPipeline::IsRendering() {
    return State().rendering != nullptr;
}

// Returns false when refused or when the camera is gone before its passes could run; once that
// stage is reached the result is true, even if a pass destroys the camera.
bool RenderPipeline::RenderCamera(Camera& camera, RenderTexture* target) {
    auto& state = State();
    if (state.rendering) {
        engine::LogSink::Write(engine::LogType::Error,
                               fmt::format(fmt::runtime(camera_texts::RecursiveRender),
                                           camera.GetSceneObject().GetName(), state.renderingName));
        return false;
    }
    // Listeners, features and passes may destroy the camera (and with it its renderer) at once;
    // what follows each of them checks that it is still there.
    const engine::Ref<Camera> alive(&camera);
    state.rendering = &camera;
    state.renderingName = camera.GetSceneObject().GetName();
    // Ends the render however it ends, a native listener's exception included.
    struct Finish {
        decltype(state)& rendering;
        ~Finish() { rendering.rendering = nullptr; }
    } finish{state};
    if (HasListeners())
        Fire(true, camera);
    if (!alive) {
        return false;
    }
    // Read after the begin listeners, so a renderer they assign is used in this render. The local
    // shared pointer keeps the renderer alive if its owner goes or the default is replaced
    // meanwhile.
    const PipelineCameraData* data = PipelineCameraData::Of(camera);
    const std::shared_ptr<ScriptableRenderer> renderer = data ? data->GetRenderer() : state.defaultRenderer;
    if (renderer)
        renderer->SetupPasses(camera);
    if (!alive) {
        return false;
    }
    std::vector<Draw>& draws = state.draws;
    // Built only after listeners and set-up have run, so what they changed about the scene is in
    // the list.
    BuildDrawList(camera.GetCullingMask(), draws);
    const RenderContext context(camera.GetCullingMask());
    RTHandle colorTarget;
    if (target)
        colorTarget.Wrap(target);
    else
        colorTarget.WrapScreen(camera.GetPixelWidth(), camera.GetPixelHeight());
    const RenderingData rendering{camera,
                                  target,
                                  draws,
                                  state.shadowDistance,
                                  data && data->GetRenderPostProcessing(),
                                  context,
                                  colorTarget,
                                  colorTarget.GetDescriptor()};
    // Taken before the passes run: a pass may destroy renderers the draw list points at.
    const bool recording = RenderRecorder::IsRecording();
    RenderRecord record;
    if (recording)
        record = Record(camera, target, draws, rendering.shadowDistance);
    // Without a renderer no pass runs, yet the camera's record is still kept with its draws and an
    // empty pass list.
    if (renderer)
        renderer->ExecutePasses(rendering, recording ? &record.passes : nullptr);
    if (recording)
        RenderRecorder::Add(std::move(record));
    if (alive && HasListeners())
        Fire(false, *alive);
    return true;
}

void RenderPipeline::RenderCameras() {
    auto& order = State().order;
    order.clear();
    for (Camera* camera : Camera::All()) {
        if (camera->IsActiveAndEnabled() &&
            PipelineCameraData::RenderTypeOf(*camera) == CameraRenderType::Base)
            order.push_back(camera);
    }
    // Cameras A, B, C at depths 1, 0, 0 come out as B, C, A: equal depths keep the order
    // Camera::All gave.
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->GetDepth() < b->GetDepth(); });
    // Listeners may destroy cameras; refs tell which are still there.
    std::vector<engine::Ref<Camera>> bases(order.begin(), order.end());
    for (const engine::Ref<Camera>& base : bases) {
        if (!base.IsUsable() || !base->IsActiveAndEnabled())
            continue;
        RenderCamera(*base, base->GetTargetTexture());
        const PipelineCameraData* data = base ? PipelineCameraData::Of(*base) : nullptr;
        if (!data)
            continue;
        // A copy, since rendering an overlay can run code that edits the stack or destroys the
        // component holding it.
        const std::vector<engine::Ref<Camera>> stack = data->GetCameraStack();
        for (const engine::Ref<Camera>& overlay : stack) {
            // The base is tested for each overlay because the target is read from it; an overlay
            // destroyed, disabled or turned into another type since being stacked is skipped.
            if (base && overlay.IsUsable() && overlay->IsActiveAndEnabled() &&
                PipelineCameraData::RenderTypeOf(*overlay) == CameraRenderType::Overlay)
                RenderCamera(*overlay, base->GetTargetTexture());
        }
    }
}

void RenderPipeline::InstallRenderPhase() {
    // A function-local static runs its initializer once, so however many cameras call this, one
    // hook is added; Reset does not take it off.
    static const bool installed = [] {
        engine::World::AddPhaseHook(engine::FramePhase::Render, [](float, float) { RenderCameras(); });
        return true;
    }();
    (void)installed;
}

void RenderPipeline::Reset() {
    auto& state = State();
    state.shadowDistance = DefaultShadowDistance;
    state.defaultRenderer.reset();
    state.listeners.clear();
}

} // namespace render
