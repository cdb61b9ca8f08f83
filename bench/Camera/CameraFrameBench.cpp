// One scene-camera frame (a step of the swipe inertia glide, the look-at clamp, and the screen
// projection of 200 map markers through the camera) against a bare glm loop doing the same math.
// Prints the ratio (target: at most 3).
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Common/Components/Camera/CameraController.h"
#include "bench/support/RatioMain.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMarkers = 200;
constexpr float kFrameDt = 1.0f / 60.0f;
constexpr float kGlide = 0.5f;
// In units per second: at full speed, one frame moves the target by 30 / 60 = 0.5 along x.
const glm::vec3 kVelocity{30.0f, 0.0f, -12.0f};

// Lays the markers out as 10 rows of 20, 4 units apart, with x from -40 to 36 and z from -20 to
// 16. Marker 25 is in column 5 of row 1, at x = -20, z = -16.
std::vector<glm::vec3> Markers() {
    std::vector<glm::vec3> markers;
    for (int i = 0; i < kMarkers; ++i)
        markers.emplace_back(static_cast<float>(i % 20) * 4.0f - 40.0f, 0.0f,
                             static_cast<float>(i / 20) * 4.0f - 20.0f);
    return markers;
}

void BM_CameraFrame(benchmark::State& state) {
    engine::World::Reset();
    engine::SceneObject* object = engine::SceneObject::Create("scene camera");
    // Kept inactive until rotation, camera and controller are in place, so that nothing run on
    // activation meets a half-built object.
    object->SetActive(false);
    object->GetTransform().SetEulerAngles({45, 0, 0});
    auto* camera = object->AddComponent<render::Camera>();
    auto* controller = object->AddComponent<CameraController>();
    object->SetActive(true);
    const std::vector<glm::vec3> markers = Markers();
    std::vector<glm::vec3> screen(markers.size());
    auto glide = std::make_unique<tween::Tween>(glm::vec4(kVelocity, 0.0f), glm::vec4(0.0f), 3, kGlide);
    for (auto _ : state) {
        // A finished glide is replaced by a new one, so each measured frame has a moving tween. At
        // 1/60 s a frame, one lasts about 30 frames.
        if (!glide->IsRunning())
            glide = std::make_unique<tween::Tween>(glm::vec4(kVelocity, 0.0f), glm::vec4(0.0f), 3, kGlide);
        // Set on each frame, which also covers a tween made just above.
        glide->SetEase(tween::Ease::QuadOut);
        glide->Step(kFrameDt);
        controller->LookAt(controller->TargetPos() + glide->Vector3() * kFrameDt);
        for (size_t i = 0; i < markers.size(); ++i)
            screen[i] = camera->WorldToScreenPoint(markers[i]);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
    engine::World::Reset();
}

void BM_BareGlmFrame(benchmark::State& state) {
    const std::vector<glm::vec3> markers = Markers();
    std::vector<glm::vec3> screen(markers.size());
    // Points 45 degrees downwards, like the Euler angles of the camera in BM_CameraFrame.
    const glm::vec3 forward = glm::normalize(glm::vec3(0.0f, -1.0f, 1.0f));
    const glm::vec4 viewport(0.0f, 0.0f, 1280.0f, 720.0f);
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 1280.0f / 720.0f, 0.3f, 1000.0f);
    glm::vec3 target(0.0f);
    float elapsed = 0.0f;
    for (auto _ : state) {
        if (elapsed >= kGlide)
            elapsed = 0.0f;
        // Capped at the glide's length, so the remaining share below ends at 0 and never turns
        // negative.
        elapsed = std::min(elapsed + kFrameDt, kGlide);
        const float remaining = 1.0f - elapsed / kGlide;
        // Quadratic ease-out written out by hand: halfway, at 0.25 s, remaining is 0.5 and the
        // speed a quarter, 7.5 along x, or 0.125 units in that frame.
        target += kVelocity * (remaining * remaining) * kFrameDt;
        // The velocity keeps its direction from glide to glide, so the target ends up held at x =
        // 20, z = -20.
        target.x = std::clamp(target.x, -20.0f, 20.0f);
        target.z = std::clamp(target.z, -20.0f, 20.0f);
        const glm::vec3 eye = target - forward * 80.0f;
        const glm::mat4 view = glm::lookAtLH(eye, target, glm::vec3(0.0f, 1.0f, 0.0f));
        for (size_t i = 0; i < markers.size(); ++i)
            screen[i] = glm::project(markers[i], view, projection, viewport);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_CameraFrame);
BENCHMARK(BM_BareGlmFrame);

} // namespace

int main(int argc, char** argv) {
    engine::LogSink::SetEcho(false);
    return benchsupport::RunAndPrintRatio(
        argc, argv, "BM_CameraFrame", "BM_BareGlmFrame",
        "Camera frame / bare glm frame over " + std::to_string(kMarkers) + " markers", 3.0);
}
