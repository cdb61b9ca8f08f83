/*
 * Collects names and message texts as inline constexpr views, so the sources that include them
 * share one definition. The callers in AssetFactory and AssetSystem wrap the formats in
 * fmt::runtime, which skips the compile-time check of the placeholders. Adding a placeholder
 * without a matching argument therefore throws fmt::format_error when the message is built, and a
 * surplus argument is dropped silently. Change a format together with its callers, and keep the
 * order of its slots.
 */
#pragma once

#include <string_view>

// Fixed texts of the asset system: file and folder names, manifest keys, errors and log formats.
namespace assets::texts {

// Files and folders.
inline constexpr std::string_view ManifestPrefix = "PackageManifest_";
inline constexpr std::string_view ManifestExtension = ".json";
inline constexpr std::string_view BundleExtension = ".bundle";
// SimulateBuild also puts this name into ErrManifestPackage when a recipe belongs to another
// package.
inline constexpr std::string_view RecipeFileName = "package.json";
inline constexpr std::string_view CacheDataFileName = "__data";
inline constexpr std::string_view CacheInfoFileName = "__info";
inline constexpr std::string_view BundleCacheFolder = "CacheBundleFiles";
inline constexpr std::string_view RawCacheFolder = "CacheRawFiles";
inline constexpr std::string_view ManifestFolder = "ManifestFiles";
inline constexpr std::string_view TempFolder = "TempFiles";
// SimulateBuild writes below the sandbox root, in a folder per package: for a package Main the
// manifest goes to Main/Simulation.
inline constexpr std::string_view SimulationFolder = "Simulation";
inline constexpr std::string_view TempSuffix = ".part";
inline constexpr std::string_view ResourcesFolder = "Resources";

// Manifest keys.
inline constexpr std::string_view KeyPackage = "package";
inline constexpr std::string_view KeyVersion = "version";
inline constexpr std::string_view KeyBundles = "bundles";
inline constexpr std::string_view KeyAssets = "assets";
inline constexpr std::string_view KeyName = "name";
inline constexpr std::string_view KeyFileName = "fileName";
inline constexpr std::string_view KeyHash = "hash";
inline constexpr std::string_view KeyCrc = "crc";
inline constexpr std::string_view KeySize = "size";
inline constexpr std::string_view KeyEncoded = "encoded";
inline constexpr std::string_view KeyRaw = "raw";
inline constexpr std::string_view KeyTags = "tags";
inline constexpr std::string_view KeyLocation = "location";
inline constexpr std::string_view KeyBundle = "bundle";
inline constexpr std::string_view KeyType = "type";
// The text file also serves as PackByFile and AddressByFile below. The three are separate
// constants because one is a key and two are values of different settings, so each can change
// alone.
inline constexpr std::string_view KeyFile = "file";
inline constexpr std::string_view KeySimulated = "simulated";

// Recipe keys and values (the package.json of a source folder).
inline constexpr std::string_view KeyGroups = "groups";
inline constexpr std::string_view KeyFolder = "folder";
inline constexpr std::string_view KeyPack = "pack";
inline constexpr std::string_view KeyAddress = "address";
inline constexpr std::string_view KeyBuiltin = "builtin";
inline constexpr std::string_view PackTogether = "together";
inline constexpr std::string_view PackByFile = "file";
inline constexpr std::string_view AddressByFile = "file";
inline constexpr std::string_view AddressByFolder = "folder";
inline constexpr std::string_view AddressByPath = "path";
inline constexpr std::string_view BuiltinFileListName = "BuildinFiles.txt";

// Errors (formats take fmt arguments).
inline constexpr std::string_view ErrNoSystem = "The asset system is not initialized";
// CreatePackage fills the slot with the name it was asked for; the existing package stays
// untouched.
inline constexpr std::string_view ErrPackageExists = "Package {} already exists";
inline constexpr std::string_view ErrPackageGone = "The package was destroyed";
inline constexpr std::string_view ErrNoDefaultPackage = "There is no default package";
inline constexpr std::string_view ErrAlreadyInitialized = "Package {} is already initialized or initializing";
inline constexpr std::string_view ErrNotInitialized = "Package {} is not initialized";
inline constexpr std::string_view ErrPlayMode = "Play mode {} is not supported";
inline constexpr std::string_view ErrManifestRead = "Cannot read the manifest {}";
inline constexpr std::string_view ErrManifestParse = "Invalid manifest {}: {}";
// The document comes first, then the package it names: a recipe for Other gives "Manifest
// package.json is for package Other".
inline constexpr std::string_view ErrManifestPackage = "Manifest {} is for package {}";
// The first slot is the bundle's name, the second the offending hash. Upper-case digits count as
// wrong too, by the wording of the rule.
inline constexpr std::string_view ErrBadHash =
    "bundle {} has the hash name {}, which is not 32 lower-case hex digits";
inline constexpr std::string_view ErrBadFileName =
    "bundle {} has the file name {}, which is not its hash and an extension";
inline constexpr std::string_view ErrBadAsset = "asset {} names the unknown bundle {}";
inline constexpr std::string_view ErrBadAssetFile = "asset {} names the file {} outside its folder";
inline constexpr std::string_view ErrBadType = "asset {} has the unknown type {}";
inline constexpr std::string_view ErrUnknownLocation = "Unknown asset location {}";
// The slots are the asset, the kind it has and the kind that was asked for, in that order.
// Swapping the last two would still format, but would tell the reader the opposite.
inline constexpr std::string_view ErrWrongType = "Asset {} is a {}, not a {}";
// This text and the next cover the two directions of one rule, which TypeMatches also keeps: raw
// files and decoded assets never stand in for each other.
inline constexpr std::string_view ErrNotRaw = "Asset {} is not in a raw-file bundle";
inline constexpr std::string_view ErrIsRaw = "Asset {} is a raw file; load it as one";
inline constexpr std::string_view ErrNotLocal = "Bundle {} is not on this device";
inline constexpr std::string_view ErrBundleOpen = "Cannot open bundle {}";
// The second slot suits the Fault texts below, as in "Bundle ui is damaged: truncated".
inline constexpr std::string_view ErrBundleFormat = "Bundle {} is damaged: {}";
inline constexpr std::string_view ErrBundleEntry = "Bundle {} holds no entry {}";
inline constexpr std::string_view ErrNoDecryption = "Bundle {} is encoded but no decryption service is set";
inline constexpr std::string_view ErrDecryption = "Decryption of bundle {} failed: {}";
// MakeAsset fills in the asset's name and then the name of its kind.
inline constexpr std::string_view ErrDecode = "Asset {} cannot be decoded as a {}";
// Starts with the colon because MakeAsset appends it straight to ErrDecode, and only when there is
// a reason. With the reason "no passes", an asset's message ends in ": no passes".
inline constexpr std::string_view ErrDecodeReason = ": {}";
// SDF font files.
inline constexpr std::string_view SdfFontMagic = "GCSDFONT";
inline constexpr std::string_view ErrSdfHeader = "not an SDF font of format version 1";
// Takes four values in this order: atlas width, atlas height, spread and glyph count.
inline constexpr std::string_view ErrSdfSize =
    "an atlas of {} x {}, a spread of {} or {} glyphs is out of range";
inline constexpr std::string_view ErrSdfLength = "{} bytes instead of {}";
// The second slot needs an integer. It prints upper-case hex padded to at least four digits, so
// 0x41 shows as U+0041 and 0x1F600 as U+1F600.
inline constexpr std::string_view ErrSdfGlyph =
    "glyph {} (U+{:04X}) is out of order, not a character or outside the atlas";
inline constexpr std::string_view ErrDownload = "Download of {} failed: {}";
// This text and the next name no file, so they need a surrounding message, such as the reason slot
// of ErrDownload, to say what failed.
inline constexpr std::string_view ErrVerifySize = "size {} instead of {}";
// Both slots need integers and pad to eight lower-case hex digits: 0xab12 prints as 0000ab12, so
// the two checksums line up for comparison.
inline constexpr std::string_view ErrVerifyCrc = "CRC32 {:08x} instead of {:08x}";
inline constexpr std::string_view ErrCacheWrite = "Cannot write the cache entry of {}";
inline constexpr std::string_view ErrNoRemote = "Bundle {} is not local and there is no remote service";
inline constexpr std::string_view ErrSimulationSource = "No simulation source folder {}";
inline constexpr std::string_view ErrResource = "No built-in resource {}";
inline constexpr std::string_view ErrRecipe = "Invalid recipe {}: {}";
inline constexpr std::string_view ErrRecipeFolder =
    "group {} has the folder {}, which is not inside the source";
// The slots are the group, the setting and its value: "group ui has the unknown pack single".
inline constexpr std::string_view ErrRecipeValue = "group {} has the unknown {} {}";
// Names the shared location first and then both of its sources, so that either one can be renamed.
inline constexpr std::string_view ErrDuplicateLocation = "location {} is given by both {} and {}";
// SimulateBuild gives the full path of the file. The same text covers a folder that could not be
// made and a write that failed.
inline constexpr std::string_view ErrSimulationWrite = "Cannot write the simulated manifest {}";

// Bundle format faults.
inline constexpr std::string_view FaultMagic = "bad magic";
// The fault texts have no placeholders, so they can go into another message as an argument.
inline constexpr std::string_view FaultVersion = "unknown format version";
inline constexpr std::string_view FaultMethod = "unknown load method";
inline constexpr std::string_view FaultTruncated = "truncated";
inline constexpr std::string_view FaultToc = "bad table of contents";
inline constexpr std::string_view FaultBodyLength = "body longer than the file";

// Log formats.
inline constexpr std::string_view LogPrefix = "[Assets] ";
inline constexpr std::string_view LogInitialized = "Package {} initialized in play mode {}, version {}";
inline constexpr std::string_view LogInitFailed = "Package {} failed to initialize: {}";
// Four slots: what is retried, the number of the try, the limit and the cause, as in "Retrying ui
// (1 of 3): timeout".
inline constexpr std::string_view LogDownloadRetry = "Retrying {} ({} of {}): {}";
inline constexpr std::string_view LogRefused = "Refused {}: {}";
inline constexpr std::string_view LogCallbackFailed = "An asset completion callback failed: {}";
inline constexpr std::string_view LogClearFailed = "Cannot clear {}: {}";
inline constexpr std::string_view LogReferenceFailed = "Asset reference {} not resolved: {}";

} // namespace assets::texts
