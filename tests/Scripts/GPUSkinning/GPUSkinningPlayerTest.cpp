/*
 * Pins down how a player turns time into frames, clip events, end notices, cross-fades, root
 * motion and joint poses. Most tests call AdvanceTime directly with chosen steps, without running
 * the engine world. A step first draws the frame for the time reached so far and then adds its own
 * time, which is why many expected values lag one step behind the sum. Results are read from the
 * player, from the material and property block of the mesh renderer, and from messages the model's
 * object received.
 */
#include "tests/Scripts/GPUSkinning/SkinningFixture.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/Shader.h"
#include "Scripts/GPUSkinning/GPUSkinningMesh.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerJoint.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerResources.h"
#include "Scripts/GPUSkinning/GPUSkinningTexts.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>

namespace {

using Wrap = GPUSkinningWrapMode;
using Culling = GPUSKinningCullingMode;
namespace texts = gpuskinning_texts;

class PlayerTest : public SkinningTest {
protected:
    void SetUp() override {
        SkinningTest::SetUp();
        // The order matters: tests change clips by position, with idle at 0, walk at 2, wave at 3
        // and pose at 4. Idle, being first, is also the clip a new player starts with.
        SkinningAsset::AddClip(*anim, "idle", 1.0f, 8, Wrap::Loop);
        SkinningAsset::AddClip(*anim, "attack", 1.0f, 10, Wrap::Once);
        SkinningAsset::AddClip(*anim, "walk", 2.0f, 10, Wrap::Loop, true);
        SkinningAsset::AddClip(*anim, "wave", 2.0f, 8, Wrap::Loop);
        // 0.1 s at 10 fps gives a clip with a single frame.
        SkinningAsset::AddClip(*anim, "pose", 0.1f, 10, Wrap::Once);
        anim->meshes.push_back(std::make_shared<render::Mesh>("Figure_Body"));
    }

    GPUSkinningPlayer& Player(GPUSkinningPlayerComponent* component) { return *component->GetPlayer(); }

    // The renderer of the mesh object the player made from the asset's first mesh.
    render::MeshRenderer& Renderer(GPUSkinningPlayerComponent* component) {
        auto* mesh = component->GetSceneObject().GetComponentInChildren<GPUSkinningMesh>();
        return *mesh->GetMeshRenderer();
    }

    static glm::vec4 Vector(const render::Renderer& renderer, std::string_view property) {
        // Reads a value set for this renderer alone; the shared material does not hold it.
        return renderer.PropertyBlock().GetVector(render::Shader::PropertyToID(property));
    }
};

TEST_F(PlayerTest, PlayAndCrossFadeRestartOnceClipsAndStoppedClipsButNotAPlayingLoop) {
    struct Case {
        const char* playing;
        bool stopped;
        bool crossFade;
        bool restarts;
    };
    const Case cases[] = {
        {"idle", false, false, false}, {"idle", false, true, false},   {"idle", true, false, true},
        {"idle", true, true, true},    {"attack", false, false, true}, {"attack", false, true, true},
    };
    auto* model = Model(anim);
    GPUSkinningPlayer& player = Player(model);
    int starts = 0;
    player.onAnimStart.Add([&](const std::string&) { ++starts; });
    for (const Case& c : cases) {
        // Always a fresh start from time 0, because the previous case ended on walk.
        player.Play(c.playing);
        player.AdvanceTime(0.3f);
        if (c.stopped)
            player.Stop();
        // Taken after the set-up's own Play, so that only the second request is counted.
        const int before = starts;
        if (c.crossFade)
            player.CrossFade(c.playing, 0.2f);
        else
            player.Play(c.playing);
        EXPECT_EQ(starts - before, c.restarts ? 1 : 0) << c.playing << " stopped " << c.stopped;
        // A refused restart must leave the time where the 0.3 s step put it.
        EXPECT_FLOAT_EQ(player.GetCurrentTime(), c.restarts ? 0.0f : 0.3f);
        EXPECT_TRUE(player.IsPlaying());
        // Leaves the tested clip. Otherwise the second idle case would find idle still playing,
        // its first Play would change nothing, and the time would be 0.6 instead of 0.3.
        player.Play("walk");
    }
    // Created after the loop, so the count covers just the two unknown names.
    const engine::LogCapture log;
    player.Play("nothing");
    player.CrossFade("nothing", 0.1f);
    EXPECT_EQ(player.GetPlayingClipName(), "walk") << "unknown names are ignored";
    EXPECT_FLOAT_EQ(player.GetCurrentTime(), 0.0f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u) << "each refused name is logged once";
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             fmt::format(fmt::runtime(texts::kErrUnknownClip), anim->GetName(), "nothing")));
}

