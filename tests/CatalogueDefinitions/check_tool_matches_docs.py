#!/usr/bin/env python3
"""`nvunits names units GROUP --definitions` prints what docs/units.md says.

Both come from the definitions table, by two routes (the tool from the table
compiled into it and the library's own symbol texts, the docs from the
generator): for every group, every unit's symbols, factor, definition and
source must read the same in both.
"""
import argparse
import os
import re
import subprocess
import sys


def docs_units(path):
    """{group id: [(unit id, name, symbols, factor, definition, source)]} from the docs tables."""
    groups = {}
    current = None
    for line in open(path, encoding='utf-8'):
        m = re.match(r'^## \d+ .* \((0x[0-9A-F]+)\)$', line.rstrip('\n'))
        if m:
            current = groups.setdefault(m.group(1), [])
            continue
        if current is not None and re.match(r'^\| 0x', line):
            cells = [c.strip().replace('\\|', '|') for c in re.split(r'(?<!\\)\|', line.strip())[1:-1]]
            current.append(tuple(cells))
    return groups


def tool_units(binary, group):
    env = dict(os.environ, LC_ALL='C.UTF-8', LANG='C.UTF-8')
    result = subprocess.run([binary, 'names', 'units', group, '--definitions'], capture_output=True, env=env,
                            timeout=60)
    if result.returncode != 0:
        raise RuntimeError('nvunits names units %s --definitions: exit %d, %s'
                           % (group, result.returncode, result.stderr.decode('utf-8', 'replace')))
    units = []
    for line in result.stdout.decode('utf-8').splitlines():
        m = re.match(r'^(0x[0-9A-F]+)  (.*)$', line)
        if m:
            units.append({'id': m.group(1), 'name': m.group(2), 'symbols': ''})
            continue
        m = re.match(r'^  (symbols|factor|definition|source|choice): +(.*)$', line)
        if m and units:
            units[-1][m.group(1)] = m.group(2)
    return units


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--nvunits', required=True)
    parser.add_argument('--docs', required=True)
    options = parser.parse_args()
    failures = []
    groups = docs_units(options.docs)
    for group, rows in groups.items():
        printed = {u['id']: u for u in tool_units(options.nvunits, group)}
        for unit_id, name, symbols, factor, definition, source in rows:
            u = printed.pop(unit_id, None)
            if u is None:
                failures.append('%s: in the docs, not printed by the tool' % unit_id)
                continue
            for field, expected in (('name', name), ('symbols', symbols), ('factor', factor),
                                    ('definition', definition), ('source', source)):
                if u.get(field, '') != expected:
                    failures.append('%s %s: docs %r, tool %r' % (unit_id, field, expected, u.get(field, '')))
        failures += ['%s: printed by the tool, not in the docs' % i for i in printed]
    if len(groups) != 73:
        failures.append('docs list %d groups, not 73' % len(groups))
    for failure in failures:
        print(failure)
    print('%d failure(s)' % len(failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
