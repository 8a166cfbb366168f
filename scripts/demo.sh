#!/bin/sh
# The main job: nvunits, as built, on a handful of real conversions in two
# locales. Each command is echoed before its output.
set -u
BUILD_DIR=${1:-build}
NVUNITS="$BUILD_DIR/bin/nvunits"
if [ ! -x "$NVUNITS" ]; then
    echo "demo: $NVUNITS is missing; run 'make build' first" >&2
    exit 1
fi

status=0
run() {
    printf '$ nvunits'
    for a in "$@"; do printf " '%s'" "$a"; done
    printf '\n'
    "$NVUNITS" "$@" || status=1
}

run convert "5'3 1/2\"" m
run convert "12.5 m/s" "km/h"
run convert "N 45°30' E" 0x408002
run format 30.5 in 0x702016
run format 1234567.891 m
run convert "12.5 kg/(m·s²)" Pa
run --locale de-DE --decimal-separator , --group-separator . format 1234567.891 m
run --locale de-DE names units Length
run --locale fr-FR convert "3 ft" m
printf '1 m\n2 ft 6 in\n5 #\n' | run --batch convert in
exit $status
