/*
 * Plays touches on a small battlefield and checks which drags and taps the selector reports and
 * where a slot's hint ends up. SetUp creates the camera with the selector and the ground, and Slot
 * adds slots. A gesture passes through stage pixels to the selector, which picks a slot, moves its
 * hint over the ground and calls OnDragTo. That callback fills drops until a script installs its
 * own function. Tests run one frame after creating slots and before touching them.
 */
#include "Scripts/Battle/BattleTroop.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/Camera.h"
#include "Scripts/Battle/BattleLua.h"
#include "Scripts/Battle/BattleTexts.h"
#include "Scripts/Battle/BattleTroopSelector.h"
#include "tests/Platform/UI/StageFixture.h"

#include <memory>
#include <tuple>
#include <vector>

namespace {

using engine::SceneObject;
namespace texts = battle_texts;

constexpr int kSlotLayer = 10;
constexpr int kGroundLayer = 9;
// Both layers are in the mask, so a lockable slot can be touched and can be found as a drop target
// as well as a plain one.
constexpr std::uint32_t kSlots = (1u << kSlotLayer) | (1u << BattleTroop::kLockableLayer);

// A top-down orthographic camera over a flat ground: 72 stage pixels per unit, world (0, 0, 0)
// under the stage centre (640, 360), world +x to the right and +z up the screen.
class BattleTroopTest : public ui::test::StageTest {
protected:
    void SetUp() override {
        // The stage fixture is set up first, because the objects below are created in the world it
        // prepares.
        StageTest::SetUp();
        SceneObject* object = SceneObject::Create("battle camera");
        object->GetTransform().SetPosition({0, 20, 0});
        // A pitch of 90 degrees makes the camera look straight down from y = 20.
        object->GetTransform().SetEulerAngles({90, 0, 0});
        auto* camera = object->AddComponent<render::Camera>();
        camera->SetOrthographic(true);
        // The size is half the visible height: 10 units over 720 stage pixels give the 72 pixels
        // per unit that Over relies on.
        camera->SetOrthographicSize(5.0f);
        selector = object->AddComponent<BattleTroopSelector>();
        selector->BattleTroop = kSlots;
        selector->Ground = 1u << kGroundLayer;
        // Tests that assign OnDragTo from Lua replace this function, so drops stays empty in them.
        selector->OnDragTo = [this](std::int32_t slot, std::int32_t target, std::int32_t layer) {
            drops.emplace_back(slot, target, layer);
        };
        SceneObject* ground = SceneObject::Create("ground");
        ground->SetLayer(kGroundLayer);
        // The box is 1 thick, so its top face lies at y = 0, level with the slot centres. A hint
        // dragged over it therefore keeps y = 0.
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<physics::BoxCollider>()->SetSize({100, 1, 100});
    }

    // A 2 x 1 x 2 slot centred at (x, 0, 0) with its icon, hint and lock icon children.
    static BattleTroop* Slot(float x, int layer = kSlotLayer, bool draggable = true) {
        SceneObject* object = SceneObject::Create("slot");
        object->SetLayer(layer);
        object->GetTransform().SetPosition({x, 0, 0});
        object->AddComponent<physics::BoxCollider>()->SetSize({2, 1, 2});
        // The named children are created before the BattleTroop is added, so they exist whenever
        // it looks them up.
        SceneObject::Create(std::string(texts::kSlotIcon), object);
        SceneObject::Create(std::string(texts::kLockIcon), object);
        SceneObject* hint = SceneObject::Create(std::string(texts::kHint), object);
        SceneObject::Create(std::string(texts::kHintTaken), hint);
        SceneObject::Create(std::string(texts::kHintFree), hint);
        auto* troop = object->AddComponent<BattleTroop>();
        // The slot's own layer is in this mask too, so a drop back over itself is a case of its
        // own, covered below.
        troop->OverlapMask = kSlots;
        troop->SetIsDraggable(draggable);
        return troop;
    }