TEST_F(PlayerTest, OnceClipEndsOnceInTheStepThatReachesItsLength) {
    GPUSkinningPlayer& player = Player(Model(anim));
    player.Play("attack");
    std::vector<int> ends;
    // Lives outside the loop because the listener records its current value when the end is
    // reported.
    int step = 0;
    player.onAnimEnd.Add([&](const std::string& name) {
        EXPECT_EQ(name, "attack");
        ends.push_back(step);
    });
    // The time runs 0.4, 0.8, 1.2: step 3 passes the length of 1 s, is held at 1.0 and reports the
    // end. Steps 4 and 5 must not report it again.
    for (step = 1; step <= 5; ++step)
        player.AdvanceTime(0.4f);
    EXPECT_EQ(ends, std::vector<int>{3});
    EXPECT_FLOAT_EQ(player.GetCurrentTime(), 1.0f);
    // 1 s at 10 fps has frames 0 to 9, so the full length maps to 9 and not to 10.
    EXPECT_EQ(player.GetFrameIndex(), 9);
    EXPECT_TRUE(player.IsPlaying()) << "stays on its last frame";

    // A step landing exactly on the length ends the clip too, and only then.
    player.Play("attack");
    ends.clear();
    for (step = 1; step <= 4; ++step)
        player.AdvanceTime(0.5f);
    EXPECT_EQ(ends, std::vector<int>{2});
}

TEST_F(PlayerTest, CrossFadeBlendsForItsLengthWithTheBlendFactorInTheFrameVector) {
    auto* model = Model(anim);
    GPUSkinningPlayer& player = Player(model);
    // No culling runs here, so visibility is set by hand; in some culling modes an invisible
    // player writes no property block.
    player.SetVisible(true);
    player.AdvanceTime(0.2f);
    player.CrossFade("attack", 0.3f);
    const auto& stateMaterials =
        *model->GetSceneObject().GetComponentInChildren<GPUSkinningMesh>()->GetGPUSkinningMaterial();
    struct Step {
        float blend;
        MaterialState state;
    };
    // Steps of 0.1 s in a fade of 0.3 s. The factor is drawn before the step's time is added, so
    // it starts at 0, reaches 1 in the fourth step, and the blend material is left in the fifth.
    const Step steps[] = {{0.0f, MaterialState::RootOff_BlendOn_CrossFadeRootOff},
                          {1.0f / 3.0f, MaterialState::RootOff_BlendOn_CrossFadeRootOff},
                          {2.0f / 3.0f, MaterialState::RootOff_BlendOn_CrossFadeRootOff},
                          {1.0f, MaterialState::RootOff_BlendOn_CrossFadeRootOff},
                          {0.0f, MaterialState::RootOff_BlendOff}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        player.AdvanceTime(0.1f);
        render::MeshRenderer& renderer = Renderer(model);
        EXPECT_EQ(renderer.GetSharedMaterial(), stateMaterials.GetMaterial(steps[i].state).get())
            << "step " << i;
        if (steps[i].state == MaterialState::RootOff_BlendOn_CrossFadeRootOff) {
            // The clip being faded out has its own vector: y tells which clip it is and z carries
            // the blend factor.
            const glm::vec4 crossFade = Vector(renderer, texts::kPropFrameCrossFade);
            EXPECT_NEAR(crossFade.z, steps[i].blend, 1e-5f) << "step " << i;
            EXPECT_EQ(crossFade.y, 0.0f) << "the idle clip's pixel segmentation";
        }
        // Attack runs at 10 fps, so each 0.1 s step moves on by one frame, and the first step
        // still draws frame 0.
        EXPECT_EQ(Vector(renderer, texts::kPropFrame), glm::vec4(static_cast<float>(i), 100.0f, 0.0f, 0.0f));
    }
}

