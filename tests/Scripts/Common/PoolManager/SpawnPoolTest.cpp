/*
 * Covers the life of pooled instances: preloading, spawning, parking, culling and destruction,
 * along with the registry of pools by name. Spawn takes a parked instance if there is one and
 * otherwise makes a new one up to the limit; Despawn parks it again, which can start the culling
 * routine. Culling, preloading over time, delayed despawning and engine destruction go on in
 * frames, so the tests step frames before they check them. The last two tests build pools and
 * pre-placed items from JSON documents.
 */
#include "tests/Scripts/Common/PoolManager/PoolFixture.h"

#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/Time.h"
#include "Scripts/Common/PoolManager/PoolErrors.h"
#include "Scripts/Common/PoolManager/PreRuntimePoolItem.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cmath>

#include <string>
#include <vector>

namespace {

using engine::LogType;
using engine::SceneObject;
using engine::Transform;
using pools::PoolManager;

TEST_F(PoolTest, ThePoolRegistersUnderTheNameItsObjectGives) {
    EXPECT_EQ(pool->poolName, "Props");
    EXPECT_EQ(PoolManager::Pools()["Props"], pool);
    EXPECT_THROW(PoolManager::Pools()["Nope"], pools::KeyNotFoundError);

    SceneObject* owner = SceneObject::Create("Owner");
    // A taken name gives null and leaves the object as it was, whereas looking up an unknown name
    // throws.
    EXPECT_EQ(PoolManager::Pools().Create("Props", *owner), nullptr) << "the name is taken";
    EXPECT_EQ(owner->GetName(), "Owner");
    pools::SpawnPool* owned = PoolManager::Pools().Create("Effects", *owner);
    // A pool put on an existing object takes the given name, while the object keeps its own.
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->poolName, "Effects");
    EXPECT_EQ(owner->GetName(), "Owner");
}

TEST_F(PoolTest, FirstSpawnOfAnUnknownTemplateMakesExactlyOneInstance) {
    // An unknown template gets a template pool on the spot, which preloads one instance. Spawn
    // hands out that same instance, so the total is 1 and not 2.
    Transform* instance = pool->Spawn(crate);
    ASSERT_NE(instance, nullptr);
    pools::TemplatePool* templatePool = pool->GetTemplatePool(crate);
    ASSERT_NE(templatePool, nullptr);
    EXPECT_EQ(templatePool->totalCount(), 1);
    EXPECT_EQ(templatePool->spawned().size(), 1u);
    EXPECT_EQ(instance->GetSceneObject().GetName(), "Crate(Clone)001");
    EXPECT_TRUE(instance->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(instance->GetParent(), pool->group());
    EXPECT_TRUE(pool->IsSpawned(instance));
    EXPECT_EQ(pool->GetTemplate(instance), &crate->GetTransform());
    EXPECT_EQ(pool->templates()["Crate"], &crate->GetTransform());
    // Spawning by name works because the first spawn registered the template. A name without a
    // template pool throws, since there is no object to copy.
    EXPECT_EQ(pool->Spawn(std::string("Crate"))->GetSceneObject().GetName(), "Crate(Clone)002");
    EXPECT_THROW(pool->Spawn(std::string("Barrel")), pools::KeyNotFoundError);
}

TEST_F(PoolTest, TheGroupsPlacementStandsInForAZeroPlacementOnlyOnNewInstances) {
    const glm::vec3 groupPosition(5.0f, 0.0f, 0.0f);
    const glm::quat groupRotation = glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f));
    pool->group()->SetPosition(groupPosition);
    pool->group()->SetRotation(groupRotation);
    const glm::vec3 origin(0.0f);
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    // The first spawn reuses the instance that preloading has just made and takes the zero
    // position literally. The second finds none parked and makes one, and there zero position and
    // identity rotation give way to the group's placement.
    Transform* preloaded = pool->Spawn(crate, origin, identity);
    Transform* made = pool->Spawn(crate, origin, identity);
    EXPECT_LT(glm::length(preloaded->GetPosition()), 1e-5f) << "the preloaded one is reused where asked";
    EXPECT_LT(glm::distance(made->GetPosition(), groupPosition), 1e-5f);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_GT(std::abs(glm::dot(made->GetRotation(), groupRotation)), 0.99999f);
    pool->Despawn(made);
    // The same instance, now reused, goes to the origin this time, although the arguments have not
    // changed.
    EXPECT_EQ(pool->Spawn(crate, origin, identity), made);
    EXPECT_LT(glm::length(made->GetPosition()), 1e-5f);
    EXPECT_GT(std::abs(made->GetRotation().w), 0.99999f);
}

