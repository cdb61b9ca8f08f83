/*
 * Builds download URLs by joining a stored host, a slash and the file name, so hosts are expected
 * without a trailing slash: "H" and "f" give "H/f".
 */
#include "Scripts/Framework/AssetSystem/RemoteServices.h"

#include "Scripts/Framework/AssetSystem/AssetInitTexts.h"

#include <utility>

RemoteServices::RemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
    : mainHost(std::move(defaultHostServer)), fallbackHost(std::move(fallbackHostServer)) {}

std::string RemoteServices::MainUrl(const std::string& fileName) {
    return mainHost + std::string(assetsystem::texts::UrlSeparator) + fileName;
}

std::string RemoteServices::FallbackUrl(const std::string& fileName) {
    return fallbackHost + std::string(assetsystem::texts::UrlSeparator) + fileName;
}
