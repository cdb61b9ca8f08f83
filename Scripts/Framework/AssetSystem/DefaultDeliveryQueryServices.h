#pragma once

#include "Platform/Assets/Services.h"

#include <string>

// No file reaches the device by other means than the app, the cache or the hosts.
class DefaultDeliveryQueryServices : public assets::IDeliveryQueryServices {
public:
    bool QueryDeliveryFiles(const std::string& packageName, const std::string& fileName) override;
    // Throws assets::NotImplementedError; never asked, since QueryDeliveryFiles says no.
    std::string GetDeliveryFileInfo(const std::string& packageName, const std::string& fileName) override;
};
