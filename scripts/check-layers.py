#!/usr/bin/env python3
"""Holds the #include lines of src/ and include/ to the layer table.

Reads src/layers.txt (the layers lowest first, each with the files it holds,
and the upward includes the design needs) and every source file below src/
and include/. Reports, as FILE:LINE: TEXT, each include of a file in a
higher layer that no allow line names, each source file that no layer or
more than one layer holds, and each quoted include that names no file of
the tree.

Usage: check-layers.py [--root DIR]
  --root DIR  the tree to check (default: the repository this script is in)
Exit status 0 when every include keeps the order, 1 otherwise, 2 when the
table itself cannot be read.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".cpp", ".inc")
SOURCE_FOLDERS = ("src", "include")
# The folders a quoted or angled include is looked up in, as the build's
# include path has them.
INCLUDE_ROOTS = ("src", "include")
INCLUDE_LINE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


class TableError(Exception):
    pass


def glob_to_regex(pattern):
    """A glob whose * and ? stay within one folder."""
    out = []
    for c in pattern:
        if c == "*":
            out.append("[^/]*")
        elif c == "?":
            out.append("[^/]")
        else:
            out.append(re.escape(c))
    return re.compile("".join(out) + r"\Z")


def read_table(path):
    """Returns (layers, allows): layers a list of (number, name, [regex]),
    allows a list of (from regex, to regex, line number)."""
    layers = []
    allows = []
    expect_reason = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].rstrip()
            if not line.strip():
                continue
            indented = line[0].isspace()
            words = line.split()
            if expect_reason is not None:
                if not indented:
                    raise TableError(f"{path}:{expect_reason}: allow line without a reason under it")
                expect_reason = None
                continue
            if not indented and words[0] == "layer":
                if len(words) < 3 or not words[1].isdigit():
                    raise TableError(f"{path}:{number}: expected 'layer N Name'")
                level = int(words[1])
                if layers and level <= layers[-1][0]:
                    raise TableError(f"{path}:{number}: layers must be listed lowest first")
                layers.append((level, " ".join(words[2:]), []))
            elif not indented and words[0] == "allow":
                if len(words) != 4 or words[2] != "->":
                    raise TableError(f"{path}:{number}: expected 'allow FROM -> TO'")
                allows.append((glob_to_regex(words[1]), glob_to_regex(words[3]), number))
                expect_reason = number
            elif indented and layers and len(words) == 1:
                layers[-1][2].append(glob_to_regex(words[0]))
            else:
                raise TableError(f"{path}:{number}: cannot read '{line.strip()}'")
    if expect_reason is not None:
        raise TableError(f"{path}:{expect_reason}: allow line without a reason under it")
    if not layers:
        raise TableError(f"{path}: no layers")
    return layers, allows


def source_files(root):
    for folder in SOURCE_FOLDERS:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def resolve(root, including, target, quoted):
    """The repository path an include names, or None outside the tree."""
    candidates = []
    if quoted:
        candidates.append(os.path.join(os.path.dirname(including), target))
    candidates.extend(os.path.join(folder, target) for folder in INCLUDE_ROOTS)
    for candidate in candidates:
        candidate = os.path.normpath(candidate).replace(os.sep, "/")
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def check(root):
    table = os.path.join(root, "src", "layers.txt")
    layers, allows = read_table(table)
    files = sorted(source_files(root))
    problems = []
    layer_of = {}
    for path in files:
        holders = [layer for layer in layers if any(r.match(path) for r in layer[2])]
        if len(holders) == 1:
            layer_of[path] = holders[0]
        elif not holders:
            problems.append(f"{path}:1: in no layer; add it to a row of src/layers.txt")
        else:
            names = ", ".join(str(layer[0]) for layer in holders)
            problems.append(f"{path}:1: in more than one layer ({names}) of src/layers.txt")
    for path in files:
        if path not in layer_of:
            continue
        own = layer_of[path]
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE_LINE.match(line)
                if not m:
                    continue
                quoted = m.group(1) == '"'
                target = resolve(root, path, m.group(2), quoted)
                if target is None:
                    if quoted:
                        problems.append(f"{path}:{number}: includes \"{m.group(2)}\", no file of the tree")
                    continue
                theirs = layer_of.get(target)
                if theirs is None or theirs[0] <= own[0]:
                    continue
                if any(a.match(path) and b.match(target) for a, b, _ in allows):
                    continue
                problems.append(
                    f"{path}:{number}: upward include of {target} (layer {theirs[0]}) from layer {own[0]}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--root", default=default_root)
    args = parser.parse_args()
    try:
        problems = check(args.root)
    except (TableError, OSError) as e:
        print(e, file=sys.stderr)
        return 2
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layer order of src/layers.txt", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