TEST_F(PoolTest, ALimitOfThreeRefusesTheFourthSpawnEvenWithFifo) {
    auto options = Configure(crate);
    options->limitInstances = true;
    options->limitAmount = 3;
    // The flag does not make the pool take back the oldest instance: at the limit, Spawn still
    // returns null.
    options->limitFIFO = true;
    pool->CreateTemplatePool(options);
    std::vector<Transform*> spawned;
    for (int i = 0; i < 3; ++i)
        spawned.push_back(pool->Spawn(crate));
    for (Transform* instance : spawned)
        EXPECT_NE(instance, nullptr);
    EXPECT_EQ(pool->Spawn(crate), nullptr);
    EXPECT_EQ(pool->Count(), 3);
    // Parking does not lower the total of three, but it leaves an instance to reuse, so the next
    // spawn needs no new one.
    pool->Despawn(spawned[1]);
    EXPECT_EQ(pool->Spawn(crate), spawned[1]) << "a parked instance is reused";
}

TEST_F(PoolTest, DuplicateTemplatePoolsAreRefused) {
    pool->CreateTemplatePool(Configure(crate));
    EXPECT_THROW(pool->CreateTemplatePool(Configure(crate)), pools::DuplicatePoolError);
    SceneObject* sameName = SceneObject::Create("Crate");
    // A different object with the same name is refused as well, because templates are also looked
    // up by name and one would hide the other.
    EXPECT_THROW(pool->CreateTemplatePool(Configure(sameName)), pools::DuplicatePoolError);
}

TEST_F(PoolTest, SpawnAndDespawnMessagesReachTheInstanceAndItsChildren) {
    // Made as a child of the template, so it is copied into the instance.
    SceneObject* child = SceneObject::Create("Lid", crate);
    (void)child;
    std::vector<std::string> heard;
    auto listen = [&](SceneObject& object) {
        auto* listener = object.GetTransform().GetComponent<Transform>();
        listener->RegisterMessage(std::string(pools::texts::kSpawnMessage),
                                  [&](const engine::MessageArg& arg) {
                                      heard.push_back("spawn " + object.GetName() +
                                                      (arg.GetObject() == pool ? "" : " (wrong pool)"));
                                  });
        listener->RegisterMessage(std::string(pools::texts::kDespawnMessage), [&](const engine::MessageArg&) {
            heard.push_back("despawn " + object.GetName());
        });
    };
    // Listeners are attached while the instance is being made, because the spawn message goes out
    // before Spawn returns; registering afterwards would miss it.
    pool->instantiateDelegates = [&](SceneObject& prefab, const glm::vec3& position,
                                     const glm::quat& rotation) {
        SceneObject* made = engine::Instantiate(prefab, position, rotation);
        made->VisitTree(
            [&](SceneObject& object) {
                listen(object);
                return true;
            },
            true);
        return made;
    };
    Transform* instance = pool->Spawn(crate);
    pool->Despawn(instance);
    // The parent hears a message before its child. The preloading behind this first spawn adds no
    // message of its own, and the pool numbers the root but leaves "Lid" as it is.
    EXPECT_EQ(heard, (std::vector<std::string>{"spawn Crate(Clone)001", "spawn Lid",
                                               "despawn Crate(Clone)001", "despawn Lid"}));
    EXPECT_FALSE(instance->GetSceneObject().IsActiveSelf());
}

TEST_F(PoolTest, DespawnAllParksAndDestroyingATemplatePoolOrClearingDestroysTheInstances) {
    SceneObject* barrel = SceneObject::Create("Barrel");
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<Transform> first = pool->Spawn(crate);
    engine::Ref<Transform> second = pool->Spawn(crate);
    engine::Ref<Transform> keg = pool->Spawn(barrel);
    pool->DespawnAll();
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_FALSE(first->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(pool->GetTemplatePool(crate)->despawned().size(), 2u);
    EXPECT_EQ(pool->Spawn(barrel), keg.Get());
    // Puts one crate back in use, so the template pool is destroyed with one instance spawned and
    // one parked.
    pool->Spawn(crate);

    pool->DestroyTemplatePool(crate);
    EXPECT_EQ(pool->GetTemplatePool(crate), nullptr);
    EXPECT_FALSE(pool->templates().ContainsKey("Crate"));
    EXPECT_EQ(pool->Count(), 1) << "only the barrel is still spawned";
    // Destruction takes effect with the frame, so the references are checked after it.
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);

    pool->Clear();
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_EQ(pool->templates().Count(), 0);
    Frames(1);
    EXPECT_FALSE(keg);
}

