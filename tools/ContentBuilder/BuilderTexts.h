/*
 * Holds the folder names, option words, JSON member names and message templates that the tool's
 * modes share, as compile-time constants with no logic. The templates reach fmt through
 * fmt::runtime where they are filled in, so their placeholders are matched with the arguments when
 * the message is made, not when the tool is compiled. A template that asks for more arguments than
 * its caller passes makes fmt throw, and swapped arguments go unnoticed. Whoever edits a template
 * therefore has to check its callers for the number and order of the values.
 */
#pragma once

#include <string_view>

namespace contentbuilder::texts {

// Builder writes into this folder and LoadBuiltVersion looks for the manifest in it, so a new name
// here also cuts the patch and version modes off from output folders built before the change.
inline constexpr std::string_view RemoteFolder = "Remote";
// Built-in bundles go one level deeper, into a folder named after the package, while the built-in
// file list lies directly in this folder.
inline constexpr std::string_view BuiltinFolder = "StreamingAssets";
// Stem of the temporary file in the Remote folder that takes a bundle's bytes until their MD5 is
// known and the file can be renamed. One name is enough because a build handles its bundles one
// after another.
inline constexpr std::string_view TempName = "building";
// Placeholders: the key texture's name, the folder looked in.
inline constexpr std::string_view ErrKey =
    "An encoded bundle needs the key texture (a picture named {} such as {}.png) in {}";
// Chosen when the resources folder option is empty; the last placeholder is then the current
// working directory. Callers pass the texture's name twice, once for the bare name and once for
// the .png example.
inline constexpr std::string_view ErrKeyNoFolder =
    "An encoded bundle needs the key texture (a picture named {} such as {}.png); no --resources folder "
    "was given, so it was looked for in the working folder {}";
// Placeholders: group name, folder.
inline constexpr std::string_view ErrGroupFolderMissing =
    "The group {} names the folder {}, which does not exist";
// Kept apart from the missing folder so that the user can tell a misspelt name from a folder that
// was never filled.
inline constexpr std::string_view ErrGroupFolderEmpty =
    "The group {} names the folder {}, which holds no file";
// Placeholder: Lua's message, starting with the file and line.
inline constexpr std::string_view ErrLuaSyntax = "Lua syntax error in {}";
inline constexpr std::string_view ErrNoLuaState = "Cannot start Lua to check the scripts";
inline constexpr std::string_view LuaExtension = ".lua";
// Receives whatever path the caller has at hand: the path relative to the source folder for a file
// being bundled, or the whole Remote folder when it cannot be listed.
inline constexpr std::string_view ErrRead = "Cannot read {}";
// Also covers steps after the write itself. BuildBundle uses it when the digest or the rename
// fails, and Run when the copy into the built-in folder fails.
inline constexpr std::string_view ErrWrite = "Cannot write {}";
// A raw file keeps its own extension behind the MD5 in its output name, which is why the extension
// has to pass assets::IsSafeExtension. Other bundles get the fixed bundle extension instead.
inline constexpr std::string_view ErrExtension = "The raw file {} has an extension a cache name cannot take";

// Built versions, as the build mode leaves them.
inline constexpr std::string_view ErrManifestCount = "{} holds {} package manifests instead of one";
// The file comes first, then the package named inside it. It is raised when the file name is not
// the one that Manifest::FileName derives from that package.
inline constexpr std::string_view ErrManifestName = "The manifest {} is of package {}";
// Filled with the old package first and the new one second.
inline constexpr std::string_view ErrPackages = "The two versions are of different packages: {} and {}";
// The first value is the manifest's key for the version, the second the text found there. The
// range of 2 to 4 is plain wording here; DottedVersion::Parse decides what is accepted, so the two
// have to be kept in step.
inline constexpr std::string_view ErrNotDotted = "{} is not a dotted version of 2 to 4 numbers: \"{}\"";
// The new version comes first here, the reverse of ErrPackages. Both arguments are strings, so a
// swap would compile and print a misleading message.
inline constexpr std::string_view ErrNotNewer = "The new version {} is not newer than the old version {}";
// One message for three cases: the file is missing or unreadable, its size differs, or its MD5
// differs.
inline constexpr std::string_view ErrFileDiffers = "{} does not match its manifest entry (MD5 and size)";

// Patch archives.
inline constexpr std::string_view DiffProgram = "bsdiff";
inline constexpr std::string_view VerifyName = "verify.bundle";
inline constexpr std::string_view StagingName = "staging";
// The six trailing X have the form that mkdtemp requires of a template; it overwrites them with a
// unique suffix, so nothing may follow them.
inline constexpr std::string_view TempFolderPattern = "contentbuilder.XXXXXX";
inline constexpr std::string_view ErrNoBundle = "--diff {}: the new version has no bundle of that name";
inline constexpr std::string_view ErrRawDiff = "--diff {}: a raw file is always shipped whole";
inline constexpr std::string_view ErrTempFolder = "Cannot create a temporary folder: {}";
inline constexpr std::string_view ErrSpawn = "Cannot run {}: {}";
inline constexpr std::string_view ErrDiffStatus = "{} failed on {} (status {})";
// The signal stands before the bundle here, while ErrDiffStatus has the status last, so the
// argument lists of the two cannot be copied from one to the other.
inline constexpr std::string_view ErrDiffSignal = "{} was ended by signal {} on {}";
inline constexpr std::string_view ErrDiffApply = "The diff of {} does not apply: {}";
// Differs from ErrDiffApply in that the diff could be applied but gave other bytes than the new
// bundle's.
inline constexpr std::string_view ErrDiffResult = "The diff of {} does not rebuild the new bundle";
inline constexpr std::string_view ErrArchive = "Cannot write the patch archive: {}";
inline constexpr std::string_view ShippedDiff = "patch: {} as a binary diff ({})";
inline constexpr std::string_view ShippedWhole = "patch: {} as a whole file ({})";
inline constexpr std::string_view ShippedManifest = "patch: the manifest of version {} ({})";
inline constexpr std::string_view PatchWritten = "Wrote {} ({} bytes)";

// Version files.
inline constexpr std::string_view ErrVersionFile =
    "{} is not a version file (an object with a list \"{}\"): {}";
// A bare reason without a placeholder, worded to follow a colon such as the one that ends
// ErrVersionFile.
inline constexpr std::string_view ErrNotJson = "not JSON";
// With version.json and 7 this gives version.json.7.tmp; the original name stays in front, so a
// leftover can be matched to its file.
inline constexpr std::string_view TempFileFormat = "{}.{}.tmp";
// Members of an entry, as the client reads them.
inline constexpr const char* KeyBundleId = "bundleId";
// The member is called just "version" but means the app's version; the resource versions are in
// "res" and "latestRes".
inline constexpr const char* KeyAppVersion = "version";
inline constexpr const char* KeyRes = "res";
inline constexpr const char* KeyLatestRes = "latestRes";
inline constexpr const char* KeyAppUrl = "appUrl";
inline constexpr const char* KeyRv = "rv";
inline constexpr const char* KeyServer = "server";
inline constexpr const char* KeyLoginType = "loginType";
inline constexpr const char* KeySr = "sr";
inline constexpr const char* KeyGf = "gf";
inline constexpr const char* KeyVideoBlackList = "videoBlackList";
// Takes the app, the file, then the old and the new resource version.
inline constexpr std::string_view VersionWritten = "Wrote the entry of {} in {}: resource versions {} to {}";

// Command line.
inline constexpr std::string_view ModeBuild = "build";
// ModeOf compares the first argument with these words exactly, case included. Usage and Help spell
// them out again as plain text, so a renamed mode has to be changed there too.
inline constexpr std::string_view ModePatch = "patch";
inline constexpr std::string_view ModeVersion = "version";
// Understood both as the first argument and in place of an option after a mode, where it turns the
// command into a help request.
inline constexpr std::string_view OptHelp = "--help";
inline constexpr std::string_view OptSource = "--source";
inline constexpr std::string_view OptOutput = "--output";
inline constexpr std::string_view OptResources = "--resources";
// The patch and version modes both take this option and --new; OptionsOf points them at different
// members of Command depending on the mode.
inline constexpr std::string_view OptOld = "--old";
inline constexpr std::string_view OptNew = "--new";
inline constexpr std::string_view OptCdn = "--cdn";
inline constexpr std::string_view OptPlatform = "--platform";
// The one option that OptionsOf binds to a list, so giving it again adds a bundle instead of
// raising ErrRepeated.
inline constexpr std::string_view OptDiff = "--diff";
inline constexpr std::string_view OptFile = "--file";
inline constexpr std::string_view OptAppId = "--app-id";
inline constexpr std::string_view OptAppVersion = "--app-version";
// This and the messages down to ErrMissing are lower-case fragments without a full stop, made to
// follow the program name in UsageError.
inline constexpr std::string_view ErrNoMode = "no mode given";
inline constexpr std::string_view ErrUnknownMode = "unknown mode {}";
// The mode comes first, then the option, as in "build takes no option --cdn". ErrMissing has the
// same order, while ErrNoValue and ErrRepeated take the option alone.
inline constexpr std::string_view ErrUnknownOption = "{} takes no option {}";
inline constexpr std::string_view ErrNoValue = "{} needs a value";
inline constexpr std::string_view ErrRepeated = "{} given twice";
inline constexpr std::string_view ErrMissing = "{} needs {}";
// Brings its own line breaks, unlike Failed, to which the printing code has to add one.
inline constexpr std::string_view UsageError = "contentbuilder: {}\n{}\n";
inline constexpr std::string_view Usage =
    "usage: contentbuilder build|patch|version|sdf-font|gpu-skinning|world-map OPTIONS..., or contentbuilder "
    "--help";
// A raw string, so its line breaks and column alignment are printed as typed. Option names, folder
// names and the default platform are repeated here as text and do not follow the constants above
// or the defaults in the option structs. The gpu-skinning mode is listed too, though its options
// are read in RunGPUSkinningMode and not by ParseCommandLine.
inline constexpr std::string_view Help =
    R"(contentbuilder: builds what a game team ships, in six modes.

contentbuilder build --source FOLDER --output FOLDER [--resources FOLDER]
    Builds the package of a source folder into bundles, as its package.json recipe groups the files
    (docs/formats.md, "Source recipe").
    --source FOLDER     the source folder: package.json and the group folders it names. Every group
                        folder must exist and hold at least one file, and every .lua file of a text
                        group must parse (the error gives its file and line); else nothing is written.
    --output FOLDER     receives OUTPUT/Remote (every bundle and raw file, named by its MD5, and the
                        package manifest, as the resource hosts serve them) and OUTPUT/StreamingAssets
                        (the built-in files, the manifest and the built-in file list).
    --resources FOLDER  the app's built-in resources folder, which holds the key texture BundleKey
                        (BundleKey.png) that encoded bundles are encoded with; needed as soon as one
                        group is encoded (the default). Without it the working folder is searched.

contentbuilder patch --old BUILT --new BUILT --cdn FOLDER [--platform NAME] [--diff BUNDLE]...
    Writes the patch archive from the old to the new version, two output folders of the build mode,
    at CDN/PLATFORM/<new version>/patch_<old version>_<new version>.zip. For every bundle that the
    new version changed or added the archive holds, for a bundle named by --diff that both versions
    have, a binary diff from the old bundle (made with bsdiff and checked by applying it with the
    client's own patch reader); for every other one the whole file; and the new package manifest.
    Unchanged bundles are left out.
    --old BUILT         the output folder of the build mode for the version the players have
    --new BUILT         the output folder of the build mode for the version they update to
    --cdn FOLDER        the CDN folder that receives the archive
    --platform NAME     the platform folder below the CDN folder (default Android; iOS for the iPhone)
    --diff BUNDLE       ship this bundle (by its name in the manifest, such as lua) as a binary diff;
                        may be given several times

contentbuilder version --old BUILT --new BUILT --file VERSIONFILE --app-id ID --app-version VERSION
    Writes the app's entry in the version file: bundleId ID, version VERSION, res the old resource
    version and latestRes the new one. An entry of that app already in the file keeps its other
    members; a new entry gets rv VERSION and empty or zero members otherwise. The file's other
    entries stay as they are; a missing file is created.
    --old BUILT, --new BUILT  the build mode's output folders of the two versions (their manifests
                        give res and latestRes)
    --file VERSIONFILE  the version file, version.json at the root of the CDN folder
    --app-id ID         the app's identifier, as the client knows it (the content's App.json)
    --app-version VERSION  the app version that the entry is for (the content's App.json)

contentbuilder sdf-font --sheet SHEET.json --output FONT.sdf
    Turns a glyph sheet (a picture of fixed-size glyph cells and its JSON description) into an SDF
    font file of signed distance fields, the asset kind sdffont.
    --sheet SHEET.json  the glyph sheet's description (docs/formats.md, "Glyph sheet description"),
                        which names its picture
    --output FONT.sdf   the font file written

contentbuilder gpu-skinning --description ANIM.json [--texture BONES.bin] --output ANIM.skin
    Packs a baked animation (its JSON description and its raw half-float RGBA bone texture, width x
    height x 8 bytes, 3 texels per bone per frame) into one file, the asset kind gpuskinning, after
    checking both as the client reads them. Without --texture the bone texture is baked from the
    frames' bone matrices (docs/formats.md).

contentbuilder world-map --source MAP.json --output FOLDER
    Packs a world map source (its settings and its block and decoration lists) into the map asset
    NAME.json (the asset kind worldmap) and its two tables NAME_blocks.bytes and
    NAME_decorations.bytes, NAME being the source's file name.

contentbuilder --help
    Shows this text.

Exit status: 0 done, 1 the build failed (the reason on stderr), 2 usage error.)";
// Takes package, version and file count, in that order.
inline constexpr std::string_view Built = "Built package {} version {}, file count {}";
inline constexpr std::string_view Failed = "contentbuilder: {}";

} // namespace contentbuilder::texts
