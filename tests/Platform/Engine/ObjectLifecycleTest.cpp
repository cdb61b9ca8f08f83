/*
 * Drives scene objects through creation, activation, frames and destruction, and checks which
 * component hooks run and in what order. Recorders added to the objects append "name:Hook" lines
 * to a journal; a test steps the world with World::RunFrame and compares the whole journal, so a
 * missing, extra or reordered hook fails it. Small local components cover what a journal cannot
 * show: a throwing hook, an update counter and a component added in mid-frame. Exact journals
 * depend on the frame lengths, because a fixed step of 0.02 s adds FixedUpdate entries once enough
 * time has built up.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

#include <stdexcept>

using namespace engine;
using Journal = std::vector<std::string>;

using ObjectLifecycle = EngineTest;

TEST_F(ObjectLifecycle, AwakeAndOnEnableRunInsideAddStartRunsOnceBeforeFirstUpdate) {
    auto* object = SceneObject::Create("a");
    AddRecorder(object, journal, "r");
    EXPECT_EQ(journal, (Journal{"r:Awake", "r:OnEnable"}));
    World::RunFrame(0.01f);
    World::RunFrame(0.01f);
    // The second frame completes the first fixed step (0.02 s), which comes before Update.
    EXPECT_EQ(journal, (Journal{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate",
                                "r:FixedUpdate", "r:Update", "r:LateUpdate"}));
}

TEST_F(ObjectLifecycle, InactiveObjectDefersAwakeAndActivationCascadesToActiveChildrenOnly) {
    auto* parent = SceneObject::Create("parent");
    auto* child = SceneObject::Create("child", parent);
    auto* sleeper = SceneObject::Create("sleeper", parent);
    // Turned off on its own account, before the parent, so that switching the parent back on must
    // leave it asleep.
    sleeper->SetActive(false);
    parent->SetActive(false);
    AddRecorder(parent, journal, "p");
    AddRecorder(child, journal, "c");
    AddRecorder(sleeper, journal, "s");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_TRUE(child->IsActiveSelf());

    // Awake was held back while the hierarchy was inactive and now runs together with OnEnable,
    // parent first. No "s" entries appear, because the sleeper's own flag is still off.
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));
    journal.clear();
    // The second switch-off gives OnDisable alone, again parent before child.
    parent->SetActive(false);
    EXPECT_EQ(journal, (Journal{"p:OnDisable", "c:OnDisable"}));
    journal.clear();
    World::RunFrame(0.01f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ObjectLifecycle, DisabledComponentSkipsStartAndUpdateUntilEnabled) {
    auto* recorder = AddRecorder(SceneObject::Create("a"), journal, "r");
    // Disabling takes effect at once, before any frame has run, so Start is still owed. It comes
    // after the later OnEnable, in the first frame that finds the component enabled.
    recorder->SetEnabled(false);
    World::RunFrame(0.01f);
    EXPECT_EQ(journal, (Journal{"r:Awake", "r:OnEnable", "r:OnDisable"}));
    journal.clear();
    recorder->SetEnabled(true);
    World::RunFrame(0.01f);
    EXPECT_EQ(journal, (Journal{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(ObjectLifecycle, DestroyIsDeferredAndSearchesSkipTheObjectMeanwhile) {
    auto* parent = SceneObject::Create("doomed");
    auto* child = SceneObject::Create("child", parent);
    AddRecorder(parent, journal, "p");
    AddRecorder(child, journal, "c");
    // Gets Start out of the way so that the journal below holds just the destruction. Two frames
    // of 0.005 s add up to 0.01 s, short of the 0.02 s fixed step, so no FixedUpdate entry can
    // slip in.
    World::RunFrame(0.005f);
    journal.clear();
    Ref<SceneObject> parentRef(parent);
    Ref<SceneObject> childRef(child);

    Object::Destroy(parent);
    // Destroy marks the object and leaves it in memory, so the Ref still holds. Searches by name,
    // component and type skip it from this moment, and its child too, although just the parent was
    // passed.
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(parent->IsDestroying());
    EXPECT_FALSE(parent->IsDestroyed());
    EXPECT_EQ(SceneObject::Find("doomed"), nullptr);
    EXPECT_EQ(SceneObject::Find("child"), nullptr);
    EXPECT_EQ(parent->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(World::FindObjectOfType<Recorder>(), nullptr);

    World::RunFrame(0.005f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(parentRef.Get(), nullptr);
    // The marked objects still get their Update and LateUpdate in this frame. Teardown then goes
    // in two passes: OnDisable for parent and child, and after that OnDestroy for both.
    EXPECT_EQ(journal, (Journal{"p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate", "p:OnDisable",
                                "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
    EXPECT_EQ(World::GetObjectCount(), 0u);
}

TEST_F(ObjectLifecycle, DestroyImmediateAndComponentRemoval) {
    auto* object = SceneObject::Create("a");
    auto* recorder = AddRecorder(object, journal, "r");
    Ref<Recorder> ref(recorder);
    Object::DestroyImmediate(recorder);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal, (Journal{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
    // The component that remains is the transform, which counts as one.
    EXPECT_EQ(object->GetComponentCount(), 1u);

    // A transform cannot be removed from its object: the request is logged as an error. The frame
    // is run first so that a deferred removal would have had its chance to show in the count.
    Object::Destroy(&object->GetTransform());
    World::RunFrame(0.01f);
    EXPECT_TRUE(log.Contains(LogType::Error, "Transform"));
    EXPECT_EQ(object->GetComponentCount(), 1u);

    Ref<SceneObject> objectRef(object);
    Object::DestroyImmediate(object);
    EXPECT_FALSE(objectRef);
}

TEST_F(ObjectLifecycle, InstanceIdsAreUniqueAndNeverReused) {
    auto* first = SceneObject::Create("a");
    uint32_t firstId = first->GetInstanceID();
    uint32_t transformId = first->GetTransform().GetInstanceID();
    EXPECT_NE(firstId, transformId);
    // Reset drops the objects but not the id counter, so the new object's id lies above both old
    // ones, and a stale id cannot match a new object.
    World::Reset();
    auto* second = SceneObject::Create("a");
    EXPECT_GT(second->GetInstanceID(), std::max(firstId, transformId));
}

TEST_F(ObjectLifecycle, RefComparesByObjectAndDiesWithIt) {
    auto* a = SceneObject::Create("a");
    auto* b = SceneObject::Create("b");
    Ref<SceneObject> ra(a);
    // Same object behind another pointer type: the two refs must still compare equal.
    Ref<Object> raBase(a);
    EXPECT_TRUE(ra == raBase);
    EXPECT_FALSE(ra == Ref<SceneObject>(b));
    EXPECT_EQ(ra->GetName(), "a");
    Ref<SceneObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    Object::DestroyImmediate(a);
    EXPECT_TRUE(ra == nullptr);
}

namespace {
class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};
class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};
class Spawner : public Component {
public:
    Counter* spawned = nullptr;

protected:
    void Update() override {
        // Adds the counter once; later updates find the pointer set and leave it alone.
        if (!spawned)
            spawned = GetSceneObject().AddComponent<Counter>();
    }
};
} // namespace

TEST_F(ObjectLifecycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    auto* object = SceneObject::Create("a");
    // Added ahead of the counter, so the counter's two updates show that a throw does not cut the
    // frame short. Two logged exceptions for two frames show that the thrower is not switched off
    // after its first failure.
    object->AddComponent<Thrower>();
    auto* counter = object->AddComponent<Counter>();
    World::RunFrame(0.01f);
    World::RunFrame(0.01f);
    EXPECT_EQ(counter->updates, 2);
    EXPECT_EQ(log.Count(LogType::Exception), 2u);
    EXPECT_TRUE(log.Contains(LogType::Exception, "boom"));
}

TEST_F(ObjectLifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    auto* spawner = SceneObject::Create("a")->AddComponent<Spawner>();
    World::RunFrame(0.01f);
    ASSERT_NE(spawner->spawned, nullptr);
    // A component born during Update waits for the next frame, hence 0 here and 1 after one more
    // frame.
    EXPECT_EQ(spawner->spawned->updates, 0);
    World::RunFrame(0.01f);
    EXPECT_EQ(spawner->spawned->updates, 1);
}

TEST_F(ObjectLifecycle, PauseAndQuitReachActiveEnabledComponents) {
    AddRecorder(SceneObject::Create("a"), journal, "a");
    auto* off = SceneObject::Create("off");
    AddRecorder(off, journal, "off");
    off->SetActive(false);
    // Drops the Awake, OnEnable and OnDisable entries of the setup, leaving the journal to the
    // pause and quit hooks.
    journal.clear();
    World::Pause(true);
    World::Pause(false);
    World::Quit();
    EXPECT_EQ(journal, (Journal{"a:Pause", "a:Resume", "a:Quit"}));
    EXPECT_TRUE(World::IsQuitting());
}
