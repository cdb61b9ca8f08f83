#!/usr/bin/env bash
# Builds the template game's two content versions and the CDN folder that serves the update between them.
#   content/template/build.sh CONTENTBUILDER OUTPUT
# OUTPUT/v1 and OUTPUT/v2 are content folders for `gameclient --content`; OUTPUT/cdn is the folder for
# `gameclient --serve` (or any web server). See content/build-game.sh.
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 CONTENTBUILDER OUTPUT" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../build-game.sh" "$here" "$1" "$2"