TEST_F(PoolTest, MisuseIsLoggedAndChangesNothing) {
    Transform* instance = pool->Spawn(crate);
    pool->Despawn(instance);
    pool->Despawn(instance);
    EXPECT_TRUE(log.Contains(LogType::Error, "is already despawned"));
    SceneObject* stranger = SceneObject::Create("Stranger");
    pool->Despawn(&stranger->GetTransform());
    EXPECT_TRUE(log.Contains(LogType::Error, "Stranger was not spawned by this pool"));
    // Neither the second despawn nor the foreign object was added to the pool's books.
    EXPECT_EQ(pool->GetTemplatePool(crate)->totalCount(), 1);
}

TEST_F(PoolTest, CullingDestroysTheOldestParkedOnePerPass) {
    auto options = Configure(crate);
    options->cullDespawned = true;
    options->cullAbove = 2;
    options->cullDelay = 1;
    options->cullMaxPerPass = 1;
    pool->CreateTemplatePool(options);
    std::vector<Transform*> spawned;
    // Five instances against a threshold of 2 leave three to cull, one per pass and one pass per
    // second: 001, 002 and 003 at about 1, 2 and 3 seconds.
    for (int i = 0; i < 5; ++i)
        spawned.push_back(pool->Spawn(crate));
    std::vector<std::pair<std::string, float>> destroyed;
    // The hook takes the place of the pool's own destruction, so it must destroy the instance
    // itself as well as note its name and the time.
    pool->destroyDelegates = [&](SceneObject& instance) {
        destroyed.emplace_back(instance.GetName(), engine::Time::GetTime());
        engine::Object::Destroy(&instance);
    };
    for (Transform* instance : spawned)
        pool->Despawn(instance);
    // Five seconds leave room for a fourth pass, which must not happen once two instances remain.
    Frames(50);
    ASSERT_EQ(destroyed.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(destroyed[i].first, "Crate(Clone)00" + std::to_string(i + 1));
        // A pass runs on a frame boundary, so it may be off by one step of 0.1 seconds; the
        // tolerance is slightly wider.
        EXPECT_NEAR(destroyed[i].second, 1.0f + static_cast<float>(i), 0.11f);
    }
    EXPECT_EQ(options->totalCount(), 2);
    EXPECT_FALSE(options->cullingRunning());
}

TEST_F(PoolTest, CullingKeepsRetryingWhileTheSpawnedInstancesAloneExceedTheThreshold) {
    auto options = Configure(crate);
    options->cullDespawned = true;
    options->cullAbove = 1;
    options->cullDelay = 1;
    pool->CreateTemplatePool(options);
    Transform* first = pool->Spawn(crate);
    Transform* second = pool->Spawn(crate);
    pool->Spawn(crate);
    // Three instances with one parked: culling can bring the total down to 2, still above the
    // threshold of 1. The routine keeps running and waits for another to be parked.
    pool->Despawn(first);
    Frames(35);
    EXPECT_EQ(options->totalCount(), 2) << "only the parked one was culled";
    EXPECT_TRUE(options->cullingRunning()) << "two in use still exceed the threshold";
    // With a second instance parked the next pass can reach the threshold, after which the routine
    // ends.
    pool->Despawn(second);
    Frames(20);
    EXPECT_EQ(options->totalCount(), 1);
    EXPECT_FALSE(options->cullingRunning());
}

TEST_F(PoolTest, CullingWithAutoDestroyRemovesTheEmptiedTemplatePool) {
    auto options = Configure(crate);
    options->cullDespawned = true;
    options->cullAbove = 0;
    options->cullDelay = 1;
    options->autoDestroy = true;
    // No spawn or despawn follows. The instance made by preloading is already parked, which is
    // enough to start culling; once it is gone, autoDestroy removes the empty template pool.
    pool->CreateTemplatePool(options);
    Frames(20);
    EXPECT_EQ(pool->GetTemplatePool(crate), nullptr);
    EXPECT_FALSE(pool->templates().ContainsKey("Crate"));
}

