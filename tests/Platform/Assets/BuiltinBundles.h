#pragma once

#include "Platform/Assets/BundleFile.h"
#include "Platform/Assets/DecryptionServices.h"
#include "Platform/Assets/Manifest.h"
#include "Platform/Assets/ResourcePackage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Writes a built-in bundle of one text entry `name` holding "hello " + name, with the given load
// method, into `folder` under its MD5 name, and lists it in `manifest`. `damage` may change the
// image before it is written and measured.
void AddBuiltinBundle(assets::Manifest& manifest, const std::filesystem::path& folder,
                      const std::string& name, assets::BundleLoadMethod method,
                      const std::function<void(std::vector<uint8_t>&)>& damage = {});

// Writes `manifest` into `folder` and starts its package offline with `decryption`; null when the
// start-up failed (the test has then failed).
assets::ResourcePackage* StartOffline(assets::Manifest& manifest, const std::filesystem::path& folder,
                                      std::unique_ptr<assets::IDecryptionServices> decryption);
