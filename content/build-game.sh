#!/usr/bin/env bash
# Builds a game's two content versions and the CDN folder that serves the update between them.
#   content/build-game.sh GAME CONTENTBUILDER OUTPUT
# GAME is a game folder laid out as content/template is (docs/writing-a-game.md): App.json,
# AppConfig.json, FirstScene.json, Resources/, v1/ and v2/ (the files of version 2 that differ from
# version 1). A version's Sources/ folder holds readable sources of assets that contentbuilder packs before
# the build: Sources/WorldMap/NAME.json (map sources: the map asset goes to WorldMap/, its tables to
# MapTables/) and Sources/Skinning/NAME.json (baked animation descriptions: NAME.skin goes to Skinning/).
# OUTPUT/v1 and OUTPUT/v2 are content folders for `gameclient --content`; OUTPUT/cdn is
# the folder for `gameclient --serve` (or any web server): the version file, the patch archive from
# v1 to v2 and the bundles of both versions.
set -euo pipefail

if (($# != 3)); then
    echo "usage: $0 GAME CONTENTBUILDER OUTPUT" >&2
    exit 2
fi
game=$(cd "$1" && pwd)
builder=$(realpath "$2")
out=$(realpath -m "$3")
platform=Android

# The app's identity: the one place that names it, read by gameclient too.
identity=$game/App.json
app_id=$(jq -er '.identifier | strings' "$identity")
app_version=$(jq -er '.version | strings' "$identity")
package=$(jq -er '.package | strings' "$identity")
for tag in v1 v2; do
    recipe_package=$(jq -er '.package' "$game/$tag/package.json" 2>/dev/null || true)
    if [[ -n "$recipe_package" && "$recipe_package" != "$package" ]]; then
        echo "$0: $game/$tag/package.json builds the package $recipe_package, App.json names $package" >&2
        exit 1
    fi
done

# OUTPUT is replaced as a whole, so it must be a folder of its own.
if [[ "$out" == "/" || "$out" == "$game"* || "$game" == "$out"* ]]; then
    echo "$0: $out cannot be the output folder" >&2
    exit 2
fi
work=$out/work
rm -rf "$out"
mkdir -p "$work"

# Version 2 is version 1 with the files of v2/ laid over it.
cp -r "$game/v1" "$work/src-v1"
cp -r "$game/v1" "$work/src-v2"
cp -r "$game/v2/." "$work/src-v2/"

# Packs the assets that a source folder keeps as readable sources, then drops those sources from it.
pack_sources() {
    local src=$1
    local sources=$src/Sources
    [[ -d "$sources" ]] || return 0
    local map anim
    for map in "$sources"/WorldMap/*.json; do
        [[ -e "$map" ]] || continue
        "$builder" world-map --source "$map" --output "$work/maps" >/dev/null
        mkdir -p "$src/WorldMap" "$src/MapTables"
        mv "$work/maps/"*.bytes "$src/MapTables/"
        mv "$work/maps/"*.json "$src/WorldMap/"
    done
    for anim in "$sources"/Skinning/*.json; do
        [[ -e "$anim" ]] || continue
        mkdir -p "$src/Skinning"
        "$builder" gpu-skinning --description "$anim" --output "$src/Skinning/$(basename "$anim" .json).skin" >/dev/null
    done
    rm -rf "$sources"
}

build_version() {
    local tag=$1
    pack_sources "$work/src-$tag"
    "$builder" build --source "$work/src-$tag" --output "$work/out-$tag" --resources "$game/Resources" >/dev/null
    local content=$out/$tag
    mkdir -p "$content/StreamingAssets/Resources"
    cp "$game/FirstScene.json" "$identity" "$content/"
    cp -r "$work/out-$tag/StreamingAssets" "$content/"
    cp "$game/Resources/"* "$game/AppConfig.json" "$content/StreamingAssets/Resources/"
}

build_version v1
build_version v2

# The CDN: the patch archive (the script bundle as a binary diff, every other changed file whole, the new
# manifest), the version file's entry for the app and the bundles of both versions.
cdn=$out/cdn
"$builder" patch --old "$work/out-v1" --new "$work/out-v2" --cdn "$cdn" --platform "$platform" --diff lua
"$builder" version --old "$work/out-v1" --new "$work/out-v2" --file "$cdn/version.json" \
    --app-id "$app_id" --app-version "$app_version"
mkdir -p "$cdn/$platform/Bundles"
cp "$work/out-v1/Remote/"* "$cdn/$platform/Bundles/"
cp "$work/out-v2/Remote/"* "$cdn/$platform/Bundles/"

echo "content v1: $out/v1"
echo "content v2: $out/v2"
echo "cdn: $cdn"
