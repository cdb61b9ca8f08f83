/*
 * Builds objects from JSON templates, copies live objects and loads whole scenes. Component types
 * are looked up by name in ComponentRegistry, so the fixture registers Speed before a template
 * mentions it. Speed records the value it sees in Awake, which shows whether its fields were
 * filled in beforehand. Scene loading uses the same template format but is carried out at the end
 * of a frame, replacing the roots that are not persistent.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/ComponentRegistry.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

#include <nlohmann/json.hpp>

using namespace engine;
using nlohmann::json;

namespace {
class Speed : public Component {
public:
    float value = 0;
    // Stays at -1 until Awake runs, which tells "not awake yet" apart from a value that was read.
    float valueAtAwake = -1;
    // A missing "value" key makes at() throw rather than leave the old number in place.
    void Deserialize(const json& fields) override { value = fields.at("value").get<float>(); }
    void Serialize(json& fields) const override { fields["value"] = value; }

protected:
    void Awake() override { valueAtAwake = value; }
};

const json kTemplate = json::parse(R"({
    "name": "Enemy", "layer": 3, "tag": "Foe",
    "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
    "components": [{"type": "Speed", "fields": {"value": 4.5}}],
    "children": [{"name": "Gun", "active": false, "components": [{"type": "Speed", "enabled": false,
                  "fields": {"value": 1}}]}]
})");

class Templates : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ComponentRegistry::Register<Speed>("Speed");
    }
};
} // namespace

TEST_F(Templates, InstantiateBuildsADeepCopyWithFieldsBeforeAwake) {
    SceneObject* clone = Instantiate(kTemplate);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetName(), "Enemy(Clone)");
    EXPECT_EQ(clone->GetLayer(), 3);
    EXPECT_EQ(clone->GetTag(), "Foe");
    EXPECT_FLOAT_EQ(clone->GetTransform().GetLocalPosition().y, 2.0f);
    EXPECT_NEAR(clone->GetTransform().GetLocalEulerAngles().y, 90.0f, 1e-3f);
    auto* speed = clone->GetComponent<Speed>();
    ASSERT_NE(speed, nullptr);
    // Had Awake run before the fields were read, this would be the initial 0.
    EXPECT_FLOAT_EQ(speed->valueAtAwake, 4.5f);
    Transform* gun = clone->GetTransform().Find("Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(gun->GetSceneObject().IsActiveSelf());
    auto* gunSpeed = gun->GetSceneObject().GetComponent<Speed>();
    EXPECT_FALSE(gunSpeed->IsEnabled());
    // The gun is inactive, so its Awake has not run, although its fields may already be set.
    EXPECT_FLOAT_EQ(gunSpeed->valueAtAwake, -1.0f);

    // Differs from the template's 4.5, so the copy can get 9 only from the live component.
    speed->value = 9;
    SceneObject* copy = Instantiate(*clone);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Enemy(Clone)(Clone)");
    EXPECT_FLOAT_EQ(copy->GetComponent<Speed>()->value, 9.0f);
    EXPECT_NE(copy->GetTransform().Find("Gun"), gun);
    // Passing true includes inactive objects. That brings in the gun's component beside the
    // root's, making 2.
    EXPECT_EQ(copy->GetComponentsInChildren<Speed>(true).size(), 2u);
}

TEST_F(Templates, BadDocumentsAreRefusedWithAClearError) {
    const json cases[] = {
        json::array(),
        json{{"name", 5}},
        json{{"position", {1, 2}}},
        json{{"components", {{{"fields", json::object()}}}}},
        json{{"children", {{{"active", "yes"}}}}},
    };
    for (const auto& bad : cases) {
        log.Clear();
        EXPECT_EQ(Instantiate(bad), nullptr) << bad.dump();
        EXPECT_TRUE(log.Contains(LogType::Error, "bad object template")) << bad.dump();
    }
    // Refusal leaves nothing behind, even where the fault sits in a child, as with the "active"
    // text in the last case.
    EXPECT_EQ(World::GetObjectCount(), 0u);
}

TEST_F(Templates, UnknownComponentTypeIsLoggedAndSkipped) {
    SceneObject* object = Instantiate(json{{"name", "x"}, {"components", {{{"type", "Nope"}}}}});
    ASSERT_NE(object, nullptr);
    // The object is still made; the one component counted is its transform.
    EXPECT_EQ(object->GetComponentCount(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, "Nope"));
}

TEST_F(Templates, SceneLoadAtFrameEndReplacesNonPersistentRoots) {
    auto* kept = SceneObject::Create("kept");
    kept->SetPersistent(true);
    SceneObject::Create("old");
    std::vector<std::string> loaded;
    // The callback holds references to locals of this test, so it is removed by its id before they
    // go out of scope.
    int id = World::AddSceneLoaded([&](const std::string& name) {
        loaded.push_back(name);
        // The scene's objects exist by the time listeners are told. They keep the plain template
        // name, without the "(Clone)" suffix that Instantiate adds.
        EXPECT_NE(SceneObject::Find("Enemy"), nullptr);
    });
    World::RegisterScene("Battle", json{{"objects", {kTemplate}}});
    ASSERT_TRUE(World::LoadScene("Battle"));
    // LoadScene has just queued the change, so the old scene stays searchable until the frame
    // ends.
    EXPECT_NE(SceneObject::Find("old"), nullptr);
    World::RunFrame(0.01f);
    World::RemoveSceneLoaded(id);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Battle"}));
    EXPECT_EQ(World::GetActiveSceneName(), "Battle");
    EXPECT_EQ(SceneObject::Find("old"), nullptr);
    EXPECT_EQ(SceneObject::Find("kept"), kept);
    EXPECT_NE(SceneObject::Find("Enemy"), nullptr);
    // An unregistered name and a scene document that is not an object are both refused at the call
    // itself.
    EXPECT_FALSE(World::LoadScene("Missing"));
    EXPECT_FALSE(World::LoadScene("Broken", json::array()));
}