    // For example, x = -4 maps to pixel 352 and x = 4 to pixel 928; z is fixed at 0, the middle
    // row.
    static glm::vec2 Over(float x) { return {640.0f + 72.0f * x, 360.0f}; }
    // The selector reports ids as 32-bit integers, so the expected value is narrowed the same way
    // before comparing.
    static std::int32_t Id(const BattleTroop* troop) {
        return static_cast<std::int32_t>(troop->GetTransform().GetInstanceID());
    }
    // The path must name an existing child, since the found transform is dereferenced. The result
    // is the object's own flag and ignores inactive parents.
    static bool Shown(const BattleTroop* troop, std::string_view path) {
        return troop->GetTransform().Find(path)->GetSceneObject().IsActiveSelf();
    }
    // A Lua environment with the scene and battle classes, after the script ran.
    static std::unique_ptr<lua::Environment> Scripts(const char* script) {
        auto env = std::make_unique<lua::Environment>();
        lua::BindScene(*env);
        BindBattle(*env);
        // A script error is recorded with ADD_FAILURE because the fatal ASSERT macros need a
        // function returning void. The environment is returned even then.
        if (const auto error = env->DoString(script, "=test"))
            ADD_FAILURE() << error->Message();
        return env;
    }
    // The drag passes through the midpoint and reaches the end before the release, so the hint
    // already lies at the drop point when the finger lifts.
    void DragFromTo(float from, float to) {
        Press(Over(from));
        Drag(Over((from + to) / 2));
        Drag(Over(to));
        Release(Over(to));
    }

    BattleTroopSelector* selector = nullptr;
    // Each entry holds the touched slot's id, the target's id or 0 for none, and the touched
    // slot's layer, in the order reported.
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> drops;
};

TEST_F(BattleTroopTest, DropOnAnotherSlotReportsItAndLeavesTheHint) {
    BattleTroop* a = Slot(-4);
    BattleTroop* b = Slot(4);
    Frame({});
    EXPECT_FALSE(Shown(a, "Hint/Taken"));
    EXPECT_FALSE(Shown(a, "Hint/Free"));
    // Slot b covers x from 3 to 5. Dropping off centre at 4.3 tells a hint left at the finger from
    // one snapped to the slot's centre at 4.
    DragFromTo(-4, 4.3f);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], std::make_tuple(Id(a), Id(b), kSlotLayer));
    EXPECT_EQ(a->GetTargetTransform(), &b->GetTransform());
    EXPECT_TRUE(Shown(a, "Hint/Taken"));
    EXPECT_NEAR(a->GetHint()->GetPosition().x, 4.3f, 1e-4f) << "left for the scripts";
    // The selector lets go of the slot even though the hint stays out for the script to deal with.
    EXPECT_EQ(selector->GetHeldTroop(), nullptr);
}

TEST_F(BattleTroopTest, DropsWithoutASingleFreeTargetSendTheHintHome) {
    const struct {
        const char* name;
        float to;
    } cases[] = {{"over two slots", 3.0f},
                 {"over nothing", 7.5f},
                 {"back over itself", -3.8f},
                 {"on a locked lockable slot", -8.0f}};
    // The slots are 2 wide: this one covers -5 to -3, the next two cover 1 to 3 and 3 to 5, and
    // the locked one -9 to -7. So 3.0 lies on the shared edge of two slots, and 7.5 lies beyond
    // the last one.
    BattleTroop* a = Slot(-4);
    Slot(2);
    Slot(4);
    BattleTroop* locked = Slot(-8, BattleTroop::kLockableLayer, false);
    locked->SetLock(true);
    Frame({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share slot a and run in turn. Each needs the previous one to have sent the
        // hint home, and drops is cleared so that a report is blamed on the right case.
        drops.clear();
        DragFromTo(-4, c.to);
        EXPECT_TRUE(drops.empty());
        EXPECT_EQ(a->GetTargetTransform(), nullptr);
        EXPECT_EQ(a->GetHint()->GetPosition(), glm::vec3(-4, 0, 0));
        EXPECT_FALSE(Shown(a, "Hint/Free"));
    }
}

TEST_F(BattleTroopTest, ASecondTouchNeitherMovesNorDropsTheHeldSlot) {
    using engine::TouchPhase;
    BattleTroop* a = Slot(-4);
    BattleTroop* b = Slot(4);
    Frame({});
    Press(Over(-4));
    Drag(Over(4.3f));
    // Finger 0 rests on slot b while finger 1 begins, moves and ends elsewhere. Every frame lists
    // both fingers, so the first never appears to be lifted.
    Frame({At(0, Over(4.3f), TouchPhase::Stationary), At(1, Over(-8), TouchPhase::Began)});
    Frame({At(0, Over(4.3f), TouchPhase::Stationary), At(1, Over(0), TouchPhase::Moved)});
    Frame({At(0, Over(4.3f), TouchPhase::Stationary), At(1, Over(0), TouchPhase::Ended)});
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(selector->GetHeldTroop(), a);
    EXPECT_NEAR(a->GetHint()->GetPosition().x, 4.3f, 1e-4f);
    // Lifting the holding finger still completes the drop, with slot b as the target.
    Release(Over(4.3f));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], std::make_tuple(Id(a), Id(b), kSlotLayer));
}