TEST_F(PoolTest, PreloadingFiveOverTwoFramesMakesOnePerFrameInGroupsOfTwoAndThree) {
    auto options = Configure(crate);
    options->preloadCount = 5;
    options->preloadTime = true;
    options->preloadFrames = 2;
    pool->CreateTemplatePool(options);
    // The first total is read before a frame has run: preloading over time makes nothing inside
    // CreateTemplatePool.
    std::vector<int> totals{options->totalCount()};
    // Five instances over two steps split into 2 and 3, the remainder going to the last group.
    // They still appear one per frame, and the sixth frame shows that preloading stops at 5.
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        totals.push_back(options->totalCount());
    }
    EXPECT_EQ(totals, (std::vector<int>{0, 1, 2, 3, 4, 5, 5})) << "the delay wait ends in the next frame";
    EXPECT_EQ(options->despawned().size(), 5u);
}

TEST_F(PoolTest, PreloadingTerminatesWithNoFramesOrAFailingHook) {
    auto overTime = Configure(crate);
    overTime->preloadCount = 3;
    overTime->preloadTime = true;
    // Zero frames must neither divide by zero nor stall: all three instances are still made.
    overTime->preloadFrames = 0;
    pool->CreateTemplatePool(overTime);
    Frames(5);
    EXPECT_EQ(overTime->totalCount(), 3);

    SceneObject* barrel = SceneObject::Create("Barrel");
    int attempts = 0;
    pool->instantiateDelegates = [&](SceneObject&, const glm::vec3&, const glm::quat&) -> SceneObject* {
        ++attempts;
        return nullptr;
    };
    auto immediate = Configure(barrel);
    immediate->preloadCount = 4;
    pool->CreateTemplatePool(immediate);
    // A null instance ends the preloading at once. Going on until the total reached 4 would never
    // finish, as the total stays at 0.
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(immediate->totalCount(), 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "could not make an instance"));
}

TEST_F(PoolTest, InstancesDestroyedFromOutsideAreDropped) {
    Transform* first = pool->Spawn(crate);
    Transform* second = pool->Spawn(crate);
    // Goes past the pool, which has to notice by itself that a spawned instance is gone.
    engine::Object::Destroy(&first->GetSceneObject());
    Frames(1);
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_EQ(pool->GetTemplatePool(crate)->totalCount(), 1);
    pool->Despawn(second);
    // The same for a parked instance. If the pool kept it, the next Spawn would hand out a
    // destroyed object.
    engine::Object::Destroy(&second->GetSceneObject());
    Frames(1);
    Transform* fresh = pool->Spawn(crate);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(pool->GetTemplatePool(crate)->totalCount(), 1);
}

TEST_F(PoolTest, ClearAllDespawnKeepsTemplatePoolsInUseReadyToCullAgain) {
    auto options = Configure(crate);
    options->cullDespawned = true;
    options->cullAbove = 0;
    pool->CreateTemplatePool(options);
    Transform* kept = pool->Spawn(crate);
    pool->Spawn(crate);
    // Parking one of the two leaves the total above the threshold of 0, so culling is under way
    // when ClearAllDespawn is called.
    pool->Despawn(kept);
    ASSERT_TRUE(options->cullingRunning());
    SceneObject* barrel = SceneObject::Create("Barrel");
    pool->CreateTemplatePool(Configure(barrel));

    // Parked instances go, and a template pool with nothing in use goes with them. The crate's
    // stays because one instance is still out.
    pool->ClearAllDespawn();
    EXPECT_EQ(pool->GetTemplatePool(barrel), nullptr) << "nothing of it was in use";
    EXPECT_EQ(options->despawned().size(), 0u);
    EXPECT_EQ(options->spawned().size(), 1u);
    // Both flags are cleared; a culling flag left set with no routine behind it would keep culling
    // from starting again.
    EXPECT_FALSE(options->cullingRunning());
    EXPECT_FALSE(options->preloaded());
}

TEST_F(PoolTest, DelayedDespawnWaitsAndSkipsADeactivatedObject) {
    Transform* later = pool->Spawn(crate);
    Transform* hidden = pool->Spawn(crate);
    pool->Despawn(later, 0.5f);
    pool->Despawn(hidden, 0.5f);
    // Deactivated after 0.2 of the 0.5 seconds, the second object is passed over when its delay
    // ends and still counts as spawned after 0.7.
    Frames(2);
    hidden->GetSceneObject().SetActive(false);
    EXPECT_TRUE(pool->IsSpawned(later));
    Frames(5);
    EXPECT_FALSE(pool->IsSpawned(later));
    EXPECT_TRUE(pool->IsSpawned(hidden));
}

