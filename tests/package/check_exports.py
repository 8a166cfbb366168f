#!/usr/bin/env python3
"""Checks that a shared library exports exactly its interface: every defined
dynamic symbol belongs to one of the exported classes, and each of them is
there."""
import re
import subprocess
import sys

# Library -> exported classes (namespace-qualified). The Qt 6 build's file
# name carries the Qt major: libNvCoreUnitsUIQt6.so.
EXPORTED = {
    "NvCoreUnitsUI": [
        "norvel::platform::core::units::UnitsFormatter",
        "norvel::platform::core::units::UnitsManager",
        "norvel::platform::core::units::StringUtil",
        "norvel::platform::core::locale::LocaleUtil",
        "norvel::platform::core::locale::LCIDUtil",
    ],
    "NvCoreUnitsWidgets": [
        "norvel::platform::core::units::UnitsValidator",
        "norvel::platform::core::units::UnitsLineEdit",
    ],
    "NvCoreUnits": [
        "norvel::platform::core::units::DimensionTag",
        "norvel::platform::core::units::GenericConverter",
        "norvel::platform::core::units::UnitConverter",
        "norvel::platform::core::units::UnitsConfig",
        "norvel::platform::core::units::UnitsUtilities",
    ],
}


def owner(symbol, classes):
    for prefix in ("typeinfo name for ", "typeinfo for ", "vtable for "):
        if symbol.startswith(prefix):
            symbol = symbol[len(prefix):]
    for cls in classes:
        if symbol == cls or symbol.startswith(cls + "::"):
            return cls
    return None


def main():
    library = sys.argv[1]
    name = library.rsplit("/", 1)[-1]
    match = re.fullmatch(r"lib(\w+?)(?:Qt\d+)?\.so(?:\.\d+)*", name)
    if not match or match.group(1) not in EXPORTED:
        print(f"{name}: not a library of ours")
        return 1
    classes = EXPORTED[match.group(1)]
    listing = subprocess.run(["nm", "-D", "--defined-only", "-C", library], capture_output=True, text=True, check=True)
    stray, seen, missing = [], set(), []
    for line in listing.stdout.splitlines():
        parts = line.split(" ", 2)
        if len(parts) < 3:
            continue
        symbol = parts[2]
        cls = owner(symbol, classes)
        if cls is None:
            stray.append(symbol)
        else:
            seen.add(cls)
    # Polymorphic exported classes need their typeinfo visible to hosts
    # (dynamic_cast, exceptions, sanitizer checks).
    for cls in classes:
        if ("vtable for " + cls) in listing.stdout and ("typeinfo for " + cls) not in listing.stdout:
            missing.append(f"typeinfo for {cls}")
    missing += [c for c in classes if c not in seen]
    for s in stray:
        print(f"{name}: exports {s}, which is not part of its interface")
    for c in missing:
        print(f"{name}: does not export {c}")
    return 1 if stray or missing else 0


if __name__ == "__main__":
    sys.exit(main())
