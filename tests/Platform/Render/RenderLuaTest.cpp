/*
 * Runs Lua scripts against the render bindings and checks the results from the native side.
 * Objects pass into Lua as shared pointers, so the ownership tests drop one holder after another,
 * force a collection and watch a weak pointer to see who still keeps the object alive. The others
 * cover shared and own materials, overload choice, mesh and line input that is refused, and
 * component properties set by script. Values return to C++ through script globals, which is why
 * the scripts leave their results in non-local variables.
 */
#include "Platform/Render/RenderLua.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Lua/Shared.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/Platform/Lua/LuaFixture.h"

#include <memory>
#include <string>

namespace render {
namespace {

class RenderLuaTest : public lua::test::LuaTestOn<EngineTest> {
protected:
    // The base SetUp runs first, since the bindings are added to the environment it provides.
    // Scripts find the shader registered here by its name, Test/Lit.
    void SetUp() override {
        LuaTestOn::SetUp();
        lua::BindScene(env);
        BindRectInt(env);
        BindRenderObjects(env);
        shader = Shader::Register("Test/Lit", 1);
    }
    void TearDown() override {
        Shader::ClearRegistry();
        LuaTestOn::TearDown();
    }

    // Pushes the shared pointer itself, so the script becomes a co-owner and the object lives at
    // least until the global is cleared and collected.
    template <class T> void SetGlobal(const char* name, const std::shared_ptr<T>& object) {
        lua::Value<std::shared_ptr<T>>::Push(L(), object);
        lua_setglobal(L(), name);
    }
    // Lua runs a finalizer in one cycle and frees the memory of that object in a later one, so two
    // full cycles are run.
    void CollectGarbage() { Run("collectgarbage(); collectgarbage()"); }

