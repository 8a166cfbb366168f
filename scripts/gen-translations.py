#!/usr/bin/env python3
"""Generates the Qt translation sources of the units library.

Reads the unit catalogue (src/CoreUnits/UnitCatalogue*.inc: group names and
global names, unit type names, symbol keys) and the hand-written data in
translations/data/, and writes for every locale

    <out>/<locale>/NvCoreUnitsUI.ts                                  names
    <out>/<locale>/NvCoreUnitsUI_units_symbols.ts                    symbol texts
    <out>/<locale>/NvCoreUnitsUI_units_parsing_alternate_symbols.ts  parse spellings

The data files hold only human choices: symbols-en-US.tsv gives the text of
every symbol key, symbols-<locale>.tsv the texts that differ from English,
names-<locale>.tsv the translated names, alternates-<locale>.tsv extra
spellings the parser accepts. The generator refuses data that would make the
parser read a text as two different units.

Usage: gen-translations.py [--out DIR] [--data DIR] [--check]
  --out DIR   write below DIR instead of translations/
  --data DIR  read the data files from DIR instead of translations/data/
  --check     write nothing; exit 1 when the files below --out differ
Exit status 2 means the data were refused.
"""

import argparse
import collections
import filecmp
import os
import re
import sys
import tempfile
from xml.sax.saxutils import escape

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
CATALOGUE = os.path.join(ROOT, 'src', 'CoreUnits')
DATA = os.path.join(ROOT, 'translations', 'data')  # --data replaces it


def shipped_locales():
    """The shipped locales, as the top-level CMakeLists.txt names them (en-US first)."""
    with open(os.path.join(ROOT, 'CMakeLists.txt'), encoding='utf-8') as f:
        m = re.search(r'^set\(NVUNITS_LOCALES\s+([^)]*)\)', f.read(), re.M)
    if not m:
        raise SystemExit('gen-translations: no set(NVUNITS_LOCALES ...) in CMakeLists.txt')
    return m.group(1).split()


LOCALES = shipped_locales()
MAX_ALTERNATES = 10

NUMBER_FORMATS = ['Exponential', 'exponential', 'Fixed Point', 'General', 'general', 'Number', 'Fraction']

# Texts the parser knows before any unit symbol: the built-in marks and
# letters stand in for a unit whose text equals one of them, so such a text
# may be shared by units of different quantities.
BUILT_IN_TEXTS = {
    '/', ' ', '\u00b7', '\u00b2', '\u00b3', '(', '\uff08', ')', '\uff09',
    '\u2032', "'", '\u02b9', '\u2019', '\u02bc', '\u2018',
    '\u2033', '"', '\u02ba', '\u201d', '\u201c',
    '\u2010', '\u2012', '\u2013', '\u2014', '\u2015', '-', '\u2043',
    '^', '\u00b0', 'N', 'E', 'S', 'W', 'd', 'g',
}

GREEK_MU = '\u03bc'
MICRO_SIGN = '\u00b5'
OHM_SIGN = '\u2126'
GREEK_OMEGA = '\u03a9'
A_RING = '\u00c5'
ANGSTROM_SIGN = '\u212b'


class DataError(Exception):
    pass


def c_string(literal):
    return bytes(literal, 'ascii').decode('unicode_escape')


def read_catalogue():
    groups = []  # (number, name, global name)
    group_re = re.compile(r'^\s*NV_GROUP\(\s*(\d+)\s*,\s*"((?:[^"\\]|\\.)*)"\s*,\s*"((?:[^"\\]|\\.)*)"')
    with open(os.path.join(CATALOGUE, 'UnitCatalogueGroups.inc'), encoding='utf-8') as f:
        for line in f:
            m = group_re.match(line)
            if m:
                groups.append((int(m.group(1)), c_string(m.group(2)), c_string(m.group(3))))
    units = []  # (id, name, [keys of variants 2, 3, ...; '@' shows the type name])
    unit_re = re.compile(r'^\s*NV_UNIT\(\s*(0x[0-9A-Fa-f]+)\s*,\s*"((?:[^"\\]|\\.)*)"\s*,\s*"((?:[^"\\]|\\.)*)"')
    for name in ('UnitCatalogueUnitTypes1To19.inc', 'UnitCatalogueUnitTypes20To73.inc'):
        with open(os.path.join(CATALOGUE, name), encoding='utf-8') as f:
            for line in f:
                m = unit_re.match(line)
                if m:
                    units.append((int(m.group(1), 16), c_string(m.group(2)), c_string(m.group(3)).split()))
    if not groups or not units:
        raise DataError('catalogue not found below %s' % CATALOGUE)
    return groups, units


