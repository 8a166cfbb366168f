#!/usr/bin/env python3
"""Proposes CLDR names for the unit catalogue, as a starting point for translators.

For every unit type of the catalogue (src/CoreUnits/UnitCatalogue*.inc) whose
English name reads as a CLDR unit (a simple unit, a prefixed one, or a
product, quotient or power of them) with the same factor, offset and
dimension as the catalogue's definition, prints the CLDR long name in the
given locale, singular, as ICU writes it for the count 1 without the number:

    English name<TAB>CLDR name<TAB>CLDR unit identifier

The conversion data and the names come from the installed ICU (libicu 72
through ctypes and python3-icu). Nothing here is read by the build: the
names-<locale>.tsv files in translations/data/ stay the reviewed sources,
and CLDR's composed names (products, several units after "per", prefixes in
some languages) are often not what a translator keeps.

Usage: seed-cldr-names.py LOCALE [--unmatched]
  --unmatched  list the English names that have no CLDR unit of the same definition
"""
import math
import os
import re
import sys

import ctypes
import icu

_uc = ctypes.CDLL('libicuuc.so.72')
def _f(name, res, args):
    fn = getattr(_uc, name + '_72'); fn.restype = res; fn.argtypes = args; return fn
_P = ctypes.POINTER(ctypes.c_int)
_open = _f('ures_openDirect', ctypes.c_void_p, [ctypes.c_char_p, ctypes.c_char_p, _P])
_size = _f('ures_getSize', ctypes.c_int, [ctypes.c_void_p])
_byidx = _f('ures_getByIndex', ctypes.c_void_p, [ctypes.c_void_p, ctypes.c_int, ctypes.c_void_p, _P])
_key = _f('ures_getKey', ctypes.c_char_p, [ctypes.c_void_p])
_type = _f('ures_getType', ctypes.c_int, [ctypes.c_void_p])
_str = _f('ures_getString', ctypes.c_void_p, [ctypes.c_void_p, _P, _P])

def _tree(r):
    t = _type(r)
    if t == 0:
        n = ctypes.c_int(); st = ctypes.c_int()
        p = _str(r, ctypes.byref(n), ctypes.byref(st))
        return ctypes.string_at(p, n.value * 2).decode('utf-16-le')
    out = {}
    for i in range(_size(r)):
        st = ctypes.c_int()
        c = _byidx(r, i, None, ctypes.byref(st))
        k = _key(c)
        out[k.decode() if k else i] = _tree(c)
    return out

_st = ctypes.c_int()
UNITS = _tree(_open(None, b'units', ctypes.byref(_st)))
CONVERT = UNITS['convertUnits']
CONSTANTS = UNITS['unitConstants']

def _value(expr):
    expr = expr.replace(' ', '')
    if '/' in expr:
        num, den = expr.split('/', 1)
        return _product(num) / _product(den)
    return _product(expr)

def _product(expr):
    v = 1.0
    for term in expr.split('*'):
        v *= _value(CONSTANTS[term]) if term in CONSTANTS else float(term)
    return v

BASES = ['meter', 'kilogram', 'second', 'ampere', 'kelvin', 'item', 'candela', 'revolution', 'bit', 'portion', 'year', 'pixel', 'em']
def _dims(target):
    d = {}
    sign = 1
    words = target.split('-')
    power = 1
    for w in words:
        if w == 'per': sign = -1; continue
        if w == 'square': power = 2; continue
        if w == 'cubic': power = 3; continue
        if w == 'pow4': power = 4; continue
        d[w] = d.get(w, 0) + sign * power
        power = 1
    return {k: v for k, v in d.items() if v}

PREFIX = {'yotta': 1e24, 'zetta': 1e21, 'exa': 1e18, 'peta': 1e15, 'tera': 1e12, 'giga': 1e9, 'mega': 1e6,
          'kilo': 1e3, 'hecto': 1e2, 'deka': 1e1, 'deci': 1e-1, 'centi': 1e-2, 'milli': 1e-3, 'micro': 1e-6,
          'nano': 1e-9, 'pico': 1e-12, 'femto': 1e-15, 'atto': 1e-18, 'zepto': 1e-21, 'yocto': 1e-24,
          'kibi': 2.0**10, 'mebi': 2.0**20, 'gibi': 2.0**30, 'tebi': 2.0**40, 'pebi': 2.0**50, 'exbi': 2.0**60,
          'zebi': 2.0**70, 'yobi': 2.0**80}

