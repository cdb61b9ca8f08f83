/*
 * Exposes MarchLine to Lua as an engine::Component with its mesh creation and three setters, and
 * allows it in lua::ComponentTypes. GetLineMesh is not bound here.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Scripts/WorldMap/MarchLine.h"
#include "Scripts/WorldMap/WorldMapLua.h"
#include "Scripts/WorldMap/WorldMapTexts.h"

void BindMarchLine(lua::Environment& environment) {
    lua::Class<MarchLine, engine::Component>(environment.State(), std::string(world_map_texts::kMarchLine))
        .Method("CreateMesh", &MarchLine::CreateMesh)
        .Method("SetColor", &MarchLine::SetColor)
        .Method("SetSpeedScale", &MarchLine::SetSpeedScale)
        .Method("SetMoveParams", &MarchLine::SetMoveParams);
    lua::ComponentTypes::Allow<MarchLine>();
}