TEST_F(PlayerTest, EventsFireAgainAfterAWrapAndOnceAcrossAJump) {
    // The log shows whichever argument is set: 10 from the int, 0.5 from the float, seven from the
    // string. The entry without a name must send nothing.
    const std::vector<GPUSkinningAnimEvent> events{{0, "OnStep", 0.0f, 10, ""},
                                                   {5, "OnStep", 0.5f, 0, ""},
                                                   {5, "", 0.0f, 0, "x"},
                                                   {7, "OnText", 0.0f, 0, "seven"}};
    anim->clips[0].events = events;
    anim->clips[3].events = events;
    auto* model = Model(anim);
    auto* log = model->GetSceneObject().AddComponent<MessageLog>();
    log->Listen("OnStep");
    log->Listen("OnText");
    GPUSkinningPlayer& player = Player(model);
    // 16 steps of 0.125 s are two laps of idle's 8 frames, so each named event is expected twice
    // and in frame order.
    for (int i = 0; i < 16; ++i)
        player.AdvanceTime(0.125f);
    EXPECT_EQ(log->received, (std::vector<std::string>{"OnStep:10", "OnStep:0.5", "OnText:seven", "OnStep:10",
                                                       "OnStep:0.5", "OnText:seven"}));

    player.Play("wave");
    // Draws frames 0 to 2 of wave, which also fires the event on frame 0 before the log is
    // cleared.
    for (int i = 0; i < 3; ++i)
        player.AdvanceTime(0.125f);
    player.AdvanceTime(0.625f); // draws frame 3; the next step draws frame 8
    log->received.clear();
    // Draws frame 8 after frame 3. The events on frames 5 and 7 were jumped over and must still
    // fire, once each; the time then stands at 1.125 s, which is frame 9.
    player.AdvanceTime(0.125f);
    EXPECT_EQ(player.GetFrameIndex(), 9);
    EXPECT_EQ(log->received, (std::vector<std::string>{"OnStep:0.5", "OnText:seven"}));
}

// Starts another clip of its player when told to by a clip event.
class ClipSwitcher : public engine::Component {
public:
    // The clip name is copied into the handler but the player is held by reference, so the player
    // must live as long as messages can arrive.
    void SwitchOn(const std::string& message, GPUSkinningPlayer& player, const std::string& clip) {
        RegisterMessage(message, [&player, clip](const engine::MessageArg&) { player.Play(clip); });
    }
};

TEST_F(PlayerTest, AClipStartedByAnEventFiresItsOwnEventsFromItsFirstFrame) {
    anim->clips[0].events = {{2, "OnSwitch", 0.0f, 1, ""}};
    // The event sits on wave's frame 0, which is never drawn in this test. It is heard only if
    // starting a clip also resets how far events have been fired.
    anim->clips[3].events = {{0, "OnWave", 0.0f, 1, ""}};
    auto* model = Model(anim);
    auto* log = model->GetSceneObject().AddComponent<MessageLog>();
    log->Listen("OnWave");
    GPUSkinningPlayer& player = Player(model);
    model->GetSceneObject().AddComponent<ClipSwitcher>()->SwitchOn("OnSwitch", player, "wave");
    player.Play("idle");
    player.AdvanceTime(0.125f);
    player.AdvanceTime(0.125f);
    player.AdvanceTime(0.25f); // idle's frame 2 starts wave, which is at its frame 2 by the next step
    player.AdvanceTime(0.125f);
    EXPECT_EQ(player.GetPlayingClipName(), "wave");
    EXPECT_EQ(log->received, (std::vector<std::string>{"OnWave:1"}));
}

