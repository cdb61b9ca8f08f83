/*
 * Answers every delivery query with no, whatever the package or file, and throws if the details of
 * a delivered file are requested anyway.
 */
#include "Scripts/Framework/AssetSystem/DefaultDeliveryQueryServices.h"

#include "Platform/Assets/DecryptionServices.h"
#include "Scripts/Framework/AssetSystem/AssetInitTexts.h"

bool DefaultDeliveryQueryServices::QueryDeliveryFiles(const std::string&, const std::string&) {
    return false;
}

std::string DefaultDeliveryQueryServices::GetDeliveryFileInfo(const std::string&, const std::string&) {
    throw assets::NotImplementedError(std::string(assetsystem::texts::ErrDeliveryFileInfo));
}
