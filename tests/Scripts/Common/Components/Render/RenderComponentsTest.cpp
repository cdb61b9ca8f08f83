/*
 * Runs the render helper components through engine frames and checks what they leave behind in
 * renderers, materials, particle systems, lights and the render pipeline. The fixture hands out
 * one material that all drawn objects share, so a test can tell a write to that material from a
 * write to a renderer's own copy. Where a hook depends on configured fields, the object is built
 * inactive, filled in, activated and then run. The quality flag, pipeline, shader registry and
 * device info are static state that outlives a test's objects, so TearDown puts them back.
 */
#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/RenderPipeline.h"
#include "Platform/Render/RenderRecorder.h"
#include "Platform/Render/Shader.h"
#include "Scripts/Common/Components/Render/LockRenderQueue.h"
#include "Scripts/Common/Components/Render/MaterialAnimation.h"
#include "Scripts/Common/Components/Render/ParticleChecker.h"
#include "Scripts/Common/Components/Render/ParticleQuality.h"
#include "Scripts/Common/Components/Render/PropertyBlockSetter.h"
#include "Scripts/Common/Components/Render/RenderComponentTexts.h"
#include "Scripts/Common/Components/Render/ShadowDistanceModifier.h"
#include "Scripts/Common/Components/Render/SwitchShadow.h"
#include "Scripts/Common/Components/Render/UVAnimation.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <memory>

namespace {

using engine::SceneObject;
namespace texts = render_component_texts;

constexpr float kFrame = 0.1f;
// Four of these frames make one second of engine time, and a quarter is exact in binary, so the
// sums in the particle test carry no rounding error.
constexpr float kQuarter = 0.25f;

class RenderComponentsTest : public EngineTest {
protected:
    // The base set-up comes first because the shader and material are created on top of a fresh
    // engine. The shader must be registered before the material that is built from it.
    void SetUp() override {
        EngineTest::SetUp();
        render::RenderPipeline::Reset();
        shader = render::Shader::Register("Test/Lit", 1);
        shared = std::make_shared<render::Material>(shader);
    }
    // Undoes the static state in the reverse direction of SetUp, with the base class last. Leaving
    // the lowest-quality flag set would change the level that ParticleQuality uses in later tests.
    void TearDown() override {
        ParticleQuality::SetLowestQuality(false);
        render::RenderRecorder::Stop();
        render::RenderPipeline::Reset();
        render::Shader::ClearRegistry();
        engine::DeviceInfo::Reset();
        EngineTest::TearDown();
    }

    // An inactive object with a renderer of the shared material, so components can be added
    // and configured before their hooks run.
    SceneObject* DrawnObject() {
        SceneObject* object = SceneObject::Create("drawn");
        object->SetActive(false);
        // The renderer is attached before the component under test, so it is already on the object
        // when activation runs that component's hooks.
        object->AddComponent<render::MeshRenderer>()->SetSharedMaterial(shared);
        return object;
    }

    // Counts in quarter seconds: RunFrames(7) advances 1.75 s.
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine::World::RunFrame(kQuarter);
    }

    std::shared_ptr<render::Shader> shader;
    std::shared_ptr<render::Material> shared;
};

