#!/bin/sh
# Installs the Debian packages that the build, the tests, the benchmarks and
# the fuzzers need. Idempotent: does nothing when they are all present.
set -eu

# units (GNU units) is the baseline of the tool's whole-process benchmark.
# Both Qts: Qt 6 is the default build, Qt 5.15 the second one the tests cover.
# libgmock-dev although no test uses gmock: the GTest package config of
# libgtest-dev declares the gmock libraries too and fails without them.
PACKAGES="build-essential cmake make pkg-config python3 git
qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
qtbase5-dev qttools5-dev qttools5-dev-tools
libgtest-dev libgmock-dev googletest libbenchmark-dev
clang libclang-rt-14-dev
libicu-dev libudunits2-dev python3-icu units
doxygen
fonts-dejavu-core
locales"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

echo "install-deps: installing$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
