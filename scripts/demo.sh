#!/bin/sh
# The main job: nvunits, as built, on a handful of real conversions in
# several locales. Each command line is shown before its output.
set -u
BUILD_DIR=${1:-build}
BIN_DIR=$(cd "$BUILD_DIR/bin" 2>/dev/null && pwd) || BIN_DIR=""
if [ -z "$BIN_DIR" ] || [ ! -x "$BIN_DIR/nvunits" ]; then
    echo "demo: $BUILD_DIR/bin/nvunits is missing; run 'make build' first" >&2
    exit 1
fi
PATH="$BIN_DIR:$PATH"
export PATH

status=0
# The command lines are this script's own text, so evaluating them is safe.
while IFS= read -r line; do
    printf '$ %s\n' "$line"
    eval "$line" || status=1
done <<'COMMANDS'
nvunits convert "5'3 1/2\"" m
nvunits convert "12.5 m/s" km/h
nvunits convert "12.5 kg/(m·s²)" Pa
nvunits format 30.5 in 0x702016
nvunits --precision 4 format 12.5 0x8002 0x408002
nvunits convert "N 45°30' E" 0x508002
nvunits format 1234567.891 m
nvunits convert "5 ft 3 1/2 in" m
nvunits convert "1013.25 hPa" psi
nvunits convert "3 m × 4 m" "sq ft"
nvunits --locale de-DE format 1234567.891 m
nvunits --locale de-DE names symbols 0x30001
nvunits --locale fr-FR convert "3 ft" m
nvunits --locale fr-FR names formats
nvunits --locale ja-JP names units 0x2000 | head -n 5
nvunits --locale es-ES parse "1234,5 m" cm
COMMANDS

# A text of the wrong dimension is refused with the reason, and exit status 2.
printf '$ %s\n' 'nvunits convert "5 kg" m'
nvunits convert "5 kg" m 2>&1
[ $? -eq 2 ] || status=1

# Batch mode goes on past a line it cannot read, reports it, and exits with 2.
printf '$ %s\n' "printf '1 m\\n5 #\\n2'\\''6\"\\n' | nvunits --batch convert in"
printf '1 m\n5 #\n2'\''6"\n' | nvunits --batch convert in 2>&1
[ $? -eq 2 ] || status=1
exit $status