TEST_F(PlayerTest, AnEndListenerMayDestroyTheModelAtOnce) {
    auto* model = Model(anim);
    engine::SceneObject* object = &model->GetSceneObject();
    // Refs turn false when their object is destroyed, so they can be asked after the step, while
    // the plain pointer and reference must not be used any more.
    const engine::Ref<engine::SceneObject> alive(object);
    GPUSkinningPlayer& player = Player(model);
    const engine::Ref<GPUSkinningPlayer> playerAlive(&player);
    player.onAnimEnd.Add([object](const std::string&) { engine::Object::DestroyImmediate(object); });
    player.Play("attack");
    // One step covers attack's whole length, so the listener destroys the model in the middle of
    // this call and the player has to last until it returns.
    player.AdvanceTime(1.0f);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(playerAlive) << "the player went with its component once the step was over";
}

TEST_F(PlayerTest, CullingModesDecideDrawingAndRootMotionOfInvisiblePlayers) {
    struct Case {
        Culling mode;
        bool visible;
        bool draws;
        bool moves;
    };
    // Drawing and root motion are decided separately: CullUpdateTransforms moves an unseen model
    // without drawing it, while CullCompletely applies no root motion even to a visible one.
    const Case cases[] = {
        {Culling::AlwaysAnimate, false, true, true},
        {Culling::AlwaysAnimate, true, true, true},
        {Culling::CullUpdateTransforms, false, false, true},
        {Culling::CullUpdateTransforms, true, true, true},
        {Culling::CullCompletely, false, false, false},
        {Culling::CullCompletely, true, true, false},
    };
    anim->clips[2].events = {{1, "OnStep", 0.0f, 1, ""}};
    for (const Case& c : cases) {
        auto* model = Model(anim);
        auto* log = model->GetSceneObject().AddComponent<MessageLog>();
        log->Listen("OnStep");
        GPUSkinningPlayer& player = Player(model);
        player.SetRootMotionEnabled(true);
        player.SetCullingMode(c.mode);
        player.SetVisible(c.visible);
        player.Play("walk");
        player.AdvanceTime(0.1f);
        // The first step draws frame 0; this one draws frame 1 of the 10 fps walk and so fires its
        // event.
        player.AdvanceTime(0.1f);
        const int mode = static_cast<int>(c.mode);
        // A property block on the renderer shows that a step has drawn.
        EXPECT_EQ(Renderer(model).HasPropertyBlock(), c.draws) << mode << " visible " << c.visible;
        EXPECT_EQ(model->GetTransform().GetPosition().z, c.moves ? 2.0f : 0.0f)
            << mode << " visible " << c.visible;
        EXPECT_EQ(log->received.size(), 1u) << "events fire in every mode";
        EXPECT_FLOAT_EQ(player.GetCurrentTime(), 0.2f) << "time always advances";
        // Removing the model each time lets the next case begin without another player on the same
        // asset.
        engine::Object::DestroyImmediate(&model->GetSceneObject());
    }
}