TEST_F(BattleTroopTest, TapsReportTargetZeroAndLockedSlotsDoNotMove) {
    BattleTroop* free = Slot(-4);
    BattleTroop* locked = Slot(4, BattleTroop::kLockableLayer, false);
    // This slot can be touched but is neither draggable nor locked, so the third gesture below
    // must add no report.
    BattleTroop* fixed = Slot(0, kSlotLayer, false);
    locked->SetLock(true);
    Frame({});
    Press(Over(-4));
    Release(Over(-4));
    // The locked slot is dragged right onto another slot, yet it is reported like a tap with
    // target 0, and its hint stays at x = 4.
    DragFromTo(4, -4);
    DragFromTo(0, -4);
    ASSERT_EQ(drops.size(), 2u) << "a slot neither draggable nor locked is ignored";
    EXPECT_EQ(drops[0], std::make_tuple(Id(free), 0, kSlotLayer));
    EXPECT_EQ(drops[1], std::make_tuple(Id(locked), 0, BattleTroop::kLockableLayer));
    EXPECT_EQ(locked->GetHint()->GetPosition(), glm::vec3(4, 0, 0));
    EXPECT_EQ(fixed->GetHint()->GetPosition(), glm::vec3(0, 0, 0));
}

TEST_F(BattleTroopTest, TouchesOnUIOrOnCollidersWithoutASlotAreIgnored) {
    Slot(-4);
    SceneObject* crate = SceneObject::Create("crate");
    // The crate is on a layer the selector looks at, but it has no BattleTroop, so a touch that
    // hits it has nothing to hold.
    crate->SetLayer(kSlotLayer);
    crate->GetTransform().SetPosition({4, 0, 0});
    crate->AddComponent<physics::BoxCollider>()->SetSize({2, 1, 2});
    // The panel lies over pixel (352, 360), where the slot at x = -4 appears, so the press lands
    // on the UI first. The drag then ends at pixel 640, clear of the panel.
    Panel("bar", 0, 300, 400, 120);
    Frame({});
    DragFromTo(-4, 0);
    Press(Over(4));
    Release(Over(4));
    EXPECT_TRUE(drops.empty());
}

TEST_F(BattleTroopTest, IconsFollowTheLockAndTheShowFlag) {
    BattleTroop* plain = Slot(-4);
    BattleTroop* lockable = Slot(4, BattleTroop::kLockableLayer);
    Frame({});
    EXPECT_FALSE(Shown(plain, texts::kSlotIcon)) << "hidden until ShowSlotIcon";
    // The lock icon object starts out active; a lockable slot that is not locked hides it.
    EXPECT_FALSE(Shown(lockable, texts::kLockIcon));
    lockable->ShowSlotIcon(true);
    EXPECT_TRUE(Shown(lockable, texts::kSlotIcon));
    lockable->SetLock(true);
    EXPECT_TRUE(Shown(lockable, texts::kLockIcon));
    EXPECT_FALSE(Shown(lockable, texts::kSlotIcon));
    // Turning the flag off on a locked slot hides the lock icon as well, so neither icon remains.
    lockable->ShowSlotIcon(false);
    EXPECT_FALSE(Shown(lockable, texts::kLockIcon));
    plain->ShowSlotIcon(true);
    EXPECT_TRUE(Shown(plain, texts::kSlotIcon));
    EXPECT_TRUE(Shown(plain, texts::kLockIcon)) << "only the lockable layer manages a lock icon";
}

