#pragma once

// Fixed texts of the small render components: template names, Lua names, property names, tags.
namespace render_component_texts {

inline constexpr const char* kLockRenderQueue = "LockRenderQueue";
inline constexpr const char* kMaterialAnimation = "MaterialAnimation";
inline constexpr const char* kParticleChecker = "ParticleChecker";
inline constexpr const char* kParticleQuality = "ParticleQuality";
inline constexpr const char* kPropertyBlockSetter = "PropertyBlockSetter";
inline constexpr const char* kShadowDistanceModifier = "ShadowDistanceModifier";
inline constexpr const char* kSwitchShadow = "SwitchShadow";
inline constexpr const char* kUVAnimation = "UVAnimation";

inline constexpr const char* kLuaSetLowestQuality = "SetLowestQuality";

// Serialized record members.
inline constexpr const char* kFieldHideNodes = "HideNodes";

// The colour every colour component writes unless its template names another.
inline constexpr const char* kDefaultColorProperty = "_Color";
// The texture whose offset UVAnimation scrolls unless its template names another.
inline constexpr const char* kDefaultTextureProperty = "_MainTex";
// The tag of the light whose shadows SwitchShadow switches.
inline constexpr const char* kShadowLightTag = "ShadowLight";

// Template field names.
inline constexpr const char* kFieldRenderQueue = "renderQueue";
inline constexpr const char* kFieldMaterialIndex = "MaterialIndex";
inline constexpr const char* kFieldPropertyType = "propertyType";
inline constexpr const char* kFieldName = "Name";
inline constexpr const char* kFieldColor = "color";
inline constexpr const char* kFieldMaxSqrDistance = "MaxSqrDistance";
inline constexpr const char* kFieldQualityLevels = "QualityLevels";
inline constexpr const char* kFieldShadowDistance = "ShadowDistance";
inline constexpr const char* kFieldShadowType = "ShadowType";
inline constexpr const char* kFieldSpeed = "Speed";
inline constexpr const char* kFieldDirection = "Direction";
inline constexpr const char* kFieldTimeScale = "TimeScale";
inline constexpr const char* kFieldPropertyName = "PropertyName";

} // namespace render_component_texts
