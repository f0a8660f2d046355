#!/bin/sh
# Remakes every committed picture and sound under data/ (needs the generator's packages: see ASSETS.md).
# Usage: tools/assets/generate.sh [BUILD_FOLDER]   (default: build-assets beside the sources)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-assets}
cmake -S "$root" -B "$build" -DSTRUMVALEN_ASSET_GENERATOR=ON -DSTRUMVALEN_TESTS=OFF -DSTRUMVALEN_BENCH=OFF >/dev/null

# Pictures: the fretboard photographs, music glyphs and window pictures of images/.
cmake --build "$build" --target pictureGenerator -j2
"$build/tools/assets/pictures/pictureGenerator" "$root/data/images"

# Sounds: notes, harmonics and tunes of samples/Melkin.
cmake --build "$build" --target soundGenerator -j2 && "$build/tools/assets/sounds/soundGenerator" "$root/data/samples/Melkin"
