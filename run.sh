#!/usr/bin/env bash
# ./run.sh [file.tmu]: installs what is missing, builds and starts the program
# on the file, or on a generated demo file when none is given.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh

BUILD_DIR=build
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$BUILD_DIR"

if [ $# -gt 0 ]; then
  file=$(realpath "$1")
  [ -f "$file" ] || { echo "run.sh: no such file: $1" >&2; exit 1; }
else
  mkdir -p "$BUILD_DIR/demo"
  file="$PWD/$BUILD_DIR/demo/demo-crosshole.tmu"
  "$BUILD_DIR/tools/tmugen/tmugen" --kind crosshole --points 150 --sections 6 --samples 1024 \
    --flaw 8.0:9.2 --seed 7 -o "$file"
  echo "run.sh: demo file written: $file"
fi

app="$BUILD_DIR/app/sonicanalysis"
if [ -n "${DISPLAY:-}" ]; then
  exec "$app" "$file"
fi

# No display: run under a virtual X server and keep a screenshot of the window.
exec xvfb-run -a -s "-screen 0 1600x1000x24" \
  bash scripts/screenshot.sh "$app" "$file" "$PWD/$BUILD_DIR/screenshot.png"