def read_tsv(name, min_fields, required=True):
    path = os.path.join(DATA, name)
    if not os.path.exists(path):
        if required:
            raise DataError('missing data file %s' % path)
        return []
    rows = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            fields = line.split('\t')
            if len(fields) < min_fields or any(not x for x in fields[:min_fields]):
                raise DataError('%s:%d: expected %d tab-separated fields' % (name, number, min_fields))
            rows.append((number, fields))
    return rows


def micro_and_ohm_variants(text):
    """Spellings users type for a text with the micro, ohm or angstrom sign."""
    variants = []
    if MICRO_SIGN in text:
        variants.append(text.replace(MICRO_SIGN, GREEK_MU))
        if re.search(MICRO_SIGN + '[A-Za-z' + GREEK_OMEGA + ']', text):
            variants.append(text.replace(MICRO_SIGN, 'u'))
    if GREEK_OMEGA in text:
        variants.append(text.replace(GREEK_OMEGA, OHM_SIGN))
    if A_RING in text:
        variants.append(text.replace(A_RING, ANGSTROM_SIGN))
    return variants


class Model:
    def __init__(self):
        self.groups, self.units = read_catalogue()
        self.group_global = {n * 0x1000: g for n, _, g in self.groups}
        self.unit_names = [(uid, name) for uid, name, _ in self.units]
        self.key_unit = collections.OrderedDict()  # key -> unit type id
        for uid, _, keys in self.units:
            for key in keys:
                if key == '@':
                    continue
                if key in self.key_unit:
                    raise DataError('symbol key %s occurs twice in the catalogue' % key)
                self.key_unit[key] = uid
        self.texts = {}
        for loc in LOCALES:
            self.texts[loc] = self.read_symbol_texts(loc)
        self.names = {loc: self.read_names(loc) for loc in LOCALES if loc != 'en-US'}
        # Primary texts of every locale: an automatic spelling variant never
        # takes a text that names another unit.
        self.primary = collections.defaultdict(set)
        for loc in LOCALES:
            for key, uid in self.key_unit.items():
                self.primary[self.texts[loc][key]].add(uid)
        self.alternates = {}
        for loc in LOCALES:
            self.alternates[loc] = self.read_alternates(loc)
        self.check_texts()

    def context(self, key):
        return 'UnitSymbol_' + self.group_global[self.key_unit[key] & 0xFF000]

    def read_symbol_texts(self, loc):
        texts = {}
        if loc != 'en-US':
            texts.update(self.texts['en-US'])
        for number, (key, text) in read_tsv('symbols-%s.tsv' % loc, 2, required=(loc == 'en-US')):
            if key not in self.key_unit:
                raise DataError('symbols-%s.tsv:%d: %s is no catalogue key' % (loc, number, key))
            if text == key:
                raise DataError('symbols-%s.tsv:%d: the text of %s is its key' % (loc, number, key))
            texts[key] = text
        missing = [k for k in self.key_unit if k not in texts]
        if missing:
            raise DataError('symbols-%s.tsv: no text for %s' % (loc, ', '.join(missing[:10])))
        return texts

    def read_names(self, loc):
        known = {'UnitGroup': {name for _, name, _ in self.groups},
                 'UnitType': {name for _, name in self.unit_names},
                 'NumberFormat': set(NUMBER_FORMATS)}
        names = {c: {} for c in known}
        for number, fields in read_tsv('names-%s.tsv' % loc, 2):
            context, source = fields[0], fields[1]
            translation = fields[2] if len(fields) > 2 else ''
            if context not in known or source not in known[context]:
                raise DataError('names-%s.tsv:%d: %s "%s" is not in the catalogue' % (loc, number, context, source))
            names[context][source] = translation
        return names

    def read_alternates(self, loc):
        alternates = collections.defaultdict(list)
        for number, fields in read_tsv('alternates-%s.tsv' % loc, 2, required=False):
            key = fields[0]
            if key not in self.key_unit:
                raise DataError('alternates-%s.tsv:%d: %s is no catalogue key' % (loc, number, key))
            alternates[key].extend(x for x in fields[1:] if x)
        result = {}
        for key in self.key_unit:
            text = self.texts[loc][key]
            spellings = []
            # English spellings are typed everywhere; a locale adds its own first.
            english = ([self.texts['en-US'][key]] + self.alternates['en-US'].get(key, [])) if loc != 'en-US' else []
            uid = self.key_unit[key]
            automatic = [v for v in micro_and_ohm_variants(text) if self.primary.get(v, {uid}) == {uid}]
            for s in alternates.get(key, []) + automatic + english:
                if s != text and s not in spellings:
                    spellings.append(s)
            if len(spellings) > MAX_ALTERNATES:
                if loc == 'en-US' or len(spellings) - len(english) > MAX_ALTERNATES:
                    raise DataError('%s: %s has more than %d alternates' % (loc, key, MAX_ALTERNATES))
                spellings = spellings[:MAX_ALTERNATES]
            if spellings:
                result[key] = spellings
        return result

    def type_name(self, loc, name):
        if loc == 'en-US':
            return name
        return self.names[loc]['UnitType'].get(name) or name

    def check_texts(self):
        """Every text the parser may register, in every locale, names one unit."""
        owners = collections.defaultdict(set)
        for loc in LOCALES:
            for uid, name in self.unit_names:
                owners[self.type_name(loc, name)].add(uid)
            for key, uid in self.key_unit.items():
                owners[self.texts[loc][key]].add(uid)
                for s in self.alternates[loc].get(key, []):
                    owners[s].add(uid)
        clashes = ['"%s": %s' % (t, ', '.join('%#x' % u for u in sorted(ids)))
                   for t, ids in sorted(owners.items()) if len(ids) > 1 and t not in BUILT_IN_TEXTS]
        if clashes:
            raise DataError('texts shared by different units:\n  ' + '\n  '.join(clashes))