    std::shared_ptr<Shader> shader;
};

TEST_F(RenderLuaTest, AScriptKeepsANativeMaterialAliveAfterNativeCodeLetsGo) {
    auto material = std::make_shared<Material>(shader);
    // The weak pointer observes without owning. Once the local pointer is reset, the script's
    // global is what keeps the material alive.
    std::weak_ptr<Material> watch = material;
    SetGlobal("held", material);
    material.reset();
    CollectGarbage();
    ASSERT_FALSE(watch.expired());

    Run(R"(
        held:SetFloat("_Alpha", 0.75)
        held.renderQueue = 3100
        alpha = held:GetFloat("_Alpha")
        queue = held.renderQueue
        passes = held.shader.passCount
    )");
    EXPECT_DOUBLE_EQ(Global("alpha").AsNumber(), 0.75);
    EXPECT_EQ(Global("queue").AsInteger(), 3100);
    EXPECT_EQ(Global("passes").AsInteger(), 1);

    Run("held = nil");
    CollectGarbage();
    EXPECT_TRUE(watch.expired());
}

TEST_F(RenderLuaTest, AHandleReachedThroughAnotherObjectCoOwnsToo) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    std::weak_ptr<Texture2D> watch = texture;
    // The texture is moved into the sprite, so the test keeps no strong reference of its own.
    SetGlobal("sprite", std::make_shared<Sprite>("icon", std::move(texture)));
    // The script takes the texture through the sprite and then drops the sprite. A handle that
    // merely borrowed from its parent would lose the texture here.
    Run("tex = sprite.texture; sprite = nil");
    CollectGarbage();
    ASSERT_FALSE(watch.expired());
    Run("width = tex.width");
    EXPECT_EQ(Global("width").AsInteger(), 2);
    Run("tex = nil");
    CollectGarbage();
    EXPECT_TRUE(watch.expired());
}

TEST_F(RenderLuaTest, AMaterialMadeByAScriptIsSharedWithTheRendererThatUsesIt) {
    auto* renderer = engine::SceneObject::Create("drawn")->AddComponent<MeshRenderer>();
    // Components are pushed as raw pointers, unlike materials and textures: the scene object holds
    // them, not the script.
    lua::Value<MeshRenderer*>::Push(L(), renderer);
    lua_setglobal(L(), "renderer");
    // m is local, so after the chunk ends and the garbage is collected the renderer has to hold
    // the material by itself. Turning the copy red must leave the renderer's material green.
    Run(R"(
        local m = Native.Material(Native.Shader.Find("Test/Lit"))
        m:SetColor("_Color", Native.Vector4(0, 1, 0, 1))
        renderer.sharedMaterial = m
        copy = Native.Material(m)
        copy:SetColor("_Color", Native.Vector4(1, 0, 0, 1))
    )");
    CollectGarbage();
    ASSERT_NE(renderer->GetSharedMaterial(), nullptr);
    EXPECT_EQ(renderer->GetSharedMaterial()->GetColor("_Color"), glm::vec4(0, 1, 0, 1));
    // Two reads of the same property must compare equal. The first read of material makes the
    // renderer's own clone, later reads return that same clone, and sharedMaterial then returns it
    // too.
    Run(R"(
        sameShared = renderer.sharedMaterial == renderer.sharedMaterial
        own = renderer.material
        ownIsNew = own ~= copy and renderer.material == own and renderer.sharedMaterial == own
    )");
    EXPECT_TRUE(Global("sameShared").AsBool());
    EXPECT_TRUE(Global("ownIsNew").AsBool());
}

TEST_F(RenderLuaTest, SharedVersusOwnMaterialAcrossTwoCopies) {
    auto shared = std::make_shared<Material>(shader);
    for (const char* name : {"first", "second"}) {
        auto* renderer = engine::SceneObject::Create(name)->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        lua::Value<MeshRenderer*>::Push(L(), renderer);
        lua_setglobal(L(), name);
    }
    // Reading first.material is enough to detach the first renderer, so the write of 1 lands in
    // its clone. The second renderer still uses the original, where the value reads 0.
    Run(R"(
        first.material:SetFloat("_Fade", 1)
        firstFade = first.material:GetFloat("_Fade")
        secondFade = second.sharedMaterial:GetFloat("_Fade")
        secondShared = second.sharedMaterial ~= first.sharedMaterial
    )");
    EXPECT_DOUBLE_EQ(Global("firstFade").AsNumber(), 1.0);
    EXPECT_DOUBLE_EQ(Global("secondFade").AsNumber(), 0.0);
    EXPECT_TRUE(Global("secondShared").AsBool());
    EXPECT_FLOAT_EQ(shared->GetFloat("_Fade"), 0.0f);
}

TEST_F(RenderLuaTest, ADestroyedMaterialIsADeadHandle) {
    auto material = std::make_shared<Material>(shader);
    SetGlobal("held", material);
    // Two shared pointers still hold the memory, yet the object counts as destroyed. The script
    // must get an error saying so instead of reading the property.
    engine::Object::DestroyImmediate(material.get());
    const std::string message = Fails("return held.renderQueue");
    EXPECT_NE(message.find("destroyed"), std::string::npos) << message;
}

TEST_F(RenderLuaTest, OverloadsTellATextureFromAVector) {
    struct Probe {};
    // The variable is static so that the lambdas can write to it without capturing anything.
    static std::string seen;
    lua::Class<Probe>(L(), "Probe")
        .Static("Set", [](std::string_view, Texture* texture) { seen = texture ? "texture" : "none"; })
        .Static("Set", [](std::string_view, glm::vec4) { seen = "vector"; });
    SetGlobal("tex", std::make_shared<Texture2D>(2, 2));
    Run(R"(Native.Probe.Set("_MainTex", tex))");
    EXPECT_EQ(seen, "texture");
    Run(R"(Native.Probe.Set("_Tint", Native.Vector4(1, 1, 1, 1)))");
    EXPECT_EQ(seen, "vector");
    // Nil selects the texture overload and arrives as a null pointer; a vector passed by value has
    // no such empty state.
    Run(R"(Native.Probe.Set("_MainTex", nil))");
    EXPECT_EQ(seen, "none");

    Run(R"(
        local m = Native.Material(Native.Shader.Find("Test/Lit"))
        m:SetTexture("_MainTex", tex)
        m:SetVector("_MainTex_ST", Native.Vector4(1, 1, 0, 0))
        sameTexture = m.mainTexture == tex
    )");
    EXPECT_TRUE(Global("sameTexture").AsBool());
}

TEST_F(RenderLuaTest, ScriptsBuildMeshesAndRefusalsComeBackAsFalse) {
    // Three vertices allow the indices 0 to 2, so the list with a 3 is refused with false, and the
    // next one is accepted and leaves three indices. Texture coordinates are accepted with four
    // components in one channel and two in another.
    Run(R"(
        local V = Native.Vector3
        mesh = Native.Mesh()
        mesh.vertices = { V(0, 0, 0), V(1, 0, 0), V(0, 0, 1) }
        refused = mesh:SetTriangles({ 0, 1, 3 })
        accepted = mesh:SetTriangles({ 0, 2, 1 })
        count = #mesh.triangles
        wide = mesh:SetUVs(2, { Native.Vector4(0, 0, 1, 1), Native.Vector4(1, 0, 1, 1), Native.Vector4(0, 1, 1, 1) })
        narrow = mesh:SetUVs(0, { Native.Vector2(0, 0), Native.Vector2(1, 0), Native.Vector2(0, 1) })
        uv = mesh:GetUVs(2)[3]
        mesh:UploadMeshData(true)
        readable = mesh.isReadable
    )");
    EXPECT_FALSE(Global("refused").AsBool());
    EXPECT_TRUE(Global("accepted").AsBool());
    EXPECT_EQ(Global("count").AsInteger(), 3);
    EXPECT_TRUE(Global("wide").AsBool());
    EXPECT_TRUE(Global("narrow").AsBool());
    // Lua counts from 1, so entry 3 is the last vector, (0, 1, 1, 1), and its z is 1.
    Run("uvz = uv.z");
    EXPECT_DOUBLE_EQ(Global("uvz").AsNumber(), 1.0);
    EXPECT_FALSE(Global("readable").AsBool());
}

TEST_F(RenderLuaTest, LineListsWithAFalseLengthAreRefusedBeforeAnyAllocation) {
    // The one valid point leaves x = 1 at index 0. The entries of the sparse list are all zero
    // vectors, so a partly applied list would show as 0 in the final read.
    Run(R"(
        line = Native.SceneObject.Create("line"):AddComponent(Native.typeof(Native.LineRenderer))
        line:SetPositions({ Native.Vector3(1, 2, 3) })
        -- Entries at 1 to 5, 8, 9 and the powers of two up to 2^40 only: the length operator
        -- finds its border by doubling and reports 2^40.
        sparse = {}
        local v = Native.Vector3(0, 0, 0)
        for _, k in ipairs({ 1, 2, 3, 4, 5, 8, 9 }) do
            sparse[k] = v
        end
        for p = 4, 40 do
            sparse[1 << p] = v
        end
        length = #sparse
    )");
    ASSERT_GE(Global("length").AsInteger(), std::int64_t{1} << 40);
    const std::string error = Fails("line:SetPositions(sparse)");
    // The error must come from a check of the length. At 2^40 entries, a vector sized from the
    // length alone would need terabytes, and the failed allocation would be reported instead.
    EXPECT_EQ(error.find("alloc"), std::string::npos) << error;
    Run("first = line:GetPosition(0).x");
    EXPECT_DOUBLE_EQ(Global("first").AsNumber(), 1.0);
}

TEST_F(RenderLuaTest, ScriptsDriveParticleSystemsAndLights) {
    // The system counts as alive straight after Play, with no frame run in between, and as dead
    // once it is stopped and its particles are cleared.
    Run(R"(
        local object = Native.SceneObject.Create("fx")
        ps = object:AddComponent(Native.typeof(Native.ParticleSystem))
        ps.loop = false
        ps.duration = 1
        ps.startLifetime = 1
        ps:Play()
        alive = ps:IsAlive()
        ps:Stop(true)
        ps:Clear()
        dead = not ps:IsAlive(false)
        light = object:AddComponent(Native.typeof(Native.Light))
        light.shadows = Native.LightShadows.Soft
        light.cullingMask = 1 << 8
    )");
    EXPECT_TRUE(Global("alive").AsBool());
    EXPECT_TRUE(Global("dead").AsBool());
    auto* light = engine::SceneObject::Find("fx")->GetComponent<Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetShadows(), LightShadows::Soft);
    EXPECT_EQ(light->GetCullingMask(), 256);
}

} // namespace
} // namespace render