def simple(unit):
    """(factor, offset, dims) of a CLDR simple unit, resolved to base units; year and revolution resolved too."""
    c = CONVERT[unit]
    f = _value(c['factor']); off = _value(c['offset']) if 'offset' in c else 0.0
    dims = _dims(c['target'])
    # resolve year -> second
    if 'year' in dims:
        p = dims.pop('year'); f *= 31556952.0 ** p
        dims['second'] = dims.get('second', 0) + p
        dims = {k: v for k, v in dims.items() if v}
    return f, off, dims

def compound(parts):
    """parts: list of (prefix, simple unit, power); power negative in the denominator."""
    f = 1.0; off = 0.0; dims = {}
    for prefix, unit, power in parts:
        sf, soff, sd = simple(unit)
        if soff and len(parts) == 1 and power == 1 and not prefix:
            off = soff
        elif soff and not (len(parts) > 1):
            return None
        sf *= PREFIX[prefix] if prefix else 1.0
        f *= sf ** power
        for k, v in sd.items():
            dims[k] = dims.get(k, 0) + v * power
    return f, off, {k: v for k, v in dims.items() if v}

def identifier(parts):
    num = [p for p in parts if p[2] > 0]; den = [p for p in parts if p[2] < 0]
    def one(p):
        prefix, unit, power = p
        power = abs(power)
        return {1: '', 2: 'square-', 3: 'cubic-', 4: 'pow4-'}[power] + (prefix or '') + unit
    s = '-'.join(one(p) for p in num)
    if den:
        s = (s + '-' if s else '') + 'per-' + '-'.join(one(p) for p in den)
    return s

def long_name(locale, ident, count=1):
    loc = icu.Locale(locale.replace('-', '_'))
    unit = icu.MeasureUnit.forIdentifier(ident)
    f = icu.NumberFormatter.withLocale(loc).unit(unit).unitWidth(icu.UNumberUnitWidth.FULL_NAME)
    try:
        text = str(f.formatInt(count))
    except icu.ICUError:
        return None
    text = re.sub(r'^\s*1[\s\u00a0\u202f]*|[\s\u00a0\u202f]*1\s*$', '', text)
    return text.strip()

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
CAT = os.path.join(ROOT, 'src', 'CoreUnits')

def catalogue():
    consts = {}
    for line in open(os.path.join(CAT, 'UnitCatalogue.cpp'), encoding='utf-8'):
        m = re.match(r'\s*constexpr double (\w+) = (.*?);', line)
        if m:
            consts[m.group(1)] = eval(m.group(2), {'__builtins__': {}}, consts)
    groups = {}
    for line in open(os.path.join(CAT, 'UnitCatalogueGroups.inc'), encoding='utf-8'):
        m = re.match(r"NV_GROUP\((\d+), \"([^\"]*)\", \"([^\"]*)\", ([-0-9, ]*)\)", line)
        if m:
            groups[int(m.group(1))] = (m.group(2), [int(x) for x in m.group(4).split(',')])
    units = []
    for name in ('UnitCatalogueUnitTypes1To19.inc', 'UnitCatalogueUnitTypes20To73.inc'):
        for line in open(os.path.join(CAT, name), encoding='utf-8'):
            m = re.match(r'NV_UNIT\((0x[0-9A-Fa-f]+), "((?:[^"\\]|\\.)*)", "[^"]*", (.*)\)', line.split('//')[0].strip())
            if m:
                args = m.group(3).rsplit(',', 1)
                f = eval(args[0], {'__builtins__': {}}, consts); o = eval(args[1], {'__builtins__': {}}, consts)
                uid = int(m.group(1), 16)
                units.append((uid, m.group(2).encode().decode('unicode_escape'), f, o, uid >> 12))
    return groups, units

BASE = ['meter', 'kilogram', 'second', 'ampere', 'kelvin', 'item', 'candela']
def group_dims(gnum, gname, exps):
    d = {b: e for b, e in zip(BASE, exps) if e}
    if gname == 'Angle': return {'revolution': 1}
    if gname == 'Computer Storage': return {'bit': 1}
    if gname == 'Bit Rate': return {'bit': 1, 'second': -1}
    if gname == 'Amount of Substance': return {'item': 1}
    return d

