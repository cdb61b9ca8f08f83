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

package=DefaultPackage
platform=Android
app_id=com.example.gameclient
app_version=1.0.0
manifest_name=PackageManifest_$package.json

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

version_of() { sed -n 's/^ *"version": *"\([^"]*\)".*/\1/p' "$1" | tail -n 1; }

# name and file name of every bundle of a manifest, one "name fileName" line each
bundles_of() {
    awk '/"fileName":/ { gsub(/[",]/, "", $2); file = $2 }
         /"name":/ { gsub(/[",]/, "", $2); if (file != "") print $2, file; file = "" }' "$1"
}

build_version() {
    local tag=$1
    "$builder" --source "$work/src-$tag" --output "$work/out-$tag" --resources "$here/Resources" >/dev/null
    local content=$out/$tag
    mkdir -p "$content"
    cp "$here/FirstScene.json" "$content/"
    cp -r "$work/out-$tag/StreamingAssets" "$content/"
    mkdir -p "$content/StreamingAssets/Resources"
    cp "$here/Resources/"* "$here/AppConfig.json" "$content/StreamingAssets/Resources/"
}

build_version v1
build_version v2
v1=$(version_of "$work/out-v1/Remote/$manifest_name")
v2=$(version_of "$work/out-v2/Remote/$manifest_name")

# The patch archive: binary diffs for the changed bundles named here (made by Debian's bsdiff), the
# whole file for every other changed or new file, and the new manifest.
diff_bundles=" lua "
declare -A old_files
while read -r name file; do old_files[$name]=$file; done < <(bundles_of "$work/out-v1/Remote/$manifest_name")
staging=$work/patch
mkdir -p "$staging"
while read -r name file; do
    old=${old_files[$name]:-}
    [[ "$old" == "$file" ]] && continue
    new_path=$work/out-v2/Remote/$file
    if [[ -n "$old" && "$diff_bundles" == *" $name "* ]]; then
        diff=$staging/${old%.*}_${file%.*}.patch
        bsdiff "$work/out-v1/Remote/$old" "$new_path" "$diff"
        echo "patch: $name as a binary diff ($(basename "$diff"))"
        continue
    fi
    cp "$new_path" "$staging/"
    echo "patch: $name as a whole file ($file)"
done < <(bundles_of "$work/out-v2/Remote/$manifest_name")
cp "$work/out-v2/Remote/$manifest_name" "$staging/"

cdn=$out/cdn
archive_folder=$cdn/$platform/$v2
mkdir -p "$archive_folder" "$cdn/$platform/Bundles"
archive=$archive_folder/patch_${v1}_${v2}.zip
(cd "$staging" && zip -q -X "$archive" ./*)
cp "$work/out-v1/Remote/"* "$cdn/$platform/Bundles/"
cp "$work/out-v2/Remote/"* "$cdn/$platform/Bundles/"

cat >"$cdn/version.json" <<JSON
{
  "versions": [
    {
      "bundleId": "$app_id",
      "version": "$app_version",
      "res": "$v1",
      "latestRes": "$v2",
      "appUrl": "",
      "rv": "$app_version",
      "server": 1,
      "loginType": 0,
      "sr": 0,
      "gf": 0,
      "videoBlackList": ""
    }
  ]
}
JSON

echo "content $v1: $out/v1"
echo "content $v2: $out/v2"
echo "cdn: $cdn (version.json, $platform/$v2/$(basename "$archive"), $(stat -c %s "$archive") bytes)"
