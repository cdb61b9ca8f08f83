/*
 * Holds the working state of one package and carries its loads from request to finished handle.
 * Initialize picks and checks the manifest; until it succeeds, loads fail as not initialized. A
 * queued load waits in pendingLoads until Update finds its bundle local or its download failed,
 * then LoadNow fills the handle. Handles for the same location and type share one object in
 * loaded, counted by refs and destroyed at the last release. Downloads are shared by hash in
 * fetches and dropped once done.
 */
#include "Platform/Assets/PackageCore.h"

#include "Platform/Assets/AssetFactory.h"
#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/BundleFile.h"
#include "Platform/Assets/CacheInfo.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace assets {
namespace fs = std::filesystem;

namespace {

constexpr uint32_t PlainReadSize = 64 * 1024;

// The error code overload makes a path that can't be examined count as no file instead of
// throwing.
bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// An empty file gives an empty vector; nullopt means that the file could not be opened.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// Objects still in loaded are destroyed here whatever their refs say, so a handle that outlives
// the package does not keep its asset alive.
PackageCore::~PackageCore() {
    for (auto& [hash, fetch] : fetches) {
        fetch->Cancel();
    }
    for (auto& [key, entry] : loaded) {
        engine::Object::DestroyImmediate(entry.object.get());
    }
}

std::string PackageCore::BundleCacheRoot() const {
    return (fs::path(sandboxRoot) / texts::BundleCacheFolder).string();
}
std::string PackageCore::RawCacheRoot() const {
    return (fs::path(sandboxRoot) / texts::RawCacheFolder).string();
}
std::string PackageCore::ManifestFolder() const {
    return (fs::path(sandboxRoot) / texts::ManifestFolder).string();
}
std::string PackageCore::TempFolder() const {
    return (fs::path(sandboxRoot) / texts::TempFolder).string();
}

bool PackageCore::Initialize(std::string& error) {
    // The mode arrives as a plain int, so the cast may give a value outside the enum; the default
    // case below refuses it.
    const auto mode = static_cast<PlayMode>(parameters.playMode);
    const std::string fileName = Manifest::FileName(name);
    std::string path;
    switch (mode) {
    case PlayMode::EditorSimulate:
        path = parameters.simulatedManifestPath;
        break;
    case PlayMode::Offline:
        path = (fs::path(builtinRoot) / fileName).string();
        break;
    case PlayMode::Host: {
        const std::string sandboxManifest = (fs::path(ManifestFolder()) / fileName).string();
        // A manifest in the sandbox takes precedence over the built-in one, which serves as long
        // as the sandbox has none.
        path = IsRegularFile(sandboxManifest) ? sandboxManifest : (fs::path(builtinRoot) / fileName).string();
        break;
    }
    default:
        error = fmt::format(fmt::runtime(texts::ErrPlayMode), parameters.playMode);
        return false;
    }
    auto read = Manifest::Load(path, error);
    if (!read) {
        return false;
    }
    // The simulated flag must agree with the mode in both directions. A simulated manifest passes
    // Parse without hash and file name checks, so Offline and Host must not take one, and a normal
    // manifest need not carry the source files that EditorSimulate reads.
    if (read->package != name || read->simulated != (mode == PlayMode::EditorSimulate)) {
        error = fmt::format(fmt::runtime(texts::ErrManifestPackage), path, read->package);
        return false;
    }
    // Members are set only after all checks, so a failed call leaves the earlier state as it was.
    manifest = std::move(read);
    playMode = mode;
    initialized = true;
    return true;
}

// A cached file counts only if its info record can be read and three sizes agree: the file on
// disk, the record and the manifest. The crc is compared between record and manifest only; the
// file's content is not read again here. With 1000 bytes in the manifest and the record but 900 on
// disk, the bundle counts as not cached.
std::optional<std::string> PackageCore::CachedPath(const BundleInfo& bundle) const {
    const std::string root = CacheRootOf(bundle);
    auto dataPath = CacheDataPath(root, bundle.hash, bundle.raw ? bundle.Extension() : "");
    const auto infoPath = CacheInfoPath(root, bundle.hash);
    if (!dataPath || !infoPath) {
        return std::nullopt;
    }
    const auto info = ReadCacheInfo(*infoPath);
    std::error_code ec;
    const uint64_t size = fs::file_size(*dataPath, ec);
    if (!info || ec || info->size != size || info->size != bundle.size || info->crc != bundle.crc) {
        return std::nullopt;
    }
    return dataPath;
}

// The order of search is built-in folder, delivery files, then cache. Offline looks in the
// built-in folder alone and doesn't ask the query services.
std::optional<std::string> PackageCore::LocalPath(const BundleInfo& bundle) const {
    const std::string builtinPath = (fs::path(builtinRoot) / bundle.fileName).string();
    if (playMode == PlayMode::Offline) {
        return IsRegularFile(builtinPath) ? std::optional(builtinPath) : std::nullopt;
    }
    // When a query service is set, its answer replaces the look at the disk, so the path returned
    // may name a file that has not been checked to exist.
    const bool builtin = parameters.buildinQueryServices
                             ? parameters.buildinQueryServices->QueryStreamingAssets(name, bundle.fileName)
                             : IsRegularFile(builtinPath);
    if (builtin) {
        return builtinPath;
    }
    if (parameters.deliveryQueryServices &&
        parameters.deliveryQueryServices->QueryDeliveryFiles(name, bundle.fileName)) {
        return parameters.deliveryQueryServices->GetDeliveryFileInfo(name, bundle.fileName);
    }
    return CachedPath(bundle);
}

// False before initialization and outside Host, so a false result does not mean that the bundle is
// local.
bool PackageCore::NeedsDownload(const BundleInfo& bundle) const {
    return initialized && playMode == PlayMode::Host && !LocalPath(bundle);
}

// One download per hash: a caller who comes while it is listed gets the same fetch, and the number
// of tries given by the first caller stands. The fetch is handed a raw pointer to remoteServices,
// which parameters owns, so that service must stay in place while fetches run.
std::shared_ptr<BundleFetch> PackageCore::Fetch(const BundleInfo& bundle, int failedTryAgain) {
    auto& slot = fetches[bundle.hash];
    if (!slot) {
        BundleFetch::Target target{bundle, CacheRootOf(bundle), TempFolder()};
        slot = std::make_shared<BundleFetch>(std::move(target), parameters.remoteServices.get(),
                                             failedTryAgain, parameters.downloadTimeoutSeconds);
        slot->Begin();
    }
    return slot;
}

const AssetInfo* PackageCore::Find(const std::string& location, std::string& error) const {
    if (!initialized) {
        error = fmt::format(fmt::runtime(texts::ErrNotInitialized), name);
        return nullptr;
    }
    const AssetInfo* asset = manifest->FindAsset(location);
    if (asset == nullptr) {
        error = fmt::format(fmt::runtime(texts::ErrUnknownLocation), location);
    }
    return asset;
}

// Each handle made here is counted once, and ReleaseHandle takes that count back. weak_from_this
// gives a usable pointer only while the core is owned by a shared_ptr, and it adds no owner.
template <class Handle> std::shared_ptr<Handle> PackageCore::NewHandle(const std::string& location) {
    ++handleCount;
    return std::make_shared<Handle>(weak_from_this(), location);
}
// The template's body is in this source file, so each handle type that other source files use
// needs an instantiation here.
template std::shared_ptr<AssetHandle> PackageCore::NewHandle<AssetHandle>(const std::string&);
template std::shared_ptr<RawFileHandle> PackageCore::NewHandle<RawFileHandle>(const std::string&);

// The type is part of the key because one location may be loaded as different types, each with an
// object of its own.
std::string PackageCore::AssetKey(const std::string& location, AssetType type) const {
    return location + '\n' + std::string(AssetTypeName(type));
}

// The header at the start of the file is read plainly in every case, as it tells how the rest must
// be opened. The method then settles the stream, the total length, the start of the body and the
// read size that BundleReader works with.
std::optional<std::vector<uint8_t>>
PackageCore::ReadBundleEntry(const BundleInfo& bundle, const std::string& entry, std::string& error) {
    const auto path = LocalPath(bundle);
    if (!path) {
        error = fmt::format(fmt::runtime(texts::ErrNotLocal), bundle.name);
        return std::nullopt;
    }
    auto plain = OpenPlainFileStream(*path);
    std::error_code sizeError;
    uint64_t fileLength = fs::file_size(*path, sizeError);
    std::vector<uint8_t> headerBytes(BundleHeader::Length);
    if (!plain || sizeError ||
        plain->Read(headerBytes.data(), 0, static_cast<int>(headerBytes.size())) !=
            static_cast<int>(headerBytes.size())) {
        error = fmt::format(fmt::runtime(texts::ErrBundleOpen), bundle.name);
        return std::nullopt;
    }
    std::string fault;
    const auto header = BundleHeader::Parse(headerBytes.data(), fault);
    if (!header) {
        error = fmt::format(fmt::runtime(texts::ErrBundleFormat), bundle.name, fault);
        return std::nullopt;
    }
    IDecryptionServices* decryption = parameters.decryptionServices.get();
    // Checked before the switch, whose other cases use decryption without a further test.
    if (header->method != BundleLoadMethod::Plain && decryption == nullptr) {
        error = fmt::format(fmt::runtime(texts::ErrNoDecryption), bundle.name);
        return std::nullopt;
    }
    const DecryptFileInfo fileInfo{bundle.name, *path, bundle.crc};
    std::unique_ptr<BundleReadStream> stream;
    uint64_t bodyStart = BundleHeader::Length;
    uint32_t readSize = PlainReadSize;
    try {
        switch (header->method) {
        case BundleLoadMethod::Plain:
            stream = std::move(plain);
            break;
        case BundleLoadMethod::FileOffset:
            bodyStart = decryption->LoadFromFileOffset(fileInfo);
            stream = std::move(plain);
            break;
        case BundleLoadMethod::Memory: {
            std::vector<uint8_t> bytes = decryption->LoadFromMemory(fileInfo);
            // The length must be that of the returned bytes, not of the file on disk; the body
            // still starts after the header's length. The Stream case keeps the length on disk.
            fileLength = bytes.size();
            stream = MakeMemoryStream(std::move(bytes));
            break;
        }
        case BundleLoadMethod::Stream:
            stream = decryption->LoadFromStream(fileInfo);
            readSize = decryption->GetManagedReadBufferSize();
            break;
        }
    } catch (const std::exception& e) {
        error = fmt::format(fmt::runtime(texts::ErrDecryption), bundle.name, e.what());
        return std::nullopt;
    }
    if (!stream) {
        error = fmt::format(fmt::runtime(texts::ErrBundleOpen), bundle.name);
        return std::nullopt;
    }
    auto reader = BundleReader::Open(std::move(stream), fileLength, bodyStart, readSize, fault);
    if (!reader) {
        error = fmt::format(fmt::runtime(texts::ErrBundleFormat), bundle.name, fault);
        return std::nullopt;
    }
    auto data = reader->ReadEntry(entry, fault);
    if (!data) {
        // An empty fault is reported as a missing entry, a filled one as a damaged bundle.
        error = fault.empty() ? fmt::format(fmt::runtime(texts::ErrBundleEntry), bundle.name, entry)
                              : fmt::format(fmt::runtime(texts::ErrBundleFormat), bundle.name, fault);
    }
    return data;
}

std::optional<std::vector<uint8_t>> PackageCore::ReadAssetBytes(const AssetInfo& asset, std::string& error) {
    // Simulation reads the asset's source file directly, with no bundle or header. Parse has made
    // sure that asset.file stays inside its folder.
    if (playMode == PlayMode::EditorSimulate) {
        auto bytes = ReadFile((fs::path(simulationRoot) / asset.file).string());
        if (!bytes) {
            error = fmt::format(fmt::runtime(texts::ErrBundleOpen), asset.file);
        }
        return bytes;
    }
    const BundleInfo* bundle = manifest->BundleOf(asset);
    // The bundle pointer needs no null test, since Parse refuses an asset whose bundle is not
    // listed. Raw files are not opened as bundles; they are reached through a RawFileHandle.
    if (bundle->raw) {
        error = fmt::format(fmt::runtime(texts::ErrIsRaw), asset.location);
        return std::nullopt;
    }
    return ReadBundleEntry(*bundle, asset.location, error);
}

void PackageCore::LoadNow(AssetHandle& handle, AssetType type) {
    std::string error;
    const AssetInfo* asset = Find(handle.GetLocation(), error);
    if (asset == nullptr) {
        handle.Finish(false, error);
        return;
    }
    if (!TypeMatches(asset->type, type)) {
        handle.Finish(false, fmt::format(fmt::runtime(texts::ErrWrongType), asset->location,
                                         AssetTypeName(asset->type), AssetTypeName(type)));
        return;
    }
    // A request for Any takes the type from the manifest before the key is made, so it shares the
    // object with a request that names that type.
    const AssetType made = type == AssetType::Any ? asset->type : type;
    const std::string key = AssetKey(asset->location, made);
    auto found = loaded.find(key);
    if (found == loaded.end()) {
        auto bytes = ReadAssetBytes(*asset, error);
        auto object = bytes ? MakeAsset(made, asset->location, std::move(*bytes), error) : nullptr;
        if (!object) {
            handle.Finish(false, error);
            return;
        }
        // Entered with 0 refs because the line below counts this handle, whether the object is new
        // or found. Two handles bring it to 2, and the second release destroys the object.
        found = loaded.emplace(key, LoadedAsset{std::move(object), 0}).first;
    }
    ++found->second.refs;
    // Set only on success: ReleaseHandle takes an empty key to mean that the handle holds no
    // share.
    handle.loadedKey = key;
    handle.asset = found->second.object;
    handle.Finish(true, {});
}

// Yields a path, not bytes, and takes no share in loaded, so a release only lowers handleCount.
void PackageCore::LoadNow(RawFileHandle& handle) {
    std::string error;
    const AssetInfo* asset = Find(handle.GetLocation(), error);
    if (asset == nullptr) {
        handle.Finish(false, error);
        return;
    }
    const BundleInfo* bundle = manifest->BundleOf(*asset);
    if (!bundle->raw) {
        handle.Finish(false, fmt::format(fmt::runtime(texts::ErrNotRaw), asset->location));
        return;
    }
    std::optional<std::string> path;
    if (playMode == PlayMode::EditorSimulate) {
        path = (fs::path(simulationRoot) / asset->file).string();
    } else {
        path = LocalPath(*bundle);
    }
    // Needed although LocalPath succeeded, because a path backed by a query service has not been
    // looked up on disk.
    if (!path || !IsRegularFile(*path)) {
        handle.Finish(false, fmt::format(fmt::runtime(texts::ErrNotLocal), bundle->name));
        return;
    }
    handle.path = *path;
    handle.Finish(true, {});
}

void PackageCore::QueueLoad(std::shared_ptr<HandleBase> handle, AssetType type) {
    pendingLoads.push_back(PendingLoad{std::move(handle), type});
}

// The released flag makes a second call do nothing; otherwise handleCount and refs would be
// lowered twice for one handle.
void PackageCore::ReleaseHandle(HandleBase& handle) {
    if (handle.released) {
        return;
    }
    handle.released = true;
    --handleCount;
    if (handle.loadedKey.empty()) {
        return;
    }
    const auto found = loaded.find(handle.loadedKey);
    if (found != loaded.end() && --found->second.refs == 0) {
        engine::Object::DestroyImmediate(found->second.object.get());
        loaded.erase(found);
    }
}

// A pending load is ready once its bundle is local, or its download has ended (then it fails).
bool PackageCore::PendingReady(const PendingLoad& load) {
    // Ready here means that waiting would not help: LoadNow then either loads or reports the
    // error, as it does for an unknown location below.
    if (!initialized || playMode == PlayMode::EditorSimulate) {
        return true;
    }
    const AssetInfo* asset = manifest->FindAsset(load.handle->GetLocation());
    if (asset == nullptr) {
        return true;
    }
    const BundleInfo* bundle = manifest->BundleOf(*asset);
    if (!NeedsDownload(*bundle)) {
        return true;
    }
    // Called on each Update while the bundle is absent; the first call starts the download and
    // later ones only look at it.
    const auto fetch = Fetch(*bundle, parameters.downloadFailedTryAgain);
    if (fetch->IsDone() && !fetch->Succeeded()) {
        load.handle->Finish(false, fetch->Error());
        return true;
    }
    return false;
}

// Both lists are swapped into locals first, because Fail runs callbacks that may reach this
// package while the loops run. Operations and loads that were already done keep their result.
void PackageCore::Abandon() {
    for (auto& [hash, fetch] : fetches) {
        fetch->Cancel();
    }
    fetches.clear();
    std::vector<std::shared_ptr<Operation>> stopped;
    stopped.swap(operations);
    std::vector<PendingLoad> dropped;
    dropped.swap(pendingLoads);
    for (const auto& operation : stopped) {
        if (!operation->IsDone()) {
            operation->Fail(std::string(texts::ErrPackageGone));
        }
    }
    for (const PendingLoad& load : dropped) {
        if (!load.handle->IsDone()) {
            load.handle->Finish(false, std::string(texts::ErrPackageGone));
        }
    }
}

void PackageCore::Update() {
    // A copy is stepped, so operations may be added or removed meanwhile; one added during this
    // pass gets its first step in the next Update.
    std::vector<std::shared_ptr<Operation>> stepping = operations;
    for (const auto& operation : stepping) {
        if (operation->Step()) {
            std::erase(operations, operation);
        }
    }
    std::vector<PendingLoad> ready;
    std::erase_if(pendingLoads, [&](const PendingLoad& load) {
        // A handle released while waiting is dropped without being loaded or finished.
        if (load.handle->released) {
            return true;
        }
        if (!PendingReady(load)) {
            return false;
        }
        ready.push_back(load);
        return true;
    });
    for (const PendingLoad& load : ready) {
        // PendingReady has already failed the loads whose download went wrong; they must not be
        // loaded on top of that.
        if (load.handle->IsDone()) {
            continue;
        }
        if (auto* asset = dynamic_cast<AssetHandle*>(load.handle.get())) {
            LoadNow(*asset, load.type);
        } else if (auto* raw = dynamic_cast<RawFileHandle*>(load.handle.get())) {
            LoadNow(*raw);
        }
    }
    // Comes last, so that PendingReady can still read a failed fetch's error. Once it is removed,
    // a new request for the same hash starts a fresh download.
    std::erase_if(fetches, [](const auto& item) { return item.second->IsDone(); });
}

} // namespace assets