# English words of the catalogue -> CLDR simple units
WORDS = {
    'meter': 'meter', 'gram': 'gram', 'second': 'second', 'minute': 'minute', 'hour': 'hour', 'day': 'day',
    'week': 'week', 'month': 'month', 'year': 'year', 'liter': 'liter', 'newton': 'newton', 'joule': 'joule',
    'watt': 'watt', 'pascal': 'pascal', 'bar': 'bar', 'volt': 'volt', 'ampere': 'ampere', 'ohm': 'ohm',
    'hertz': 'hertz', 'inch': 'inch', 'foot': 'foot', 'yard': 'yard', 'mile': 'mile', 'nautical mile': 'nautical-mile',
    'fathom': 'fathom', 'furlong': 'furlong', 'light-year': 'light-year', 'parsec': 'parsec',
    'astronomical unit': 'astronomical-unit', 'acre': 'acre', 'hectare': 'hectare', 'pound': 'pound',
    'ounce': 'ounce', 'stone': 'stone', 'carat': 'carat', 'grain': 'grain', 'tonne': 'tonne',
    'short ton': 'ton', 'mole': 'mole', 'radian': 'radian', 'degree': 'degree', 'angle minute': 'arc-minute',
    'angle second': 'arc-second', 'revolution': 'revolution', 'candela': 'candela', 'lumen': 'lumen', 'lux': 'lux',
    'kelvin': 'kelvin', 'celsius': 'celsius', 'fahrenheit': 'fahrenheit', 'degree celsius': 'celsius',
    'degree fahrenheit': 'fahrenheit', 'bit': 'bit', 'byte': 'byte', 'calorie': 'calorie',
    'electronvolt': 'electronvolt', 'atmosphere': 'atmosphere', 'knot': 'knot', 'decade': 'decade',
    'century': 'century', 'horsepower': 'horsepower', 'pound force': 'pound-force', 'pound-force': 'pound-force',
    'lbforce': 'pound-force', 'gallon': 'gallon', 'quart': 'quart', 'pint': 'pint', 'cup': 'cup',
    'fluid ounce': 'fluid-ounce', 'tablespoon': 'tablespoon', 'teaspoon': 'teaspoon', 'bushel': 'bushel',
    'barrel': 'barrel', 'dram': 'dram', 'fluid dram': 'dram', 'dalton': 'dalton', 'part per million': 'permillion',
    'british thermal unit': 'british-thermal-unit', 'btu': 'british-thermal-unit', 'therm': 'therm-us',
    'kilocalorie': 'foodcalorie', 'ohm': 'ohm', 'kilohm': ('kilo', 'ohm'), 'megohm': ('mega', 'ohm'),
    'of mercury': 'ofhg',
}
# Qualified catalogue names that are CLDR's unit as it is
QUALIFIED = {
    'ounce (avoirdupois)': 'ounce', 'ounce (apothecary; troy)': 'ounce-troy', 'fluid ounce (imperial)': 'fluid-ounce-imperial',
    'fluid ounce (U.S.)': 'fluid-ounce', 'gallon (imperial)': 'gallon-imperial', 'gallon (U.S. fluid; Wine)': 'gallon',
    'quart (imperial)': 'quart-imperial', 'quart (U.S. fluid)': 'quart', 'pint (U.S. fluid)': 'pint',
    'barrel (petroleum)': 'barrel', 'atmosphere (standard)': 'atmosphere', 'therm (U.S.)': 'therm-us',
    'horsepower (Imperial mechanical)': 'horsepower', 'bushel (U.S. dry level)': 'bushel', 'cup (U.S.)': 'cup',
    'tablespoon (U.S.)': 'tablespoon', 'teaspoon (U.S.)': 'teaspoon', 'carat (metric)': 'carat',
    'year (Gregorian)': 'year', 'Lux (Illuminance)': 'lux', 'lux (emittance)': 'lux',
    'British thermal unit (thermochemical)': 'british-thermal-unit', 'calorie (thermochemical)': 'calorie',
    'newton meter (torque)': 'newton-meter', 'volt (electrical potential)': 'volt',
}
PREFIXES = sorted(PREFIX, key=len, reverse=True)
PREFIX_ALIAS = {'deca': 'deka', 'dekaliter': None}

