/*
 * Keeps the render code's fixed strings as compile-time constants: messages, default names, JSON
 * keys, component type names and field names. Messages and names are string views, and several are
 * fmt patterns whose {} places are filled by position, so a pattern and its callers have to change
 * together. Keys, component types and fields are plain C strings whose spelling belongs to the
 * data format: a changed letter stops existing documents from matching.
 */
#pragma once

#include <string_view>

namespace render::texts {

inline constexpr std::string_view NotReadable =
    "Texture '{}' is not readable; mark it readable to access its pixels";
inline constexpr std::string_view PixelCountMismatch = "SetPixels on '{}': {} colours given for {} pixels";
// Filled with width, then height: a 0 by 64 request reads "Texture size 0 x 64 is not allowed".
// Both are ints, so swapped arguments would still compile.
inline constexpr std::string_view InvalidSize = "Texture size {} x {} is not allowed";
inline constexpr std::string_view NoActiveRenderTexture = "ReadPixels into '{}': no render texture is active";
// Has no {} place, since ReleaseTemporary logs it without formatting.
inline constexpr std::string_view NotATemporary =
    "ReleaseTemporary: the texture is not a checked-out temporary render texture";
inline constexpr std::string_view EncodeFailed = "EncodeToPNG of '{}' failed";
inline constexpr std::string_view TemporaryName = "TempBuffer";
inline constexpr std::string_view ScreenTargetName = "CameraTarget";
inline constexpr std::string_view RawDataLengthMismatch =
    "LoadRawTextureData on '{}': {} bytes given, the texture holds {}";

inline constexpr std::string_view UnnamedMaterial = "New Material";
// Starts with a space because it is appended straight to the material's name: "Stone" becomes
// "Stone (Instance)" when a renderer clones it.
inline constexpr std::string_view InstanceSuffix = " (Instance)";
inline constexpr std::string_view MainTextureProperty = "_MainTex";

inline constexpr std::string_view MeshNotReadable =
    "Mesh '{}' is not readable; its data was dropped after upload";
// The second place takes a word, the last two take numbers: with MeshNormals, 3 and 4 it reads
// "Mesh 'Quad': normals has 3 entries for 4 vertices".
inline constexpr std::string_view MeshLengthMismatch = "Mesh '{}': {} has {} entries for {} vertices";
inline constexpr std::string_view MeshBadChannel = "Mesh '{}': uv channel {} is not 0 to 3";
inline constexpr std::string_view MeshTriangleCount = "Mesh '{}': {} triangle indices is not a multiple of 3";
// Indices start at 0, so with 4 vertices the highest valid index is 3.
inline constexpr std::string_view MeshIndexOutOfRange =
    "Mesh '{}': triangle index {} is out of range for {} vertices";
inline constexpr std::string_view MeshNormals = "normals";
inline constexpr std::string_view MeshColors = "colors";
inline constexpr std::string_view MeshUVs = "uvs";

// Render assets' JSON forms (docs/formats.md).
inline constexpr std::string_view AssetBadKey = "'{}' is missing or not of its form";
inline constexpr std::string_view AssetNotObject = "the document is not a JSON object";
inline constexpr std::string_view AssetUnknownShader = "shader '{}' is not registered";
inline constexpr const char* KeyShader = "shader";
inline constexpr const char* KeyRenderQueue = "renderQueue";
inline constexpr const char* KeyInstancing = "enableInstancing";
inline constexpr const char* KeyKeywords = "keywords";
inline constexpr const char* KeyFloats = "floats";
inline constexpr const char* KeyInts = "ints";
inline constexpr const char* KeyVectors = "vectors";
inline constexpr const char* KeyColors = "colors";
inline constexpr const char* KeyTextureScales = "textureScales";
inline constexpr const char* KeyTextureOffsets = "textureOffsets";
inline constexpr const char* KeyVertices = "vertices";
inline constexpr const char* KeyNormals = "normals";
// Spelled like KeyColors but a separate constant, so either key can change without the other.
inline constexpr const char* KeyMeshColors = "colors";
// Indexed by uv channel, 0 to 3, the same range that MeshBadChannel names; an index of 4 would
// read past the array.
inline constexpr const char* KeyUVs[] = {"uv0", "uv1", "uv2", "uv3"};
inline constexpr const char* KeyTriangles = "triangles";
inline constexpr const char* KeyReadable = "readable";
inline constexpr const char* KeyShaders = "shaders";
inline constexpr const char* KeyName = "name";
inline constexpr const char* KeyPasses = "passes";

// Component type names in object templates and scenes.
inline constexpr const char* ComponentMeshFilter = "MeshFilter";
inline constexpr const char* ComponentMeshRenderer = "MeshRenderer";
inline constexpr const char* ComponentSpriteRenderer = "SpriteRenderer";
inline constexpr const char* ComponentLineRenderer = "LineRenderer";
inline constexpr const char* ComponentLight = "Light";
inline constexpr const char* ComponentParticleSystem = "ParticleSystem";

// Component fields in object templates and scenes (docs/formats.md).
inline constexpr const char* FieldSortingOrder = "sortingOrder";
inline constexpr const char* FieldSharedMaterials = "sharedMaterials";
inline constexpr const char* FieldMesh = "mesh";
inline constexpr const char* FieldSprite = "sprite";
inline constexpr const char* FieldColor = "color";
inline constexpr const char* FieldStartWidth = "startWidth";
inline constexpr const char* FieldEndWidth = "endWidth";
inline constexpr const char* FieldUseWorldSpace = "useWorldSpace";
inline constexpr const char* FieldPositions = "positions";
// The constant's name mentions the light, but the key in the data is just "type".
inline constexpr const char* FieldLightType = "type";
inline constexpr const char* FieldShadows = "shadows";
inline constexpr const char* FieldCullingMask = "cullingMask";
inline constexpr const char* FieldStartDelay = "startDelay";
inline constexpr const char* FieldDuration = "duration";
inline constexpr const char* FieldLoop = "loop";
inline constexpr const char* FieldStartLifetime = "startLifetime";

} // namespace render::texts
