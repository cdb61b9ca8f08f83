/*
 * Builds materials, meshes and shader lists from JSON documents. Each public function runs its
 * builder inside Guard, and the builders read values through small checked helpers that throw
 * FormError naming the offending key. Guard turns such an error into a null result and a message,
 * so a caller gets either a finished asset or none. Optional keys are skipped when absent, but a
 * key that is present must have the right form.
 */
#include "Platform/Render/RenderAssets.h"

#include "Platform/Render/RenderTexts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace render {
namespace {

using nlohmann::json;

constexpr int MaxRenderQueue = 5000;
constexpr int MaxShaderPasses = 64;
// 16,777,216 vertices, checked after the array is parsed but before the mesh receives it.
constexpr size_t MaxMeshVertices = size_t{1} << 24;
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

// A document that does not have the form; the message names the key.
struct FormError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn, it lets callers use a value right after their check without an else branch.
[[noreturn]] void Fail(std::string_view key) {
    throw FormError(fmt::format(texts::AssetBadKey, key));
}

// The pointer refers into the document and lives no longer than it. A key whose value is JSON null
// still gives a non-null pointer, so it fails the type checks instead of counting as absent.
const json* Member(const json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// The range is checked as a double, before narrowing: 1e39 is refused, 3.5 passes, and whole
// numbers are accepted too.
float Number(const json& value, std::string_view key) {
    // A number beyond a float's range has no float to become.
    if (!value.is_number() || std::fabs(value.get<double>()) > std::numeric_limits<float>::max()) {
        Fail(key);
    }
    return value.get<float>();
}

// Both bounds are inclusive. With bounds 0 and IntMax, 4294967295 is refused instead of becoming
// -1 through the final conversion. A number written as 2.0 is stored as floating point and is
// refused even though it is whole.
int Integer(const json& value, std::string_view key, int low, int high) {
    // Unsigned numbers are compared as such: one beyond the signed range must not wrap into it.
    const auto within = [low, high](auto number) {
        return std::cmp_greater_equal(number, low) && std::cmp_less_equal(number, high);
    };
    const bool inRange = value.is_number_unsigned()  ? within(value.get<unsigned long long>())
                         : value.is_number_integer() ? within(value.get<long long>())
                                                     : false;
    if (!inRange) {
        Fail(key);
    }
    return value.get<int>();
}

// A vector of 2 to 4 numbers, the missing ones 0.
glm::vec4 Vector(const json& value, std::string_view key, size_t least, size_t most) {
    if (!value.is_array() || value.size() < least || value.size() > most) {
        Fail(key);
    }
    glm::vec4 result{0.0f};
    // Callers pass at most 4 as the upper size, which keeps the index inside the vec4.
    for (size_t i = 0; i < value.size(); ++i) {
        result[static_cast<int>(i)] = Number(value[i], key);
    }
    return result;
}

// Calls f with each name and value of the table under the key. An absent table means no calls;
// anything other than an object fails.
template <class F> void EachEntry(const json& object, const char* key, F f) {
    const json* table = Member(object, key);
    if (!table) {
        return;
    }
    if (!table->is_object()) {
        Fail(key);
    }
    for (const auto& [property, value] : table->items()) {
        f(property, value);
    }
}

// The counterpart of EachEntry for arrays: an absent list means no calls, while a value that is
// not an array fails.
template <class F> void EachItem(const json& object, const char* key, F f) {
    const json* list = Member(object, key);
    if (!list) {
        return;
    }
    if (!list->is_array()) {
        Fail(key);
    }
    for (const json& item : *list) {
        f(item);
    }
}

// Has its own message because there is no key to name when the document itself is the wrong kind.
void RequireObject(const json& document) {
    if (!document.is_object()) {
        throw FormError(std::string(texts::AssetNotObject));
    }
}

// The build must return something nullptr converts to, such as a shared_ptr. Only form and JSON
// errors are caught; others, such as running out of memory, pass through to the caller. The error
// string is untouched on success.
template <class Build> auto Guard(std::string& error, Build build) -> decltype(build()) {
    try {
        return build();
    } catch (const FormError& e) {
        error = e.what();
    } catch (const json::exception& e) {
        error = e.what();
    }
    return nullptr;
}

// The shader is resolved first because the material is constructed from it. A failure in any later
// key throws, which drops the half-built material with its only share.
std::shared_ptr<Material> BuildMaterial(const json& document, const std::string& name) {
    RequireObject(document);
    const json* shaderName = Member(document, texts::KeyShader);
    if (!shaderName || !shaderName->is_string()) {
        Fail(texts::KeyShader);
    }
    std::shared_ptr<Shader> shader = Shader::Find(shaderName->get<std::string>());
    if (!shader) {
        throw FormError(fmt::format(texts::AssetUnknownShader, shaderName->get<std::string>()));
    }
    auto material = std::make_shared<Material>(std::move(shader));
    material->SetName(name);
    if (const json* queue = Member(document, texts::KeyRenderQueue)) {
        // The lower bound is -1 here, while a shader's own queue in BuildShaders starts at 0.
        material->SetRenderQueue(Integer(*queue, texts::KeyRenderQueue, -1, MaxRenderQueue));
    }
    if (const json* instancing = Member(document, texts::KeyInstancing)) {
        if (!instancing->is_boolean()) {
            Fail(texts::KeyInstancing);
        }
        material->SetEnableInstancing(instancing->get<bool>());
    }
    EachItem(document, texts::KeyKeywords, [&](const json& keyword) {
        if (!keyword.is_string()) {
            Fail(texts::KeyKeywords);
        }
        material->EnableKeyword(keyword.get<std::string>());
    });
    EachEntry(document, texts::KeyFloats, [&](const std::string& property, const json& value) {
        material->SetFloat(property, Number(value, texts::KeyFloats));
    });
    EachEntry(document, texts::KeyInts, [&](const std::string& property, const json& value) {
        material->SetInt(property, Integer(value, texts::KeyInts, IntMin, IntMax));
    });
    // Colours are stored as plain vectors and come second, so a property listed under both keys is
    // set to its colour last.
    for (const char* key : {texts::KeyVectors, texts::KeyColors}) {
        EachEntry(document, key, [&](const std::string& property, const json& value) {
            material->SetVector(property, Vector(value, key, 4, 4));
        });
    }
    EachEntry(document, texts::KeyTextureScales, [&](const std::string& property, const json& value) {
        // Vector always returns four components; exactly two are required here and the zero-filled
        // rest is dropped.
        glm::vec4 scale = Vector(value, texts::KeyTextureScales, 2, 2);
        material->SetTextureScale(property, {scale.x, scale.y});
    });
    EachEntry(document, texts::KeyTextureOffsets, [&](const std::string& property, const json& value) {
        glm::vec4 offset = Vector(value, texts::KeyTextureOffsets, 2, 2);
        material->SetTextureOffset(property, {offset.x, offset.y});
    });
    return material;
}

// Every item must have exactly the given number of components, and V must hold at least that many.
// [[1, 2], [3, 4]] with 2 components gives two vectors. An absent key gives an empty list, so
// callers that care test for the key first.
template <class V> std::vector<V> Vectors(const json& document, const char* key, size_t components) {
    std::vector<V> values;
    EachItem(document, key, [&](const json& item) {
        glm::vec4 v = Vector(item, key, components, components);
        V converted;
        for (int i = 0; i < static_cast<int>(components); ++i) {
            converted[i] = v[i];
        }
        values.push_back(converted);
    });
    return values;
}

// Each setter logs its own refusal; the asset then fails with the key.
void Require(bool accepted, std::string_view key) {
    if (!accepted) {
        Fail(key);
    }
}

// The order matters: vertices go in first because the other arrays are checked against their
// count, and the upload comes last because it may drop the CPU copy, after which the setters
// refuse everything.
std::shared_ptr<Mesh> BuildMesh(const json& document, const std::string& name) {
    RequireObject(document);
    auto mesh = std::make_shared<Mesh>(name);
    const auto vertices = Vectors<glm::vec3>(document, texts::KeyVertices, 3);
    if (vertices.size() > MaxMeshVertices) {
        Fail(texts::KeyVertices);
    }
    mesh->SetVertices(vertices);
    // Testing for the key keeps a document without normals from passing an empty list to the
    // setter.
    if (Member(document, texts::KeyNormals)) {
        Require(mesh->SetNormals(Vectors<glm::vec3>(document, texts::KeyNormals, 3)), texts::KeyNormals);
    }
    if (Member(document, texts::KeyMeshColors)) {
        Require(mesh->SetColors(Vectors<glm::vec4>(document, texts::KeyMeshColors, 4)), texts::KeyMeshColors);
    }
    for (int channel = 0; channel < Mesh::UvChannels; ++channel) {
        const char* key = texts::KeyUVs[channel];
        const json* uvs = Member(document, key);
        if (!uvs) {
            continue;
        }
        // The first item decides the width for the whole channel. [[0, 0, 1, 1], [0, 0]] is read
        // as four components and fails at its second item. An empty list or a malformed value
        // takes the two-component path, where the helpers check it.
        const bool wide = uvs->is_array() && !uvs->empty() && (*uvs)[0].is_array() && (*uvs)[0].size() == 4;
        Require(wide ? mesh->SetUVs(channel, Vectors<glm::vec4>(document, key, 4))
                     : mesh->SetUVs(channel, Vectors<glm::vec2>(document, key, 2)),
                key);
    }
    // Indices form one flat list, three per triangle. Negative ones are refused here; the upper
    // limit depends on the vertices, so SetTriangles checks it.
    std::vector<int> triangles;
    EachItem(document, texts::KeyTriangles,
             [&](const json& index) { triangles.push_back(Integer(index, texts::KeyTriangles, 0, IntMax)); });
    Require(mesh->SetTriangles(triangles), texts::KeyTriangles);
    bool readable = true;
    if (const json* flag = Member(document, texts::KeyReadable)) {
        if (!flag->is_boolean()) {
            Fail(texts::KeyReadable);
        }
        readable = flag->get<bool>();
    }
    // The upload happens either way, since draws see only uploaded data; the inverted flag decides
    // whether the CPU copy survives it.
    mesh->UploadMeshData(!readable);
    return mesh;
}

// Works in two passes: all entries are parsed and checked before the first one is registered. A
// bad third entry therefore fails the document without the first two having been registered.
std::shared_ptr<ShaderList> BuildShaders(const json& document, const std::string& name) {
    RequireObject(document);
    struct Entry {
        std::string name;
        int passes;
        int queue;
    };
    std::vector<Entry> entries;
    // EachItem would accept a missing list as empty, so the key is demanded here.
    if (!Member(document, texts::KeyShaders)) {
        Fail(texts::KeyShaders);
    }
    EachItem(document, texts::KeyShaders, [&](const json& item) {
        // The tests run in this order because indexing a const JSON object with a missing key is
        // undefined behaviour.
        if (!item.is_object() || !Member(item, texts::KeyName) || !item[texts::KeyName].is_string()) {
            Fail(texts::KeyName);
        }
        const json* passes = Member(item, texts::KeyPasses);
        const json* queue = Member(item, texts::KeyRenderQueue);
        // Without their keys, an entry gets one pass and the geometry queue.
        entries.push_back(
            {item[texts::KeyName].get<std::string>(),
             passes ? Integer(*passes, texts::KeyPasses, 1, MaxShaderPasses) : 1,
             queue ? Integer(*queue, texts::KeyRenderQueue, 0, MaxRenderQueue) : queues::Geometry});
    });
    std::vector<std::shared_ptr<Shader>> shaders;
    for (Entry& entry : entries) {
        shaders.push_back(Shader::Register(std::move(entry.name), entry.passes, entry.queue));
    }
    return std::make_shared<ShaderList>(name, std::move(shaders));
}

} // namespace

// The document is only borrowed during the call, as the builder finishes before Guard returns.
std::shared_ptr<Material> MaterialFromJson(const json& document, const std::string& name,
                                           std::string& error) {
    return Guard(error, [&] { return BuildMaterial(document, name); });
}

std::shared_ptr<Mesh> MeshFromJson(const json& document, const std::string& name, std::string& error) {
    return Guard(error, [&] { return BuildMesh(document, name); });
}

std::shared_ptr<ShaderList> ShadersFromJson(const json& document, const std::string& name,
                                            std::string& error) {
    return Guard(error, [&] { return BuildShaders(document, name); });
}

} // namespace render
