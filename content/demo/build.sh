#!/usr/bin/env bash
# Builds the demo game's two content versions and the CDN folder that serves the update between them.
#   content/demo/build.sh CONTENTBUILDER OUTPUT
# OUTPUT/v1 and OUTPUT/v2 are content folders for `gameclient --content`; OUTPUT/cdn is the folder for
# `gameclient --serve` (or any web server): the version file, the patch archive from v1 to v2 and the
# bundles of both versions.
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 CONTENTBUILDER OUTPUT" >&2
    exit 2
fi
builder=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)

platform=Android
app_id=com.example.gameclient
app_version=1.0.0

# OUTPUT is replaced as a whole, so it must be a folder of its own.
if [[ "$out" == "/" || "$out" == "$here"* || "$here" == "$out"* ]]; then
    echo "$0: $out cannot be the output folder" >&2
    exit 2
fi
work=$out/work
rm -rf "$out"
mkdir -p "$work"

# Version 2 is version 1 with the files of v2/ laid over it.
cp -r "$here/v1" "$work/src-v1"
cp -r "$here/v1" "$work/src-v2"
cp -r "$here/v2/." "$work/src-v2/"

build_version() {
    local tag=$1
    "$builder" build --source "$work/src-$tag" --output "$work/out-$tag" --resources "$here/Resources" >/dev/null
    local content=$out/$tag
    mkdir -p "$content"
    cp "$here/FirstScene.json" "$content/"
    cp -r "$work/out-$tag/StreamingAssets" "$content/"
    mkdir -p "$content/StreamingAssets/Resources"
    cp "$here/Resources/"* "$here/AppConfig.json" "$content/StreamingAssets/Resources/"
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
