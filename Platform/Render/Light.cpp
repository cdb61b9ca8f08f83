/*
 * Stores a light's settings in JSON as plain integers and reads them back; each read passes the
 * current value as its default, so a missing field leaves that setting as it was.
 */
#include "Platform/Render/Light.h"

#include "Platform/Render/RenderTexts.h"

#include <nlohmann/json.hpp>

namespace render {

void Light::Deserialize(const nlohmann::json& fields) {
    type = static_cast<LightType>(fields.value(texts::FieldLightType, static_cast<int>(type)));
    shadows = static_cast<LightShadows>(fields.value(texts::FieldShadows, static_cast<int>(shadows)));
    cullingMask = fields.value(texts::FieldCullingMask, cullingMask);
}

void Light::Serialize(nlohmann::json& fields) const {
    // Enums are saved by number, so reordering the enumerators would change the meaning of saved
    // data.
    fields[texts::FieldLightType] = static_cast<int>(type);
    fields[texts::FieldShadows] = static_cast<int>(shadows);
    fields[texts::FieldCullingMask] = cullingMask;
}

} // namespace render