def ts_document(loc, contexts):
    """contexts: list of (name, [(source, translation)])."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
             '<TS version="2.1" language="%s" sourcelanguage="en_US">' % loc.replace('-', '_')]
    for name, messages in contexts:
        lines.append('<context>')
        lines.append('    <name>%s</name>' % escape(name))
        for source, translation in messages:
            lines.append('    <message>')
            lines.append('        <source>%s</source>' % escape(source))
            if translation:
                lines.append('        <translation>%s</translation>' % escape(translation))
            else:
                lines.append('        <translation type="unfinished"></translation>')
            lines.append('    </message>')
        lines.append('</context>')
    lines.append('</TS>')
    return '\n'.join(lines) + '\n'


def names_document(model, loc):
    def translated(context, source):
        if loc == 'en-US':
            return source
        return model.names[loc][context].get(source, '')
    contexts = [
        ('UnitGroup', [(n, translated('UnitGroup', n)) for _, n, _ in model.groups]),
        ('UnitType', [(n, translated('UnitType', n)) for _, n in model.unit_names]),
        ('NumberFormat', [(n, translated('NumberFormat', n)) for n in NUMBER_FORMATS]),
    ]
    return ts_document(loc, contexts)


def by_context(model, messages_of_key):
    contexts = collections.OrderedDict()
    for key in model.key_unit:
        messages = messages_of_key(key)
        if messages:
            contexts.setdefault(model.context(key), []).extend(messages)
    return list(contexts.items())


def symbols_document(model, loc):
    return ts_document(loc, by_context(model, lambda key: [(key, model.texts[loc][key])]))


def alternates_document(model, loc):
    # The keys are "eS" + the symbol's global name, which is the key without "eS".
    def messages(key):
        return [('%s_Alternate%d' % (key, n), s) for n, s in enumerate(model.alternates[loc].get(key, []), 1)]
    return ts_document(loc, by_context(model, messages))


def documents(model):
    for loc in LOCALES:
        yield loc, 'NvCoreUnitsUI.ts', names_document(model, loc)
        yield loc, 'NvCoreUnitsUI_units_symbols.ts', symbols_document(model, loc)
        yield loc, 'NvCoreUnitsUI_units_parsing_alternate_symbols.ts', alternates_document(model, loc)


def write_all(model, out):
    written = []
    for loc, name, text in documents(model):
        folder = os.path.join(out, loc)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, name)
        with open(path, 'w', encoding='utf-8', newline='\n') as f:
            f.write(text)
        written.append((loc, name))
    return written


def summary(model):
    for loc in LOCALES:
        names = len(model.groups) + len(model.unit_names) + len(NUMBER_FORMATS)
        if loc != 'en-US':
            names = sum(1 for c in model.names[loc].values() for t in c.values() if t)
        alternates = sum(len(v) for v in model.alternates[loc].values())
        print('%s: %d symbol texts, %d names, %d alternates' % (loc, len(model.texts[loc]), names, alternates))


def main():
    global DATA
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--out', default=os.path.join(ROOT, 'translations'))
    parser.add_argument('--check', action='store_true')
    parser.add_argument('--data', default=DATA)
    args = parser.parse_args()
    DATA = args.data
    try:
        model = Model()
    except DataError as e:
        print('gen-translations: %s' % e, file=sys.stderr)
        return 2
    if not args.check:
        write_all(model, args.out)
        summary(model)
        return 0
    with tempfile.TemporaryDirectory() as tmp:
        stale = [os.path.join(loc, name) for loc, name in write_all(model, tmp)
                 if not os.path.exists(os.path.join(args.out, loc, name))
                 or not filecmp.cmp(os.path.join(tmp, loc, name), os.path.join(args.out, loc, name), shallow=False)]
    if stale:
        print('gen-translations: out of date, re-run scripts/gen-translations.py: %s' % ', '.join(stale),
              file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
