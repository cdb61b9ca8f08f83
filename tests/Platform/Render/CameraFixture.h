/*
 * Gives camera tests a fixed screen size and one call that makes a placed camera. Recorder,
 * pipeline, world and screen are reached through static calls, so what a test does to them is
 * undone in TearDown and does not carry over to the next test.
 */
#pragma once

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/RenderPipeline.h"
#include "Platform/Render/RenderRecorder.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <glm/glm.hpp>

#include <string>

namespace render {

// A clean world and pipeline on a 200 x 100 screen.
class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ScreenInfo::Current().width = 200;
        engine::ScreenInfo::Current().height = 100;
    }
    void TearDown() override {
        RenderRecorder::Stop();
        RenderPipeline::Reset();
        EngineTest::TearDown();
        engine::ScreenInfo::Reset();
    }

public:
    // Public and static so that free helpers outside the fixture, such as TopDown, can call it
    // too.
    static Camera* NewCamera(const std::string& name, const glm::vec3& position = glm::vec3(0.0f),
                             const glm::vec3& eulerDegrees = glm::vec3(0.0f)) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles(eulerDegrees);
        return object->AddComponent<Camera>();
    }
};

} // namespace render
