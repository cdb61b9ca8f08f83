#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"
#include "Scripts/Common/Singleton/DontDestroy.h"
#include "Scripts/Common/Singleton/Singleton.h"
#include "Scripts/Common/Singleton/SingletonTexts.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {
int initCalls = 0;
int disposeCalls = 0;

class Service : public ComponentSingleton<Service> {
public:
    bool initRanAtTopLevel = false;
    void Init() override {
        ++initCalls;
        initRanAtTopLevel = GetSceneObject().GetParent() == nullptr;
    }
    void Dispose() override { ++disposeCalls; }
};

class OtherService : public ComponentSingleton<OtherService> {};

class PlainService : public Singleton<PlainService> {
public:
    int inits = 0;
    int disposes = 0;
    void Init() override { ++inits; }
    void Dispose() override { ++disposes; }
};

class SingletonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        initCalls = 0;
        disposeCalls = 0;
    }
};
} // namespace

TEST_F(SingletonTest, FirstAccessCreatesServiceUnderOnePersistentRoot) {
    EXPECT_FALSE(Service::HasInstance());
    EXPECT_EQ(World::GetObjectCount(), 0u);

    Service* service = Service::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(Service::HasInstance());
    EXPECT_EQ(initCalls, 1);
    EXPECT_TRUE(service->initRanAtTopLevel);
    EXPECT_EQ(Service::Instance(), service);
    EXPECT_EQ(initCalls, 1);

    OtherService* other = OtherService::Instance();
    SceneObject* root = service->GetSceneObject().GetParent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), singleton_texts::kPersistentRootName);
    EXPECT_TRUE(root->IsPersistent());
    EXPECT_EQ(other->GetSceneObject().GetParent(), root);
    EXPECT_EQ(World::GetRootObjects().size(), 1u);
    EXPECT_NE(service->GetSceneObject().GetName().find("Service"), std::string::npos);
}

TEST_F(SingletonTest, ServiceSurvivesSceneLoads) {
    Service* service = Service::Instance();
    SceneObject::Create("scenery");
    World::LoadScene("next", nlohmann::json{{"objects", nlohmann::json::array()}});
    World::RunFrame(0.01f);
    EXPECT_EQ(SceneObject::Find("scenery"), nullptr);
    EXPECT_TRUE(Service::HasInstance());
    EXPECT_EQ(Service::Instance(), service);
}

TEST_F(SingletonTest, ComponentAlreadyInTheSceneIsAdopted) {
    auto* placed = SceneObject::Create("placed")->AddComponent<Service>();
    size_t objects = World::GetObjectCount();
    EXPECT_EQ(Service::Instance(), placed);
    EXPECT_EQ(World::GetObjectCount(), objects);
    EXPECT_TRUE(placed->GetSceneObject().IsPersistent());
}

TEST_F(SingletonTest, SecondComponentKeepsRunningButDoesNotReplaceTheInstance) {
    Service* first = Service::Instance();
    auto* second = SceneObject::Create("late")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(initCalls, 2);
    EXPECT_TRUE(second->GetSceneObject().IsPersistent());
    EXPECT_TRUE(log.Contains(LogType::Warning, "late"));
}

TEST_F(SingletonTest, DestroySelfDisposesAndTheNextAccessBuildsAFreshOne) {
    Service* first = Service::Instance();
    Ref<Service> firstRef(first);
    first->DestroySelf();
    EXPECT_EQ(disposeCalls, 1);
    EXPECT_FALSE(Service::HasInstance());
    // The old object is still there until the frame ends, but it is never adopted again.
    Service* second = Service::Instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(initCalls, 2);
    World::RunFrame(0.01f);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(Service::Instance(), second);
}

TEST_F(SingletonTest, ObjectBeingDestroyedIsNeverTheInstance) {
    Service* first = Service::Instance();
    Object::Destroy(&first->GetSceneObject());
    EXPECT_FALSE(Service::HasInstance());
    EXPECT_NE(Service::Instance(), first);
}

TEST_F(SingletonTest, PlainSingletonReleaseLeavesTheOldObjectWorking) {
    auto first = PlainService::Instance();
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(PlainService::Instance(), first);
    PlainService::Release();
    auto second = PlainService::Instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->inits, 1);
    EXPECT_EQ(first->disposes, 0);
    EXPECT_EQ(first->inits, 1);
    PlainService::Release();
}

TEST_F(SingletonTest, DontDestroyKeepsItsObjectAcrossSceneLoads) {
    auto* kept = SceneObject::Create("kept");
    kept->AddComponent<DontDestroy>();
    SceneObject::Create("dropped");
    World::LoadScene("next", nlohmann::json::object());
    World::RunFrame(0.01f);
    EXPECT_EQ(SceneObject::Find("kept"), kept);
    EXPECT_EQ(SceneObject::Find("dropped"), nullptr);
}
