#!/bin/sh
# The main job: until the command-line tool exists, the consumer program.
set -eu
BUILD_DIR=${1:-build}
cmake --install "$BUILD_DIR" --prefix "$BUILD_DIR/demo-prefix" >/dev/null
cmake -S tests/consumer -B "$BUILD_DIR/demo-consumer" -DCMAKE_PREFIX_PATH="$PWD/$BUILD_DIR/demo-prefix" >/dev/null
cmake --build "$BUILD_DIR/demo-consumer" >/dev/null
"$BUILD_DIR/demo-consumer/consumer"
