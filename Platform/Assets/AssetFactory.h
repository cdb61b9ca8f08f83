#pragma once

#include "Platform/Assets/AssetType.h"
#include "Platform/Engine/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace assets {

// Makes the asset object of a kind from a file's bytes; none, with the reason, when they do not decode.
std::shared_ptr<engine::Object> MakeAsset(AssetType type, const std::string& name, std::vector<uint8_t> bytes,
                                          std::string& error);

// Whether an object of this kind may be handed out for a load that asks for the wanted kind.
bool TypeMatches(AssetType stored, AssetType wanted);

} // namespace assets
