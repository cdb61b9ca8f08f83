/*
 * Holds the fixed strings of the pool code: name parts, message names, log and error formats, and
 * the names of component fields. The formats are fmt patterns filled in at run time by PoolLog or
 * fmt::format, so the compiler does not check them against their arguments. A pattern with more
 * placeholders than arguments throws when it is used, and surplus arguments are dropped silently.
 * Change a placeholder's number or order only together with the calls that use it.
 */
#pragma once

#include <string_view>

namespace pools::texts {

inline constexpr std::string_view kReadOnly = "This dictionary is read-only.";
inline constexpr std::string_view kCopyTargetTooSmall = "The target array is too small for the entries.";

inline constexpr std::string_view kDefaultPoolName = "";
// Create appends this to the pool name for the new object, so "Enemy" becomes "EnemyPool".
// ValidatePoolName also looks for it inside requested names.
inline constexpr std::string_view kPoolObjectSuffix = "Pool";
// Pads with zeros to at least three digits: 7 becomes 007, while 1000 keeps its four digits.
inline constexpr std::string_view kInstanceNumberFormat = "{:03}";
inline constexpr std::string_view kSpawnMessage = "OnSpawned";
inline constexpr std::string_view kDespawnMessage = "OnDespawned";
// Used with kSetFormat by the ToString functions of both dictionaries; the separator goes between
// names only, not after the last.
inline constexpr std::string_view kSeparator = ", ";
inline constexpr std::string_view kSetFormat = "[{}]";

// The names under which RegisterPoolComponents registers the two component types. They are plain
// text, so renaming a C++ class does not change them.
inline constexpr std::string_view kSpawnPoolType = "SpawnPool";
inline constexpr std::string_view kPreRuntimePoolItemType = "PreRuntimePoolItem";

// Log lines: each names the pool first.
inline constexpr std::string_view kPoolCreated = "SpawnPool {}: initializing";
inline constexpr std::string_view kPoolDestroyed = "SpawnPool {}: destroying";
inline constexpr std::string_view kNoTemplateWarning = "SpawnPool {}: a template pool entry has no template";
// The quotes keep an empty path visible in the log.
inline constexpr std::string_view kNoTemplateAtPath = "SpawnPool {}: no object at the template path \"{}\"";
inline constexpr std::string_view kNoTemplateObject = "SpawnPool {}: a template pool has no template object";
// Takes three values in this order: the pool, the template and the value for the taken name.
inline constexpr std::string_view kDuplicateTemplatePool =
    "SpawnPool {}: template {} already has a template pool (name taken: {})";
inline constexpr std::string_view kDuplicateTemplateName =
    "SpawnPool {}: the template name {} is already taken";
inline constexpr std::string_view kPreloading = "SpawnPool {} ({}): preloading {} instances";
inline constexpr std::string_view kNotInPool = "SpawnPool {}: {} was not spawned by this pool";
inline constexpr std::string_view kAlreadyDespawned = "SpawnPool {}: {} is already despawned";
inline constexpr std::string_view kNoTemplateNamed = "SpawnPool {}: no template pool for the template {}";
inline constexpr std::string_view kAdopted = "SpawnPool {}: added {}";
inline constexpr std::string_view kParticleTooLong =
    "SpawnPool {}: a particle system is still alive after {} seconds";
// An exception message rather than a log line. Both dictionaries throw it through RefuseKey, so it
// cannot say which of them was searched.
inline constexpr std::string_view kKeyNotFound = "No entry named {}";

// The lines in this group with a parenthesis take a second value right after the pool name, ahead
// of their other arguments.
inline constexpr std::string_view kSpawnedExisting = "SpawnPool {} ({}): spawning {}";
inline constexpr std::string_view kSpawnedNew = "SpawnPool {} ({}): spawning new {}";
inline constexpr std::string_view kLimitReached = "SpawnPool {} ({}): the instance limit is reached";
inline constexpr std::string_view kCreateFailed = "SpawnPool {} ({}): could not make an instance";
inline constexpr std::string_view kDespawning = "SpawnPool {} ({}): despawning {}";
inline constexpr std::string_view kMissingInstance = "SpawnPool {} ({}): a parked instance was destroyed";
inline constexpr std::string_view kAlreadyPreloaded = "SpawnPool {} ({}): already preloaded";
inline constexpr std::string_view kPreloadNoTemplate =
    "SpawnPool {}: preloading a template pool without a template";
inline constexpr std::string_view kPreloadOverLimit =
    "SpawnPool {} ({}): preloadCount above limitAmount, clamped";
inline constexpr std::string_view kPreloadOverCull = "SpawnPool {} ({}): preloadCount above cullAbove";
inline constexpr std::string_view kPreloadFramesClamped = "SpawnPool {} ({}): preloadFrames clamped to {}";
inline constexpr std::string_view kCulling = "SpawnPool {} ({}): culling waits {} seconds";
inline constexpr std::string_view kCullNothingParked = "SpawnPool {} ({}): nothing parked to cull";
inline constexpr std::string_view kCulled = "SpawnPool {} ({}): culled an instance";
inline constexpr std::string_view kCullDone = "SpawnPool {} ({}): culling done";
inline constexpr std::string_view kDestroyingAll = "SpawnPool {} ({}): destroying all instances";

// The error Add logs when a pool component already exists but a live pool holds its name.
inline constexpr std::string_view kPoolNameTaken = "SpawnPool name {} is already registered";
inline constexpr std::string_view kPoolNotRegistered = "SpawnPool {} is not registered";
inline constexpr std::string_view kPoolNameCleaned = "SpawnPool name {} given; using {}";
// Logged at info level by ValidatePoolName, before a pool is added to the owner, unlike
// kPoolNameTaken.
inline constexpr std::string_view kPoolNameExists = "SpawnPool {} already exists";
inline constexpr std::string_view kPoolUnknown = "No SpawnPool named {}";
// Takes the name of the scene object, which may differ from the name the pool is registered under.
inline constexpr std::string_view kPoolDestroyedByRegistry = "Destroying SpawnPool object {}";
inline constexpr std::string_view kCreatedDelegateAdded = "Added an on-created callback for SpawnPool {}";
inline constexpr std::string_view kCreatedDelegateRemoved = "Removed an on-created callback for SpawnPool {}";
// Here the item's object name comes first and the pool name it looked for second.
inline constexpr std::string_view kPreRuntimeNoPool = "PreRuntimePoolItem {}: no SpawnPool named {}";

// Template field names.
inline constexpr std::string_view kFieldPoolName = "poolName";
inline constexpr std::string_view kFieldMatchPoolScale = "matchPoolScale";
inline constexpr std::string_view kFieldMatchPoolLayer = "matchPoolLayer";
// Belongs to SpawnPool. The similar doNotReparent below is a separate field of PreRuntimePoolItem,
// and the two spellings must stay distinct.
inline constexpr std::string_view kFieldDontReparent = "dontReparent";
inline constexpr std::string_view kFieldDontDestroyOnLoad = "dontDestroyOnLoad";
// Same text as kFieldTemplateLogMessages, but this one is a field of the pool itself and the other
// a member of a single template entry.
inline constexpr std::string_view kFieldLogMessages = "logMessages";
inline constexpr std::string_view kFieldMaxParticleDespawnTime = "maxParticleDespawnTime";
inline constexpr std::string_view kFieldTemplateName = "templateName";
inline constexpr std::string_view kFieldDespawnOnStart = "despawnOnStart";
inline constexpr std::string_view kFieldDoNotReparent = "doNotReparent";
inline constexpr std::string_view kFieldPerTemplatePoolOptions = "perTemplatePoolOptions";
// Members of a template pool entry.
inline constexpr const char* kFieldTemplate = "template";
// These are plain C strings, unlike the string_view names above, which have to be converted
// explicitly to std::string when the fields are registered.
inline constexpr const char* kFieldPreloadCount = "preloadCount";
inline constexpr const char* kFieldPreloadTime = "preloadTime";
inline constexpr const char* kFieldPreloadFrames = "preloadFrames";
inline constexpr const char* kFieldPreloadDelay = "preloadDelay";
inline constexpr const char* kFieldLimitInstances = "limitInstances";
inline constexpr const char* kFieldLimitAmount = "limitAmount";
inline constexpr const char* kFieldLimitFIFO = "limitFIFO";
inline constexpr const char* kFieldCullDespawned = "cullDespawned";
inline constexpr const char* kFieldCullAbove = "cullAbove";
inline constexpr const char* kFieldCullDelay = "cullDelay";
inline constexpr const char* kFieldCullMaxPerPass = "cullMaxPerPass";
inline constexpr const char* kFieldAutoDestroy = "autoDestroy";
inline constexpr const char* kFieldTemplateLogMessages = "logMessages";

} // namespace pools::texts
