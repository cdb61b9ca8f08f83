#pragma once

#include <string>

namespace assets {

// Tells whether a file ships inside the app (in the built-in folder of the package).
class IBuildinQueryServices {
public:
    virtual ~IBuildinQueryServices() = default;
    virtual bool QueryStreamingAssets(const std::string& packageName, const std::string& fileName) = 0;
};

// Files delivered to the device by other means than the built-in folder, the cache or the hosts.
class IDeliveryQueryServices {
public:
    virtual ~IDeliveryQueryServices() = default;
    virtual bool QueryDeliveryFiles(const std::string& packageName, const std::string& fileName) = 0;
    // The local path of a delivered file; asked only for files that QueryDeliveryFiles confirmed.
    virtual std::string GetDeliveryFileInfo(const std::string& packageName, const std::string& fileName) = 0;
};

// Where a file lives on the main host and on the fallback host.
class IRemoteServices {
public:
    virtual ~IRemoteServices() = default;
    virtual std::string MainUrl(const std::string& fileName) = 0;
    virtual std::string FallbackUrl(const std::string& fileName) = 0;
};

} // namespace assets