TEST_F(BattleTroopTest, AScriptCallbackMayDropItselfWhileItRuns) {
    BattleTroop* a = Slot(-4);
    Frame({});
    // The function clears the field that holds it and forces a collection while still running. It
    // must stay alive until it returns, since it uses its arguments and heard afterwards.
    const auto env = Scripts(R"(
        local N = Native
        heard = {}
        selector = N.SceneObject.Find("battle camera"):GetComponent(N.typeof(N.BattleTroopSelector))
        selector.OnDragTo = function(slot, target, layer)
            selector.OnDragTo = nil
            collectgarbage()
            heard[#heard + 1] = slot .. ":" .. target .. ":" .. layer
        end
    )");
    Press(Over(-4));
    Release(Over(-4));
    // The second tap finds no callback and must pass without an entry or an error.
    Press(Over(-4));
    Release(Over(-4));
    const auto read =
        env->DoString("assert(#heard == 1 and selector.OnDragTo == nil); result = heard[1]", "=test");
    ASSERT_FALSE(read) << read->Message();
    EXPECT_EQ(env->Global().Get("result").AsString(),
              std::to_string(Id(a)) + ":0:" + std::to_string(kSlotLayer));
    EXPECT_TRUE(drops.empty());
}

TEST_F(BattleTroopTest, ScriptsMatchTheReportedIdsToTheirSlots) {
    BattleTroop* a = Slot(-4);
    BattleTroop* b = Slot(4);
    a->GetSceneObject().SetName("left");
    b->GetSceneObject().SetName("right");
    Frame({});
    // The script uses instance ids as table keys, so the id Lua reads from a transform must equal
    // the one passed to OnDragTo; otherwise a lookup gives nil and the concatenation fails.
    const auto env = Scripts(R"(
        local N = Native
        local byId = {}
        for _, name in ipairs({"left", "right"}) do
            byId[N.SceneObject.Find(name).transform:GetInstanceID()] = name
        end
        selector = N.SceneObject.Find("battle camera"):GetComponent(N.typeof(N.BattleTroopSelector))
        selector.OnDragTo = function(slot, target, layer)
            moved = byId[slot] .. "->" .. byId[target]
        end
    )");
    DragFromTo(-4, 4.3f);
    EXPECT_EQ(env->Global().Get("moved").AsString(), "left->right");
}

// The battle camera outlives a restart: a tap after the old environment closed passes over its
// function, and the new environment's function hears the next one.
TEST_F(BattleTroopTest, ACallbackOfAClosedEnvironmentIsPassedOverUntilANewOneIsSet) {
    BattleTroop* a = Slot(-4);
    Frame({});
    const char* script = R"(
        local N = Native
        selector = N.SceneObject.Find("battle camera"):GetComponent(N.typeof(N.BattleTroopSelector))
        selector.OnDragTo = function(slot, target, layer) tapped = slot end
    )";
    // The environment is closed and freed within this statement, while the selector still holds
    // the function it created.
    Scripts(script)->Dispose();
    // Clearing the log here makes the count below cover just the tap on the dead callback.
    log.Clear();
    Press(Over(-4));
    Release(Over(-4));
    Frame({});
    EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 0u);
    const auto env = Scripts(script);
    Press(Over(-4));
    Release(Over(-4));
    EXPECT_EQ(env->Global().Get("tapped").AsInteger(), Id(a));
}

TEST_F(BattleTroopTest, DestroyedSelectorDropsItsCallback) {
    Slot(-4);
    Frame({});
    engine::Object::Destroy(selector);
    // This frame lets the destruction take effect before the tap.
    Frame({});
    Press(Over(-4));
    Release(Over(-4));
    EXPECT_TRUE(drops.empty());
}

} // namespace