TEST_F(PoolTest, OnCreatedCallbacksRunForTheirNameUntilRemoved) {
    int calls = 0;
    // A std::function cannot be compared with another, so the shared pointer is what identifies
    // the callback when it is removed.
    auto callback =
        std::make_shared<const std::function<void(pools::SpawnPool&)>>([&](pools::SpawnPool&) { ++calls; });
    EXPECT_THROW(PoolManager::Pools().RemoveOnCreatedDelegate("Fx", callback), pools::KeyNotFoundError);
    PoolManager::Pools().AddOnCreatedDelegate("Fx", callback);
    PoolManager::Pools().Create("Fx");
    EXPECT_EQ(calls, 1);
    PoolManager::Pools().RemoveOnCreatedDelegate("Fx", callback);
    PoolManager::Pools().Destroy("Fx");
    // Lets the destruction of the first pool take effect before its name is used again.
    Frames(1);
    PoolManager::Pools().Create("Fx");
    EXPECT_EQ(calls, 1);
}

} // namespace

namespace {

TEST_F(PoolTest, PrePlacedItemsFromADocumentJoinTheirPoolWhenTheyStart) {
    pools::RegisterPoolComponents();
    // The items refer to the template by name, so its pool must exist before they start. It
    // preloads one instance, which takes number 001.
    pool->CreateTemplatePool(Configure(crate));
    auto* scene = engine::BuildFromTemplate(nlohmann::json::parse(R"({"name": "Placed", "children": [
        {"name": "Parked", "components": [{"type": "PreRuntimePoolItem",
            "fields": {"poolName": "Props", "templateName": "Crate", "despawnOnStart": true}}]},
        {"name": "InUse", "components": [{"type": "PreRuntimePoolItem",
            "fields": {"poolName": "Props", "templateName": "Crate", "doNotReparent": true}}]},
        {"name": "Lost", "components": [{"type": "PreRuntimePoolItem",
            "fields": {"poolName": "Nowhere", "templateName": "Crate"}}]}]})"));
    ASSERT_NE(scene, nullptr);
    // The items start in this frame, in document order, and are numbered after the preloaded
    // instance: Parked002, then InUse003.
    Frames(1);
    pools::TemplatePool* templatePool = pool->GetTemplatePool(crate);
    ASSERT_EQ(templatePool->despawned().size(), 2u) << "the preloaded one and the parked item";
    engine::Transform* parked = templatePool->despawned()[1];
    EXPECT_EQ(parked->GetSceneObject().GetName(), "Parked002");
    EXPECT_FALSE(parked->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(parked->GetParent(), pool->group());
    ASSERT_EQ(pool->Count(), 1);
    engine::Transform* inUse = pool->Instances()[0];
    EXPECT_EQ(inUse->GetSceneObject().GetName(), "InUse003");
    // doNotReparent leaves the item under its scene object, whereas the parked one has moved to
    // the pool's group.
    EXPECT_EQ(inUse->GetParent(), &scene->GetTransform());
    // An item that names no existing pool logs an error and does not keep the others from joining.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Lost: no SpawnPool named Nowhere"));
}

TEST_F(PoolTest, ADocumentConfiguresThePoolAndItsNameFromTheObject) {
    pools::RegisterPoolComponents();
    // The raw string needs a delimiter of its own, because the object name ends in a parenthesis
    // and a quote, which would otherwise close the literal.
    auto* object = engine::BuildFromTemplate(nlohmann::json::parse(R"json({"name": "EffectsPool(Clone)",
        "components": [{"type": "SpawnPool", "fields": {"matchPoolScale": true, "dontDestroyOnLoad": true}}]})json"));
    ASSERT_NE(object, nullptr);
    // The name comes from the object: "EffectsPool(Clone)" without "(Clone)" and "Pool" is
    // "Effects".
    pools::SpawnPool* configured = PoolManager::Pools()["Effects"];
    ASSERT_NE(configured, nullptr);
    EXPECT_TRUE(configured->matchPoolScale);
    EXPECT_TRUE(object->IsPersistent());
    crate->GetTransform().SetLocalScale(glm::vec3(3.0f));
    auto options = Configure(crate);
    // Without preloading, the instance is made by Spawn itself. matchPoolScale then gives it the
    // scale 1 in place of the template's 3.
    options->preloadCount = 0;
    configured->CreateTemplatePool(options);
    EXPECT_EQ(configured->Spawn(crate)->GetLocalScale(), glm::vec3(1.0f));
}

} // namespace
