// One scene-UI follower pass over 1,000 followers (a still scene, a moving camera, and a zoom that
// also rescales 200 auto-scaled entries) against a bare glm loop that projects the same points and
// places them in the same parent space. Prints the three ratios.
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/GComponent.h"
#include "Platform/UI/Stage.h"
#include "Scripts/Common/Components/UI/SceneUIUpdater.h"
#include "bench/support/RatioMain.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kFollowers = 1000;
constexpr int kAutoScaled = 200;
const glm::vec2 kParentOrigin{100.0f, 50.0f};

glm::vec3 PointOf(int i) {
    return {static_cast<float>(i % 40) - 20.0f, static_cast<float>(i / 40 % 5),
            static_cast<float>(i / 40) + 5.0f};
}

enum class Scene { Still, MovingCamera, Zoom };

struct Setup {
    std::shared_ptr<ui::GComponent> parent;
    std::vector<std::shared_ptr<ui::GObject>> labels;
    render::Camera* camera = nullptr;
    SceneUIUpdater* updater = nullptr;
};

Setup Build(Scene scene) {
    engine::World::Reset();
    ui::Stage::Reset();
    Setup setup;
    setup.parent = std::make_shared<ui::GComponent>();
    setup.parent->SetPosition(kParentOrigin.x, kParentOrigin.y);
    ui::Stage::Instance().GetRoot().AddChild(setup.parent);
    engine::SceneObject* cameraObject = engine::SceneObject::Create("camera");
    cameraObject->SetTag(render::Camera::GetMainCameraTag());
    setup.camera = cameraObject->AddComponent<render::Camera>();
    setup.camera->SetOrthographic(scene == Scene::Zoom);
    setup.updater = engine::SceneObject::Create("updater")->AddComponent<SceneUIUpdater>();
    for (int i = 0; i < kFollowers; ++i) {
        auto label = std::make_shared<ui::GObject>();
        setup.parent->AddChild(label);
        engine::Transform& target = engine::SceneObject::Create("target")->GetTransform();
        target.SetPosition(PointOf(i));
        setup.updater->AddFollowUI(label.get(), &target);
        setup.labels.push_back(std::move(label));
    }
    if (scene == Scene::Zoom) {
        for (int i = 0; i < kAutoScaled; ++i) {
            engine::Transform& marker = engine::SceneObject::Create("marker")->GetTransform();
            setup.updater->AddAutoScaleUI(&marker, 10.0f, 50.0f, 0.5f, 2.0f);
        }
    }
    // The first pass places everything; the benchmark measures the passes after it.
    setup.updater->LateUpdate();
    return setup;
}

void FollowerPass(benchmark::State& state, Scene scene) {
    Setup setup = Build(scene);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        if (scene == Scene::MovingCamera) {
            setup.camera->GetTransform().SetPosition({0.0f, 0.0f, (frame % 2) * 0.01f});
        } else if (scene == Scene::Zoom) {
            setup.camera->SetOrthographicSize(frame % 2 ? 6.0f : 5.0f);
        }
        setup.updater->LateUpdate();
        benchmark::ClobberMemory();
    }
    engine::World::Reset();
    ui::Stage::Reset();
}

void BM_StillScene(benchmark::State& state) {
    FollowerPass(state, Scene::Still);
}
void BM_MovingCamera(benchmark::State& state) {
    FollowerPass(state, Scene::MovingCamera);
}
void BM_Zoom(benchmark::State& state) {
    FollowerPass(state, Scene::Zoom);
}

// Every point projected with a fixed camera and put in the parent's space.
void BM_BareGlmProjection(benchmark::State& state) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < kFollowers; ++i) {
        points.push_back(PointOf(i));
    }
    std::vector<glm::vec2> placed(points.size());
    const float height = static_cast<float>(engine::ScreenInfo::Current().height);
    const glm::vec4 viewport(0.0f, 0.0f, static_cast<float>(engine::ScreenInfo::Current().width), height);
    const glm::mat4 projection =
        glm::perspective(glm::radians(60.0f), viewport.z / viewport.w, 0.3f, 1000.0f);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        const glm::vec3 eye(0.0f, 0.0f, (frame % 2) * 0.01f);
        const glm::mat4 view = glm::lookAtLH(eye, eye + glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
        for (size_t i = 0; i < points.size(); ++i) {
            const glm::vec3 screen = glm::project(points[i], view, projection, viewport);
            placed[i] = glm::vec2(screen.x, height - screen.y) - kParentOrigin;
        }
        benchmark::DoNotOptimize(placed.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_StillScene);
BENCHMARK(BM_MovingCamera);
BENCHMARK(BM_Zoom);
BENCHMARK(BM_BareGlmProjection);

} // namespace

int main(int argc, char** argv) {
    engine::LogSink::SetEcho(false);
    return benchsupport::RunAndReport(argc, argv, [](const benchsupport::BestRunReporter& reporter) {
        for (const char* pass : {"BM_StillScene", "BM_MovingCamera", "BM_Zoom"}) {
            if (auto ratio = reporter.Ratio(pass, "BM_BareGlmProjection")) {
                std::printf("%s over %d followers / bare glm projection = %.2fx\n", pass, kFollowers, *ratio);
            }
        }
    });
}
