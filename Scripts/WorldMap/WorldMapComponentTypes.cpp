/*
 * Describes two component types to the engine by name, so that templates and scenes can refer to
 * them. The field names tie stored settings to MapNodeScale's members, so a changed name no longer
 * matches existing data.
 */
#include "Scripts/WorldMap/WorldMapComponentTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Scripts/WorldMap/MapNodeScale.h"
#include "Scripts/WorldMap/MarchLine.h"
#include "Scripts/WorldMap/WorldMapTexts.h"

void RegisterWorldMapComponentTypes() {
    namespace texts = world_map_texts;
    using S = MapNodeScale;
    engine::ComponentType<S>(std::string(texts::kMapNodeScale))
        .Field(std::string(texts::kFieldMinScale), &S::m_fMinScale)
        .Field(std::string(texts::kFieldMaxScale), &S::m_fMaxScale)
        .Field(std::string(texts::kFieldMinSize), &S::m_fMinSize)
        .Field(std::string(texts::kFieldMaxSize), &S::m_fMaxSize)
        .Field(std::string(texts::kFieldIsMapLine), &S::isMapLine)
        .Field(std::string(texts::kFieldIsMarchLine), &S::isMarchLine)
        .Field(std::string(texts::kFieldIsSlicedImage), &S::isSlicedImage);
    // Registered by name alone: no field of MarchLine can be set through this registration.
    engine::ComponentType<MarchLine>(std::string(texts::kMarchLine));
}