// Tells a restart from an undisturbed run by how long the effect keeps playing. Without a restart
// it ends at 1 + 5 = 6 s; restarted at 2 s it lasts until 8 s. The check at 6.5 s falls between
// the two.
TEST_F(RenderComponentsTest, ParticleCheckerRestartsOnlyAPlayingEffectThatJumpedTooFar) {
    struct Case {
        const char* name;
        glm::vec3 created;
        glm::vec3 moved;
        bool playing;
        bool restarted;
    };
    // The jump is compared as a squared distance with a strict limit, so exactly 5 units does not
    // count. The last row never moves; it would fail if the checker measured its first step from
    // the origin instead of from the place of creation.
    const Case cases[] = {
        {"6 units: 36 > 25", {0, 0, 0}, {6, 0, 0}, true, true},
        {"5 units: 25 is not above 25", {0, 0, 0}, {5, 0, 0}, true, false},
        {"a stopped effect is left alone", {0, 0, 0}, {6, 0, 0}, false, false},
        {"placed far from the origin at creation", {100, 0, 100}, {100, 0, 100}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        SceneObject* object = SceneObject::Create("effect");
        object->GetTransform().SetPosition(c.created);
        auto* particles = object->AddComponent<render::ParticleSystem>();
        particles->SetLoop(false);
        particles->SetDuration(1.0f);
        if (c.playing)
            particles->Play();
        // Added after the position is set and after Play, so the checker first meets the effect
        // where it was created and in the state the row asks for.
        object->AddComponent<ParticleChecker>();
        // Emission ends at 1 s; its particles live 5 s more.
        RunFrames(7);
        // The move comes at 1.75 s, when emission has ended but particles are still alive, so the
        // effect still counts as playing. The next frame lets the checker notice the jump, at 2 s.
        object->GetTransform().SetPosition(c.moved);
        RunFrames(1);
        // Only an effect restarted at 2 s still plays at 6.5 s.
        RunFrames(18);
        EXPECT_EQ(particles->IsPlaying(), c.restarted);
    }
}

// Entry i of QualityLevels lists the nodes to hide at level i; nodes of other entries are shown. A
// level past the end hides nothing, and the lowest-quality flag overrides the device's level with
// 0, as in the last row where the device says 2.
TEST_F(RenderComponentsTest, ParticleQualityHidesTheNodesOfTheCurrentLevelAndShowsTheOthers) {
    struct Case {
        const char* name;
        int qualityLevel;
        bool lowest;
        bool shown[3];
    };
    const Case cases[] = {
        {"level 1", 1, false, {true, false, true}},
        {"level 5 is beyond the entries", 5, false, {true, true, true}},
        {"lowest quality is level 0", 2, true, {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        engine::DeviceInfo::Current().qualityLevel = c.qualityLevel;
        ParticleQuality::SetLowestQuality(c.lowest);
        SceneObject* effect = SceneObject::Create("effect");
        // Kept inactive while the entries are filled in, so the component applies the level to a
        // complete list.
        effect->SetActive(false);
        auto* quality = effect->AddComponent<ParticleQuality>();
        SceneObject* nodes[3];
        for (int i = 0; i < 3; ++i) {
            nodes[i] = SceneObject::Create("node", effect);
            // Nodes start as on, off, on. Level 5 therefore has to switch node 1 on, and lowest
            // quality has to switch node 0 off and node 1 on.
            nodes[i]->SetActive(i % 2 == 0);
            quality->QualityLevels.push_back({{engine::Ref<SceneObject>(nodes[i])}});
        }
        // A fourth entry with an empty reference: showing the nodes of the other levels must step
        // over it.
        quality->QualityLevels.push_back({{engine::Ref<SceneObject>()}});
        effect->SetActive(true);
        engine::World::RunFrame(kFrame);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(nodes[i]->IsActiveSelf(), c.shown[i]) << "node " << i;
        ParticleQuality::SetLowestQuality(false);
    }
}

// The static setter has to reach components whose object is inactive, since those get no frame in
// which to catch up.
TEST_F(RenderComponentsTest, SetLowestQualityReachesInactiveEffectsOnceForTheSameValue) {
    SceneObject* effect = SceneObject::Create("effect");
    auto* quality = effect->AddComponent<ParticleQuality>();
    SceneObject* node = SceneObject::Create("node", effect);
    quality->QualityLevels.push_back({{engine::Ref<SceneObject>(node)}});
    engine::World::RunFrame(kFrame);
    ASSERT_TRUE(node->IsActiveSelf());
    effect->SetActive(false);

    ParticleQuality::SetLowestQuality(true);
    EXPECT_FALSE(node->IsActiveSelf());
    // Shown by hand so that a second application of the same value would be visible as the node
    // being hidden again.
    node->SetActive(true);
    ParticleQuality::SetLowestQuality(true);
    EXPECT_TRUE(node->IsActiveSelf()) << "the same value must not apply again";
    ParticleQuality::SetLowestQuality(false);
    EXPECT_TRUE(node->IsActiveSelf());
}

// The distance is swapped in for one camera's rendering and put back afterwards, so neither the
// next camera nor the pipeline's global value sees it.
TEST_F(RenderComponentsTest, ShadowDistanceModifierChangesTheDistanceForItsOwnCameraOnly) {
    render::RenderRecorder::Start(8);
    SceneObject* own = SceneObject::Create("scene camera");
    // Depth orders the cameras: 0 renders before 1, which is why records[0] belongs to the camera
    // with the modifier and records[1] shows whether the value leaked.
    own->AddComponent<render::Camera>()->SetDepth(0);
    own->AddComponent<ShadowDistanceModifier>()->ShadowDistance = 120.0f;
    SceneObject* other = SceneObject::Create("other camera");
    other->AddComponent<render::Camera>()->SetDepth(1);
    engine::World::RunFrame(kFrame);

    // Held by reference and read again after Clear and another frame, so it shows the recorder's
    // current records.
    const auto& records = render::RenderRecorder::Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].cameraName, "scene camera");
    EXPECT_FLOAT_EQ(records[0].shadowDistance, 120.0f);
    EXPECT_FLOAT_EQ(records[1].shadowDistance, render::RenderPipeline::DefaultShadowDistance);
    EXPECT_FLOAT_EQ(render::RenderPipeline::GetShadowDistance(),
                    render::RenderPipeline::DefaultShadowDistance);

    engine::Object::DestroyImmediate(own->GetComponent<ShadowDistanceModifier>());
    // Without clearing, the second frame's two records would be added to the first two and the
    // count of 2 would fail.
    render::RenderRecorder::Clear();
    engine::World::RunFrame(kFrame);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FLOAT_EQ(records[0].shadowDistance, render::RenderPipeline::DefaultShadowDistance);
}

TEST_F(RenderComponentsTest, LockRenderQueueHoldsTheQueueWhileEnabledFromStartOn) {
    // This is the value the lock has to remember and restore when it is disabled, so it is set
    // before the component exists.
    shared->SetRenderQueue(2000);
    SceneObject* object = DrawnObject();
    object->AddComponent<LockRenderQueue>()->renderQueue = 3100;
    object->SetActive(true);
    engine::World::RunFrame(kFrame);
    // The queue is read from the shared material: the lock changes it in place, for every renderer
    // that uses it.
    EXPECT_EQ(shared->GetRawRenderQueue(), 3100) << "applied at start";

    auto* lock = object->GetComponent<LockRenderQueue>();
    lock->SetEnabled(false);
    EXPECT_EQ(shared->GetRawRenderQueue(), 2000);
    lock->SetEnabled(true);
    EXPECT_EQ(shared->GetRawRenderQueue(), 3100);
}

// A valid slot makes the renderer own a copy of its material, and the colour goes into that copy.
// An index outside the slots, on either side, must leave the renderer without a copy.
TEST_F(RenderComponentsTest, MaterialAnimationPushesItsColourIntoTheRenderersOwnMaterial) {
    const glm::vec4 red(1, 0, 0, 1);
    struct Case {
        const char* name;
        int index;
        bool written;
    };
    const Case cases[] = {{"slot 0", 0, true}, {"slot out of range", 3, false}, {"negative slot", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* object = DrawnObject();
        auto* animation = object->AddComponent<MaterialAnimation>();
        animation->MaterialIndex = c.index;
        object->SetActive(true);
        engine::World::RunFrame(kFrame);
        // Changed after the first frame, so the colour can arrive only if the component pushes it
        // again during later frames.
        animation->color = red;
        engine::World::RunFrame(kFrame);
        auto* renderer = object->GetComponent<render::MeshRenderer>();
        EXPECT_EQ(renderer->OwnsMaterial(0), c.written);
        // Once the renderer owns a copy, GetSharedMaterial returns that copy, so red here and not
        // in `shared` proves the two are separate.
        EXPECT_EQ(renderer->GetSharedMaterial()->GetColor(texts::kDefaultColorProperty) == red, c.written);
        EXPECT_NE(shared->GetColor(texts::kDefaultColorProperty), red) << "the shared material stays";
    }
}

// The colour travels in the renderer's property block, which overrides values per renderer without
// copying the material; hence OwnsMaterial stays false for both types.
TEST_F(RenderComponentsTest, PropertyBlockSetterWritesTheColourOnlyForTheColourType) {
    const glm::vec4 green(0, 1, 0, 1);
    for (PropertyType type : {PropertyType::Color, PropertyType::None}) {
        SceneObject* object = DrawnObject();
        auto* setter = object->AddComponent<PropertyBlockSetter>();
        setter->propertyType = type;
        setter->color = green;
        object->SetActive(true);
        engine::World::RunFrame(kFrame);
        const auto& block = object->GetComponent<render::MeshRenderer>()->PropertyBlock();
        EXPECT_EQ(block.GetColor(render::Shader::PropertyToID(texts::kDefaultColorProperty)) == green,
                  type == PropertyType::Color);
        EXPECT_FALSE(object->GetComponent<render::MeshRenderer>()->OwnsMaterial(0));
    }
}

// With the time scale at 0, the offset still grows by speed times unscaled time: 2 * (0.1 + 0.25)
// = 0.7 along y.
TEST_F(RenderComponentsTest, UVAnimationScrollsInUnscaledTimeWhilePausedAndResetsWhenDisabled) {
    SceneObject* object = DrawnObject();
    auto* scroll = object->AddComponent<UVAnimation>();
    scroll->Direction = {0, 1};
    scroll->Speed = 2;
    object->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
    engine::World::RunFrame(kFrame);
    engine::World::RunFrame(0.25f);
    EXPECT_NEAR(shared->GetTextureOffset(texts::kDefaultTextureProperty).y, 0.7f, 1e-5f);

    // Now the component follows scaled time, which stands still, so another 0.25 s adds nothing to
    // the 0.7.
    scroll->TimeScale = true;
    engine::World::RunFrame(0.25f);
    EXPECT_NEAR(shared->GetTextureOffset(texts::kDefaultTextureProperty).y, 0.7f, 1e-5f);
    engine::Time::SetTimeScale(1.0f);

    // Disabling must bring the offset back to zero because it was written into the shared
    // material, where it would otherwise stay.
    scroll->SetEnabled(false);
    EXPECT_EQ(shared->GetTextureOffset(texts::kDefaultTextureProperty), glm::vec2(0.0f));
}

// The light is found by its tag, so it is created and tagged before the switch is activated. No
// frame is run: both changes happen directly in the activation and deactivation hooks.
TEST_F(RenderComponentsTest, SwitchShadowSwitchesTheTaggedLight) {
    SceneObject* sun = SceneObject::Create("sun");
    sun->SetTag(texts::kShadowLightTag);
    auto* light = sun->AddComponent<render::Light>();
    SceneObject* object = SceneObject::Create("switch");
    object->SetActive(false);
    object->AddComponent<SwitchShadow>()->ShadowType = render::LightShadows::Hard;
    object->SetActive(true);
    EXPECT_EQ(light->GetShadows(), render::LightShadows::Hard);
    object->SetActive(false);
    EXPECT_EQ(light->GetShadows(), render::LightShadows::None);
}

} // namespace