def simple_of(word):
    w = word.lower()
    if w in WORDS:
        v = WORDS[w]
        return v if isinstance(v, tuple) else ('', v)
    for p in PREFIXES + ['deca']:
        if w.startswith(p) and len(w) > len(p):
            rest = w[len(p):]
            if rest in WORDS and not isinstance(WORDS[rest], tuple) and rest not in ('kilocalorie',):
                return (PREFIX_ALIAS.get(p, p) or p, WORDS[rest])
            if rest == 'ohm': return (p, 'ohm')
            if p == 'kilo' and rest == 'gram': return ('', 'kilogram')
    return None

def parse(name):
    """English catalogue name -> list of (prefix, unit, power), or None."""
    if name in QUALIFIED:
        return [('', QUALIFIED[name], 1)] if '-' not in QUALIFIED[name] or QUALIFIED[name] in CONVERT else \
               [('', u, 1) for u in QUALIFIED[name].split('-')]
    if '(' in name: return None
    n = name.lower().replace('mega pascal', 'megapascal').replace('milli pascal', 'millipascal')
    n = n.replace('kilogram force', 'kilogram-force').replace('ton force', 'ton-force')
    n = n.replace('-meter', ' meter').replace('-foot', ' foot').replace(' of mercury', '-ofhg')
    words = n.split()
    parts = []; sign = 1; i = 0; power = 1
    while i < len(words):
        w = words[i]
        if w in ('per', 'inverse'): sign = -1; i += 1; continue
        if w == 'square': power = 2; i += 1; continue
        if w == 'cubic': power = 3; i += 1; continue
        if w == 'quartic': power = 4; i += 1; continue
        if w == 'squared':
            last = parts[-1]; parts[-1] = (last[0], last[1], last[2] * 2); i += 1; continue
        hit = None
        for span in (4, 3, 2, 1):
            phrase = ' '.join(words[i:i + span])
            if phrase.endswith('-ofhg'):
                s = simple_of(phrase[:-5])
                if s: hit = (span, [s, ('', 'ofhg')]); break
            s = simple_of(phrase)
            if s: hit = (span, [s]); break
        if not hit: return None
        for s in hit[1]:
            parts.append((s[0], s[1], sign * power))
        power = 1
        i += hit[0]
    return parts or None

def match(groups, unit):
    uid, name, f, o, g = unit
    parts = parse(name)
    if not parts: return None
    try:
        r = compound(parts)
    except KeyError:
        return None
    if r is None: return None
    cf, coff, cd = r
    gname, exps = groups[g]
    want = group_dims(g, gname, exps)
    if gname != 'Angle':
        cd = {k: v for k, v in cd.items() if k not in ('revolution', 'portion')}
    if gname == 'Angle':
        f = f / (2 * math.pi)
    else:
        # an angle inside another quantity counts in radians there
        for p in parts:
            if p[1] in ('degree', 'radian', 'arc-minute', 'arc-second'):
                cf *= (2 * math.pi) ** p[2]
    if gname == 'Amount of Substance':
        f = f * 6.02214076e23
    if cd != want:
        if any(p[1] == 'pound' for p in parts):
            alt = [(p[0], 'pound-force' if p[1] == 'pound' else p[1], p[2]) for p in parts]
            r2 = compound(alt)
            if r2 and {k: v for k, v in r2[2].items() if k not in ('revolution', 'portion')} == want:
                parts = alt; cf, coff, cd = r2
        if cd != want: return ('dims', parts, cd, want)
    if not math.isclose(cf, f, rel_tol=1e-6) or not math.isclose(coff * cf if False else coff, o, rel_tol=1e-9, abs_tol=1e-9):
        return ('factor', parts, cf, f, coff, o)
    return ('ok', parts, identifier(parts))


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 1
    locale = sys.argv[1]
    groups, units = catalogue()
    for u in units:
        m = match(groups, u)
        ok = bool(m and m[0] == 'ok')
        if '--unmatched' in sys.argv:
            if not ok:
                print(u[1])
        elif ok:
            name = long_name(locale, m[2])
            if name:
                print('%s\t%s\t%s' % (u[1], name, m[2]))
    return 0


if __name__ == '__main__':
    sys.exit(main())