TEST_F(PlayerTest, NormalizedTimeAndFrames) {
    anim->clips[0].individualDifferenceEnabled = true;
    GPUSkinningPlayer& player = Player(Model(anim));
    EXPECT_EQ(player.GetPlayingClipName(), "idle") << "the default clip plays";
    // With individualDifferenceEnabled on this 1 s loop, a normalized 0.5 reads back as 1.5, one
    // whole length above 0.5.
    player.SetNormalizedTime(0.5f);
    EXPECT_FLOAT_EQ(player.GetCurrentTime(), 1.5f);
    EXPECT_EQ(player.GetTotalFrame(), 8);
    EXPECT_FLOAT_EQ(player.GetTotalTime(), 1.0f);
    player.Play("attack");
    player.SetNormalizedTime(1.0f);
    EXPECT_EQ(player.GetFrameIndex(), 9);
    EXPECT_FLOAT_EQ(player.GetNormalizedTime(), 1.0f);
    EXPECT_TRUE(player.IsTimeAtTheEndOfLoop());
    // Not a number from a script leaves the time alone; a time that is none shows the first frame.
    player.SetNormalizedTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(player.GetFrameIndex(), 9);
    player.Play("idle");
    // Leaves a time that is not finite. Converting such a float to an int is undefined in C++, so
    // the next step needs a frame chosen without that conversion.
    player.AdvanceTime(std::numeric_limits<float>::infinity());
    player.AdvanceTime(0.1f);
    EXPECT_EQ(player.GetFrameIndex(), 0);

    player.Play("pose");
    // An exact comparison also fails for a result that is not a number, as a zero span would give.
    EXPECT_EQ(player.GetNormalizedTime(), 0.0f) << "a one-frame clip";
    // Position 4 is pose, the clip now playing. The value is outside the wrap modes, and the step
    // must throw instead of choosing a frame.
    anim->clips[4].wrapMode = static_cast<Wrap>(5);
    EXPECT_THROW(player.AdvanceTime(0.1f), GPUSkinningNotImplemented);
}

TEST_F(PlayerTest, MeshesAndJointsAreMadeOnceAndStaleJointsGo) {
    // Set before Init, which makes joints for the bones exposed at that moment.
    anim->bones[1].isExposed = true;
    anim->bones[1].guid = "hand-guid";
    engine::SceneObject* object = engine::SceneObject::Create("Model");
    engine::SceneObject* stale = engine::SceneObject::Create("Old", object);
    const engine::Ref<engine::SceneObject> staleRef(stale);
    // Stands for a joint left in the hierarchy whose bone is not exposed by the asset; Init has to
    // remove it but keep what hangs below it.
    stale->AddComponent<GPUSkinningPlayerJoint>()->Init(4, "old");
    engine::SceneObject* attached = engine::SceneObject::Create("Sword", stale);
    auto* component = object->AddComponent<GPUSkinningPlayerComponent>();
    component->Init(anim);
    GPUSkinningPlayer& player = *component->GetPlayer();

    ASSERT_EQ(player.GetJoints().size(), 1u);
    GPUSkinningPlayerJoint* joint = player.GetJoints()[0];
    EXPECT_EQ(joint->GetSceneObject().GetName(), "Hand");
    EXPECT_EQ(joint->GetBoneIndex(), 1);
    EXPECT_EQ(joint->GetBoneGUID(), "hand-guid");
    EXPECT_FALSE(staleRef);
    EXPECT_EQ(attached->GetParent(), object) << "children of a stale joint stay with the model";
    EXPECT_NE(object->GetTransform().Find("Body"), nullptr) << "named after the mesh, after its last '_'";

    player.SetVisible(true);
    player.Play("walk");
    player.AdvanceTime(0.35f);
    // The step before left the time at 0.35, which is frame 3 at 10 fps, so this one poses the
    // joint for frame 3.
    player.AdvanceTime(0.1f);
    EXPECT_EQ(joint->GetTransform().GetLocalPosition(), glm::vec3(3.0f, 1.0f, 0.0f));
    engine::Object::DestroyImmediate(&joint->GetSceneObject());
    // The joint's object was destroyed from outside, and the step must drop it from the list
    // instead of posing it.
    player.AdvanceTime(0.1f);
    EXPECT_TRUE(player.GetJoints().empty());
}

} // namespace
