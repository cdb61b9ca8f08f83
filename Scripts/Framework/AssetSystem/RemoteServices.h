#pragma once

#include "Platform/Assets/Services.h"

#include <string>

// Where a file lives on the main and on the fallback resource host.
class RemoteServices : public assets::IRemoteServices {
public:
    RemoteServices(std::string defaultHostServer, std::string fallbackHostServer);

    std::string MainUrl(const std::string& fileName) override;
    std::string FallbackUrl(const std::string& fileName) override;

private:
    std::string mainHost;
    std::string fallbackHost;
};
