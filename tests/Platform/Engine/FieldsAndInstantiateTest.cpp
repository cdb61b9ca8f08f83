/*
 * Checks how components get their fields from JSON documents and from live objects, and how
 * objects are placed when instantiated. FakeRenderer declares fields of many kinds and records in
 * Awake what it saw, which shows that fields and placement are applied before that hook.
 * FakeAssets stands behind AssetReferences as the source of shared objects. The fixture registers
 * the component and clears the global resolver and remembered references around each test.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/AssetReferences.h"
#include "Platform/Engine/ComponentType.h"
#include "Platform/Engine/MathUtil.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

#include <nlohmann/json.hpp>

#include <map>

using namespace engine;
using nlohmann::json;

namespace {
// Held through shared_ptr by the renderer, so tests can compare pointers to tell sharing from
// copying.
class FakeMaterial : public Object {
public:
    explicit FakeMaterial(std::string name) : Object(std::move(name)) {}
    float shine = 0.0f;
};

// Differs from FakeMaterial in type, so it can also serve as the wrong kind of object for a
// material field. The renderer holds it by plain pointer.
class FakeClip : public Object {
public:
    explicit FakeClip(std::string name) : Object(std::move(name)) {}
};

// Documents give the mode as a number, so the order matters: 2 is Auto.
enum class Mode { Off, On, Auto };

// A renderer-like component: its shared material is shared by copies until it asks for its own.
class FakeRenderer : public Component {
public:
    int order = 0;
    float weight = 1.0f;
    Mode mode = Mode::Off;
    std::string label;
    glm::vec3 offset{0.0f};
    glm::quat turn{1, 0, 0, 0};
    std::vector<float> steps;
    std::shared_ptr<FakeMaterial> sharedMaterial;
    std::vector<std::shared_ptr<FakeMaterial>> extraMaterials;
    FakeClip* clip = nullptr;
    // Starts at -1, unlike order, so a value of 0 proves that Awake ran and saw the default order.
    int orderAtAwake = -1;
    glm::vec3 positionAtAwake{-1.0f};

    const std::shared_ptr<FakeMaterial>& GetSharedMaterial() const { return sharedMaterial; }
    // Clears the ownership flag, because the new material may be shared with others; the next
    // GetMaterial then clones again.
    void SetSharedMaterial(std::shared_ptr<FakeMaterial> value) {
        sharedMaterial = std::move(value);
        own = false;
    }
    // Clones the shared material on the first call and returns that clone afterwards, so changes
    // do not reach other renderers. A material must have been set before, since the pointer is
    // dereferenced.
    FakeMaterial& GetMaterial() {
        if (!own && sharedMaterial) {
            auto copy = std::make_shared<FakeMaterial>(sharedMaterial->GetName());
            copy->shine = sharedMaterial->shine;
            sharedMaterial = std::move(copy);
            own = true;
        }
        return *sharedMaterial;
    }

protected:
    void Awake() override {
        orderAtAwake = order;
        positionAtAwake = GetTransform().GetPosition();
    }

private:
    // Not declared as a field. A copy gets its material through the setter, so it starts as a
    // sharer even if the original had its own clone.
    bool own = false;
};

// Runs before each test, so the same name can be registered several times in one process.
void RegisterFakeRenderer() {
    using R = FakeRenderer;
    // Members are bound directly except sharedMaterial, which goes through its getter and setter
    // so that the ownership flag is reset when the field is written.
    ComponentType<R>("FakeRenderer")
        .Field("order", &R::order)
        .Field("weight", &R::weight)
        .Field("mode", &R::mode)
        .Field("label", &R::label)
        .Field("offset", &R::offset)
        .Field("turn", &R::turn)
        .Field("steps", &R::steps)
        .Field("sharedMaterial", &R::GetSharedMaterial, &R::SetSharedMaterial)
        .Field("extraMaterials", &R::extraMaterials)
        .Field("clip", &R::clip);
}

// The asset system's stand-in: a fixed catalogue, counting look-ups.
struct FakeAssets {
    std::map<std::string, std::shared_ptr<Object>> catalogue;
    // Counts calls that reach the resolver, which shows when AssetReferences answered from what it
    // already knew.
    int lookups = 0;

    void Install() {
        // The requested type is ignored on purpose of the tests: an object of the wrong kind is
        // handed back, and the check is left to AssetReferences. The lambda holds a pointer to
        // this struct, so no look-up may happen after it is gone.
        AssetReferences::SetResolver([this](const std::string& location, const std::type_info&) {
            ++lookups;
            auto found = catalogue.find(location);
            return found == catalogue.end() ? nullptr : found->second;
        });
    }
};

class FieldsAndInstantiate : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterFakeRenderer();
        // Drops references remembered from earlier tests, which would otherwise answer for the
        // same locations and spoil the look-up counts.
        AssetReferences::Forget();
    }
    // The resolver goes first because it may point to a FakeAssets local to the finished test. The
    // world is reset last, by the base class.
    void TearDown() override {
        AssetReferences::SetResolver(nullptr);
        AssetReferences::Forget();
        EngineTest::TearDown();
    }

    // The outermost braces of the components value make it an array with one object; with one pair
    // fewer, the JSON library would build a plain object instead.
    static json WithRenderer(json fields) {
        return {{"name", "Unit"},
                {"components", {{{"type", "FakeRenderer"}, {"fields", std::move(fields)}}}}};
    }
};
} // namespace

TEST_F(FieldsAndInstantiate, DeclaredFieldsAreReadBeforeAwakeAndBadOnesAreLoggedAlone) {
    // The rotation is listed as x, y, z, w, while the glm constructor used above takes w first.
    // The undeclared key "unknown" is passed over without an error.
    SceneObject* unit = Instantiate(WithRenderer(json::parse(R"({
        "order": 7, "weight": 2.5, "mode": 2, "label": "hero", "offset": [1, 2, 3],
        "turn": [0, 0.7071068, 0, 0.7071068], "steps": [0.5, 1.5], "unknown": true
    })")));
    ASSERT_NE(unit, nullptr);
    auto* renderer = unit->GetComponent<FakeRenderer>();
    EXPECT_EQ(renderer->orderAtAwake, 7);
    EXPECT_FLOAT_EQ(renderer->weight, 2.5f);
    EXPECT_EQ(renderer->mode, Mode::Auto);
    EXPECT_EQ(renderer->label, "hero");
    EXPECT_EQ(renderer->offset, glm::vec3(1, 2, 3));
    // Half of 90 degrees has a sine and cosine of about 0.7071068, the two numbers in the
    // document.
    EXPECT_TRUE(math::Equal(renderer->turn, glm::angleAxis(glm::radians(90.0f), math::kUp)));
    EXPECT_EQ(renderer->steps, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(log.Count(LogType::Error), 0u);

    struct Case {
        json fields;
        std::string field;
    };
    // Covers a wrong type, a fraction and a number too large for a 32-bit int, then a vector with
    // too few parts, a list with one bad element, and material values that are not asset
    // references.
    const Case cases[] = {
        {{{"order", "seven"}}, "order"},
        {{{"order", 1.5}}, "order"},
        {{{"order", 1LL << 40}}, "order"},
        {{{"weight", true}}, "weight"},
        {{{"offset", {1, 2}}}, "offset"},
        {{{"steps", {1, "x"}}}, "steps"},
        {{{"sharedMaterial", 3}}, "sharedMaterial"},
        {{{"sharedMaterial", {{"shared", 0}}}}, "sharedMaterial"},
    };
    for (const auto& c : cases) {
        // Without this, an error from an earlier case on the same field would satisfy the check.
        log.Clear();
        json fields = c.fields;
        // A valid field beside the bad one shows that a failure is confined to its own field.
        fields["label"] = "kept";
        SceneObject* made = Instantiate(WithRenderer(fields));
        ASSERT_NE(made, nullptr) << fields.dump();
        EXPECT_TRUE(log.Contains(LogType::Error, "field " + c.field + " of FakeRenderer")) << fields.dump();
        EXPECT_EQ(made->GetComponent<FakeRenderer>()->label, "kept") << fields.dump();
        // The rejected order keeps its default of 0, and Awake still ran.
        EXPECT_EQ(made->GetComponent<FakeRenderer>()->orderAtAwake, 0) << fields.dump();
    }
}

TEST_F(FieldsAndInstantiate, LiveCopiesShareHeldObjectsUntilOneAsksForItsOwn) {
    auto material = std::make_shared<FakeMaterial>("stone");
    auto extra = std::make_shared<FakeMaterial>("moss");
    FakeClip clip("step");
    SceneObject* original = SceneObject::Create("Unit");
    auto* renderer = original->AddComponent<FakeRenderer>();
    renderer->SetSharedMaterial(material);
    // The null entry must survive the copy, so list positions stay the same.
    renderer->extraMaterials = {extra, nullptr};
    renderer->clip = &clip;
    renderer->order = 3;

    SceneObject* first = Instantiate(*original);
    SceneObject* second = Instantiate(*original);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    auto* a = first->GetComponent<FakeRenderer>();
    auto* b = second->GetComponent<FakeRenderer>();
    EXPECT_EQ(a->sharedMaterial, material);
    EXPECT_EQ(b->sharedMaterial, material);
    EXPECT_EQ(a->extraMaterials, (std::vector<std::shared_ptr<FakeMaterial>>{extra, nullptr}));
    EXPECT_EQ(a->clip, &clip);
    EXPECT_EQ(a->orderAtAwake, 3);

    // Only the first copy moves to a clone; the second copy and the original material with its
    // shine of 0 are untouched.
    a->GetMaterial().shine = 0.8f;
    EXPECT_NE(a->sharedMaterial, material);
    EXPECT_EQ(b->sharedMaterial, material);
    EXPECT_FLOAT_EQ(material->shine, 0.0f);
    // Asking again keeps the one clone.
    FakeMaterial* own = &a->GetMaterial();
    EXPECT_EQ(&a->GetMaterial(), own);

    // Written to a document, an object from no location becomes null.
    const json document = ToTemplate(*original);
    EXPECT_TRUE(document["components"][0]["fields"]["sharedMaterial"].is_null());
    EXPECT_TRUE(document["components"][0]["fields"]["clip"].is_null());
}

TEST_F(FieldsAndInstantiate, AssetReferencesResolveOneSharedObjectPerLocation) {
    FakeAssets assets;
    assets.catalogue["Materials/stone"] = std::make_shared<FakeMaterial>("stone");
    assets.catalogue["Sounds/step"] = std::make_shared<FakeClip>("step");
    assets.Install();

    const json fields = json::parse(R"({"sharedMaterial": {"asset": "Materials/stone"},
        "extraMaterials": [{"asset": "Materials/stone"}, null], "clip": {"asset": "Sounds/step"}})");
    // Each document names the stone twice and the step once, so two instances make six references.
    auto* a = Instantiate(WithRenderer(fields))->GetComponent<FakeRenderer>();
    auto* b = Instantiate(WithRenderer(fields))->GetComponent<FakeRenderer>();
    EXPECT_EQ(a->sharedMaterial, assets.catalogue["Materials/stone"]);
    EXPECT_EQ(b->sharedMaterial, a->sharedMaterial);
    EXPECT_EQ(a->extraMaterials[0], a->sharedMaterial);
    EXPECT_EQ(a->clip, assets.catalogue["Sounds/step"].get());
    // Six references cause two look-ups, one per location; the null list entry needs none.
    EXPECT_EQ(assets.lookups, 2);
    EXPECT_EQ(log.Count(LogType::Error), 0u);

    // A document names the objects by location again.
    const json document = ToTemplate(a->GetSceneObject());
    EXPECT_EQ(document["components"][0]["fields"]["sharedMaterial"], (json{{"asset", "Materials/stone"}}));
    EXPECT_EQ(document["components"][0]["fields"]["clip"], (json{{"asset", "Sounds/step"}}));

    // A destroyed object is looked up anew.
    Object::DestroyImmediate(assets.catalogue["Materials/stone"].get());
    // The old material had to be destroyed first, because a remembered live object is returned
    // without asking the catalogue.
    assets.catalogue["Materials/stone"] = std::make_shared<FakeMaterial>("stone again");
    auto* c = Instantiate(WithRenderer(fields))->GetComponent<FakeRenderer>();
    EXPECT_EQ(c->sharedMaterial->GetName(), "stone again");
}

TEST_F(FieldsAndInstantiate, UnresolvableAssetReferencesLeaveTheFieldEmpty) {
    FakeAssets assets;
    assets.catalogue["Sounds/step"] = std::make_shared<FakeClip>("step");
    struct Case {
        bool installed;
        std::string location;
        std::string message;
    };
    // The case without a resolver must come first, since Install stays in effect for the cases
    // after it. The last one finds a clip where a material is wanted.
    const Case cases[] = {
        {false, "Materials/stone", "no asset resolver"},
        {true, "Materials/missing", "was not found"},
        {true, "Sounds/step", "is not a"},
    };
    for (const auto& c : cases) {
        log.Clear();
        if (c.installed)
            assets.Install();
        // The order field shows that the rest of the component is still filled in when the
        // reference fails.
        json fields = {{"sharedMaterial", {{"asset", c.location}}}, {"order", 2}};
        SceneObject* made = Instantiate(WithRenderer(fields));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetComponent<FakeRenderer>()->sharedMaterial, nullptr) << c.location;
        EXPECT_EQ(made->GetComponent<FakeRenderer>()->order, 2) << c.location;
        EXPECT_TRUE(log.Contains(LogType::Error, c.message)) << c.location;
    }
}

TEST_F(FieldsAndInstantiate, InstantiatePlacesTheCopyInWorldSpaceOrKeepsLocalPlacementUnderAParent) {
    SceneObject* parent = SceneObject::Create("parent");
    // The parent is both moved and turned, so world and local placement cannot agree by accident.
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    const json document = {{"name", "Unit"},
                           {"position", {1, 2, 3}},
                           {"rotation", {0, 45, 0}},
                           {"components", {{{"type", "FakeRenderer"}}}}};

    const glm::quat turn = Transform::EulerToQuat({0, 30, 0});
    // An explicit placement replaces the document's own position and rotation, and it is in force
    // before Awake.
    SceneObject* placed = Instantiate(document, glm::vec3(5, 6, 7), turn);
    EXPECT_TRUE(math::Equal(placed->GetTransform().GetPosition(), glm::vec3(5, 6, 7)));
    EXPECT_TRUE(math::Equal(placed->GetTransform().GetRotation(), turn));
    EXPECT_TRUE(math::Equal(placed->GetComponent<FakeRenderer>()->positionAtAwake, glm::vec3(5, 6, 7)));

    // The given position is in world space even under a parent, so the local values are worked out
    // from it. That extra arithmetic is why the distance check allows a small error.
    SceneObject* placedUnder = Instantiate(*placed, glm::vec3(5, 6, 7), turn, parent);
    EXPECT_EQ(placedUnder->GetParent(), parent);
    EXPECT_NEAR(glm::distance(placedUnder->GetTransform().GetPosition(), glm::vec3(5, 6, 7)), 0.0f, 1e-4f);
    EXPECT_TRUE(math::Equal(placedUnder->GetTransform().GetRotation(), turn));

    // Without an explicit placement, the document's position and rotation are taken as local to
    // the parent.
    SceneObject* local = Instantiate(document, parent);
    EXPECT_EQ(local->GetTransform().GetLocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(local->GetTransform().GetLocalEulerAngles().y, 45.0f, 1e-3f);
    // The copied object has no parent, so its local position equals its world position of (5, 6,
    // 7). The copy keeps those numbers as local ones and therefore ends up elsewhere in the world.
    SceneObject* localCopy = Instantiate(*placed, parent);
    EXPECT_TRUE(math::Equal(localCopy->GetTransform().GetLocalPosition(), glm::vec3(5, 6, 7)));
}
