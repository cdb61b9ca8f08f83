#include "Platform/Assets/PackagePlan.h"

#include "Platform/Assets/AssetTexts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace assets {
namespace fs = std::filesystem;

namespace {

using nlohmann::json;

std::string Key(std::string_view key) {
    return std::string(key);
}

std::string WithoutExtension(const std::string& relative) {
    const fs::path path(relative);
    return (path.parent_path() / path.stem()).generic_string();
}

std::optional<std::string> Locate(std::string_view address, const std::string& inGroup) {
    const fs::path path(inGroup);
    if (address == texts::AddressByFile) {
        return path.stem().string();
    }
    if (address == texts::AddressByFolder) {
        const std::string folder = path.parent_path().filename().string();
        return folder.empty() ? path.stem().string() : folder + "/" + path.stem().string();
    }
    if (address == texts::AddressByPath) {
        return WithoutExtension(inGroup);
    }
    return std::nullopt;
}

// Regular files below folder, sorted; links are neither followed nor taken.
std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool PlanGroup(const json& group, const fs::path& source, PackagePlan& plan,
               std::map<std::string, std::string>& owners, std::string& error) {
    const std::string name = group.at(Key(texts::KeyName)).get<std::string>();
    const std::string folder = group.at(Key(texts::KeyFolder)).get<std::string>();
    const std::string pack = group.value(Key(texts::KeyPack), std::string(texts::PackTogether));
    const std::string address = group.value(Key(texts::KeyAddress), std::string(texts::AddressByFile));
    const std::string typeName =
        group.value(Key(texts::KeyType), std::string(AssetTypeName(AssetType::Text)));
    const bool raw = group.value(Key(texts::KeyRaw), false);
    if (!IsContainedRelativePath(folder)) {
        error = fmt::format(fmt::runtime(texts::ErrRecipeFolder), name, folder);
        return false;
    }
    const auto type = ParseAssetType(typeName);
    if (pack != texts::PackTogether && pack != texts::PackByFile) {
        error = fmt::format(fmt::runtime(texts::ErrRecipeValue), name, texts::KeyPack, pack);
        return false;
    }
    if (!type) {
        error = fmt::format(fmt::runtime(texts::ErrRecipeValue), name, texts::KeyType, typeName);
        return false;
    }
    PlannedBundle model;
    model.tags = group.value(Key(texts::KeyTags), std::vector<std::string>());
    model.raw = raw;
    model.encoded = !raw && group.value(Key(texts::KeyEncoded), true);
    model.builtin = group.value(Key(texts::KeyBuiltin), true);
    const bool perFile = raw || pack == texts::PackByFile;
    if (!perFile) {
        model.name = name;
        plan.bundles.push_back(model);
    }
    for (const fs::path& file : ListFiles(source / folder)) {
        const std::string inGroup = file.lexically_relative(source / folder).generic_string();
        const std::string relative = file.lexically_relative(source).generic_string();
        const auto location = Locate(address, inGroup);
        if (!location) {
            error = fmt::format(fmt::runtime(texts::ErrRecipeValue), name, texts::KeyAddress, address);
            return false;
        }
        const auto [owner, fresh] = owners.emplace(*location, relative);
        if (!fresh) {
            error =
                fmt::format(fmt::runtime(texts::ErrDuplicateLocation), *location, owner->second, relative);
            return false;
        }
        if (perFile) {
            model.name = name + "/" + WithoutExtension(inGroup);
            plan.bundles.push_back(model);
        }
        plan.bundles.back().files.push_back(
            PlannedFile{*location, relative, raw ? AssetType::RawFile : *type});
    }
    return true;
}

} // namespace

std::optional<PackagePlan> PlanPackage(const std::string& sourceFolder, std::string& error) {
    const fs::path recipePath = fs::path(sourceFolder) / texts::RecipeFileName;
    std::ifstream in(recipePath, std::ios::binary);
    if (!in) {
        error = fmt::format(fmt::runtime(texts::ErrSimulationSource), sourceFolder);
        return std::nullopt;
    }
    PackagePlan plan;
    std::map<std::string, std::string> owners;
    try {
        const json recipe = json::parse(in);
        plan.package = recipe.at(Key(texts::KeyPackage)).get<std::string>();
        plan.version = recipe.at(Key(texts::KeyVersion)).get<std::string>();
        for (const json& group : recipe.at(Key(texts::KeyGroups))) {
            if (!PlanGroup(group, sourceFolder, plan, owners, error)) {
                error = fmt::format(fmt::runtime(texts::ErrRecipe), recipePath.string(), error);
                return std::nullopt;
            }
        }
    } catch (const std::exception& e) {
        error = fmt::format(fmt::runtime(texts::ErrRecipe), recipePath.string(), e.what());
        return std::nullopt;
    }
    std::erase_if(plan.bundles, [](const PlannedBundle& bundle) { return bundle.files.empty(); });
    return plan;
}

Manifest SimulatedManifest(const PackagePlan& plan) {
    Manifest manifest;
    manifest.package = plan.package;
    manifest.version = plan.version;
    manifest.simulated = true;
    for (const PlannedBundle& planned : plan.bundles) {
        BundleInfo bundle;
        bundle.name = planned.name;
        bundle.raw = planned.raw;
        bundle.tags = planned.tags;
        manifest.bundles.push_back(std::move(bundle));
        for (const PlannedFile& file : planned.files) {
            manifest.assets.push_back(AssetInfo{file.location, planned.name, file.type, file.relativePath});
        }
    }
    manifest.Index();
    return manifest;
}

} // namespace assets
