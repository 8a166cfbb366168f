#!/usr/bin/env python3
"""Turns the table of unit definitions into what tests, the tool and users read.

The table, src/CoreUnits/UnitDefinitions.txt, ties every unit type of the
catalogue to a published definition. Its factors are worked out here in exact
rational arithmetic (with pi kept apart as a power of its own), from the
numbers the definitions publish and from other rows of the table, never from
the catalogue's constants, so that a comparison of the two finds a slip in
either.

Usage: gen-unit-definitions.py [--table FILE] [--docs [FILE]] [--check]
  --table FILE  write the C++ rows (NV_DEFINITION(...)) for the definitions
                test and the nvunits tool to FILE
  --docs [FILE] write the user's catalogue reference (default docs/units.md)
  --check       write nothing; exit 1 when docs/units.md is not what the
                generator makes of the table and the catalogue today
Exit status 2 means the table was refused (a row that cannot be read or
evaluated, a name defined twice, an id outside the catalogue).
"""

import argparse
import ast
import decimal
import os
import re
import runpy
import sys
import types
from fractions import Fraction

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
TABLE = os.path.join(ROOT, 'src', 'CoreUnits', 'UnitDefinitions.txt')
DOCS = os.path.join(ROOT, 'docs', 'units.md')
REGENERATE = 'python3 scripts/gen-unit-definitions.py --docs'

# The catalogue reader and the English symbol texts are the translation
# generator's; read them the same way here.
translations = types.SimpleNamespace(**runpy.run_path(os.path.join(ROOT, 'scripts', 'gen-translations.py')))

decimal.getcontext().prec = 60
PI = decimal.Decimal('3.14159265358979323846264338327950288419716939937510582097494459')

SI_BASE = ['m', 'kg', 's', 'A', 'K', 'mol', 'cd']
# Groups whose coherent unit is a named dimensionless one.
DIMENSIONLESS_BASE = {1: '1', 8: 'rad', 9: 'sr', 12: '1', 16: 'bit/s', 41: 'bit'}

SUPERSCRIPT = str.maketrans('0123456789-', '\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079\u207b')


class TableError(Exception):
    pass


class Exact:
    """rational * pi**pi_power: every factor of the table has this form."""

    def __init__(self, rational, pi_power=0):
        self.rational = Fraction(rational)
        self.pi_power = pi_power

    def __mul__(self, other):
        return Exact(self.rational * other.rational, self.pi_power + other.pi_power)

    def __truediv__(self, other):
        if other.rational == 0:
            raise TableError('division by zero')
        return Exact(self.rational / other.rational, self.pi_power - other.pi_power)

    def __add__(self, other):
        if self.pi_power != other.pi_power:
            raise TableError('sum of terms with and without pi')
        return Exact(self.rational + other.rational, self.pi_power)

    def __sub__(self, other):
        return self + Exact(-other.rational, other.pi_power)

    def __neg__(self):
        return Exact(-self.rational, self.pi_power)

    def power(self, n):
        return Exact(self.rational ** n, self.pi_power * n)

    def to_decimal(self):
        value = decimal.Decimal(self.rational.numerator) / decimal.Decimal(self.rational.denominator)
        return value * PI ** self.pi_power

    def to_float(self):
        if self.pi_power == 0:
            return float(self.rational)  # correctly rounded
        return float(self.to_decimal())

    def is_terminating(self):
        """True when the value is a decimal fraction with a finite expansion."""
        if self.pi_power != 0:
            return False
        d = self.rational.denominator
        for p in (2, 5):
            while d % p == 0:
                d //= p
        return d == 1


class Row:
    def __init__(self, line, id_, name, factor, offset, words, source, choice):
        self.line = line
        self.id = id_          # catalogue unit id, or None for a constant
        self.name = name       # name other rows use, or None
        self.factor_text = factor
        self.offset_text = offset
        self.words = words
        self.source = source
        self.choice = choice
        self.factor = None
        self.offset = None
        self.refs = []         # rows the factor is built from, in order


def read_table(path=TABLE):
    rows = []
    with open(path, encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip('\n')
            if not line.strip() or line.lstrip().startswith('#'):
                continue
            fields = [x.strip() for x in line.split('|')]
            if len(fields) < 3 or len(fields) > 6:
                raise TableError('%s:%d: expected 3 to 6 fields separated by |' % (path, number))
            fields += [''] * (6 - len(fields))
            id_text, name, expression, words, source, choice = fields
            if id_text == '-':
                id_ = None
            elif re.fullmatch(r'0x[0-9A-Fa-f]+', id_text):
                id_ = int(id_text, 16)
            else:
                raise TableError('%s:%d: id %r is neither 0x... nor -' % (path, number, id_text))
            if name in ('', '-'):
                name = None
            elif not re.fullmatch(r'[A-Za-z_][A-Za-z0-9_]*', name) or name == 'pi':
                raise TableError('%s:%d: bad name %r' % (path, number, name))
            if id_ is None and (name is None or not words or not source):
                raise TableError('%s:%d: a constant needs a name, words and a source' % (path, number))
            factor, _, offset = expression.partition(';')
            rows.append(Row(number, id_, name, factor.strip(), offset.strip() or '0', words, source, choice))
    return rows


class Evaluator:
    def __init__(self, rows):
        self.by_name = {}
        for row in rows:
            if row.name:
                if row.name in self.by_name:
                    raise TableError('line %d: name %s already defined on line %d'
                                     % (row.line, row.name, self.by_name[row.name].line))
                self.by_name[row.name] = row
        self.active = set()

    def factor(self, row):
        if row.factor is None:
            if row.line in self.active:
                raise TableError('line %d: definition refers to itself' % row.line)
            self.active.add(row.line)
            refs = []
            row.factor = self.evaluate(row.factor_text, row, refs)
            row.offset = self.evaluate(row.offset_text, row, [])
            row.refs = list(dict.fromkeys(refs))
            self.active.discard(row.line)
        return row.factor

    def evaluate(self, text, row, refs):
        try:
            tree = ast.parse(text, mode='eval')
        except SyntaxError:
            raise TableError('line %d: cannot read %r' % (row.line, text))
        return self.node(tree.body, text, row, refs)

    def node(self, n, text, row, refs):
        if isinstance(n, ast.Constant) and isinstance(n.value, (int, float)):
            # The literal as written, so 0.3048 is 3048/10000 and not a double.
            return Exact(Fraction(ast.get_source_segment(text, n)))
        if isinstance(n, ast.Name):
            if n.id == 'pi':
                return Exact(1, 1)
            if n.id not in self.by_name:
                raise TableError('line %d: unknown name %s' % (row.line, n.id))
            target = self.by_name[n.id]
            refs.append(target)
            return self.factor(target)
        if isinstance(n, ast.UnaryOp) and isinstance(n.op, ast.USub):
            return -self.node(n.operand, text, row, refs)
        if isinstance(n, ast.BinOp):
            if isinstance(n.op, ast.Pow):
                if not (isinstance(n.right, ast.Constant) and isinstance(n.right.value, int)):
                    raise TableError('line %d: exponents are whole numbers' % row.line)
                return self.node(n.left, text, row, refs).power(n.right.value)
            a = self.node(n.left, text, row, refs)
            b = self.node(n.right, text, row, refs)
            ops = {ast.Mult: Exact.__mul__, ast.Div: Exact.__truediv__, ast.Add: Exact.__add__, ast.Sub: Exact.__sub__}
            for kind, op in ops.items():
                if isinstance(n.op, kind):
                    return op(a, b)
        raise TableError('line %d: %r is not arithmetic on numbers and names' % (row.line, text))


class Model:
    def __init__(self, table=TABLE):
        groups, units = translations.read_catalogue()
        self.groups = groups                      # (number, name, global name)
        self.units = {u[0]: u for u in units}     # id -> (id, name, keys)
        self.group_dims = read_group_dims()
        self.symbols = dict((f[0], f[1]) for _, f in translations.read_tsv('symbols-en-US.tsv', 2))
        self.rows = read_table(table)
        evaluator = Evaluator(self.rows)
        for row in self.rows:
            evaluator.factor(row)
        self.constants = [r for r in self.rows if r.id is None]
        self.by_id = {}
        for row in self.rows:
            if row.id is None:
                continue
            if row.id in self.by_id:
                raise TableError('line %d: unit 0x%X already defined on line %d' % (row.line, row.id, self.by_id[row.id].line))
            if row.id not in self.units:
                raise TableError('line %d: unit 0x%X is not in the catalogue' % (row.line, row.id))
            self.by_id[row.id] = row

    # Texts

    def symbol_texts(self, unit_id):
        _, name, keys = self.units[unit_id]
        return [name if key == '@' else self.symbols.get(key, key) for key in keys]

    def short(self, row):
        """How a row is written inside another row's definition."""
        if row.id is None:
            return row.name
        texts = self.symbol_texts(row.id)
        return texts[0] if texts else self.units[row.id][1]

    def render(self, text, row):
        tree = ast.parse(text, mode='eval')
        by_name = {r.name: r for r in self.rows if r.name}

        def go(n, parent_precedence=0):
            if isinstance(n, ast.Constant):
                literal = ast.get_source_segment(text, n)
                m = re.fullmatch(r'1e([-+]?\d+)', literal)
                return '10' + str(int(m.group(1))).translate(SUPERSCRIPT) if m else literal
            if isinstance(n, ast.Name):
                return '\u03c0' if n.id == 'pi' else self.short(by_name[n.id])
            if isinstance(n, ast.UnaryOp):
                return '-' + go(n.operand, 3)
            if isinstance(n.op, ast.Pow):
                base = go(n.left, 4)
                if isinstance(n.left, ast.Constant) and base.startswith('10'):
                    base = '(' + base + ')'
                return base + str(n.right.value).translate(SUPERSCRIPT)
            precedence, sign = {ast.Add: (1, ' + '), ast.Sub: (1, ' - '), ast.Mult: (2, ' \u00d7 '),
                                ast.Div: (2, '/')}[type(n.op)]
            right_precedence = precedence + 1 if isinstance(n.op, (ast.Div, ast.Sub)) else precedence
            out = go(n.left, precedence) + sign + go(n.right, right_precedence)
            return '(' + out + ')' if precedence < parent_precedence else out

        return go(tree.body)

    def base_unit(self, group):
        if group in DIMENSIONLESS_BASE:
            return DIMENSIONLESS_BASE[group]
        parts = []
        for symbol, exponent in zip(SI_BASE, self.group_dims[group]):
            if exponent == 1:
                parts.append(symbol)
            elif exponent:
                parts.append(symbol + str(exponent).translate(SUPERSCRIPT))
        return '\u00b7'.join(parts)

    def definition(self, row):
        """The definition in words; rows without words are described by their formula."""
        if row.words:
            return row.words
        group = row.id >> 12
        text = '= ' + self.render(row.factor_text, row)
        if not row.refs:
            text += ' ' + self.base_unit(group)
        if row.offset.rational:
            text += ', offset ' + self.render(row.offset_text, row) + ' ' + self.base_unit(group)
        return text

    def source(self, row):
        if row.source:
            return row.source
        if row.refs:
            named = ['%s (0x%X)' % (self.units[r.id][1], r.id) if r.id is not None else r.name for r in row.refs]
            return 'derived from ' + ', '.join(named)
        return 'SI prefix (BIPM SI Brochure)'

    @staticmethod
    def factor_text(row):
        text = Model.number_text(row.factor)
        if row.offset.rational:
            text += ', offset ' + Model.number_text(row.offset)
        return text

    @staticmethod
    def number_text(value):
        if value.is_terminating():
            digits = value.to_decimal().normalize()
            sign, mantissa, _ = digits.as_tuple()
            if len(mantissa) <= 17:
                text = format_number(float(value.rational), exact_decimal=digits)
                return text + ' (exact)'
        return format_number(value.to_float())


def format_number(value, exact_decimal=None):
    if exact_decimal is not None:
        d = exact_decimal
        exponent = d.adjusted()
        if -4 <= exponent < 7:
            return '{:f}'.format(d)
        sign, mantissa, exp = d.as_tuple()
        digits = ''.join(map(str, mantissa))
        head = digits[0] + ('.' + digits[1:] if len(digits) > 1 else '')
        return ('-' if sign else '') + head + 'e' + str(exponent)
    return re.sub(r'e\+?(-?)0*(\d)', r'e\1\2', '%.15g' % value)


def read_group_dims():
    dims = {}
    pattern = re.compile(r'^\s*NV_GROUP\(\s*(\d+)\s*,\s*"(?:[^"\\]|\\.)*"\s*,\s*"(?:[^"\\]|\\.)*"\s*,([^)]*)\)')
    with open(os.path.join(translations.CATALOGUE, 'UnitCatalogueGroups.inc'), encoding='utf-8') as f:
        for line in f:
            m = pattern.match(line)
            if m:
                dims[int(m.group(1))] = [int(x) for x in m.group(2).split(',')]
    return dims


def c_literal(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append('\\' + ch)
        elif ord(ch) < 0x80:
            out.append(ch)
        else:
            out.append(''.join('\\x%02x' % b for b in ch.encode('utf-8')) + '""')
    return '"' + ''.join(out) + '"'


def table_text(model):
    lines = ['// Generated by scripts/gen-unit-definitions.py from src/CoreUnits/UnitDefinitions.txt; do not edit.',
             '// Rebuilt with the build; by hand: python3 scripts/gen-unit-definitions.py --table FILE',
             '// NV_DEFINITION(id, factor, offset, factor text, definition, source, choice)']
    for row in sorted(model.by_id.values(), key=lambda r: r.id):
        lines.append('NV_DEFINITION(0x%X, %r, %r, %s, %s, %s, %s)' % (
            row.id, row.factor.to_float(), row.offset.to_float(), c_literal(Model.factor_text(row)),
            c_literal(model.definition(row)), c_literal(model.source(row)), c_literal(row.choice)))
    return '\n'.join(lines) + '\n'


def cell(text):
    return text.replace('|', '\\|')


def docs_text(model):
    out = ['<!-- Generated by scripts/gen-unit-definitions.py from src/CoreUnits/UnitDefinitions.txt and the',
           '     unit catalogue; do not edit. Regenerate with: %s -->' % REGENERATE,
           '',
           '# The unit catalogue',
           '',
           'Every unit type the library knows, by group: its id, its name, the texts of its symbols',
           '(English), its factor to the base unit of the group, and the definition that factor',
           'comes from. A value in the unit becomes a value in the base unit as',
           '`value \u00d7 factor + offset`; only degree Celsius and degree Fahrenheit have an offset.',
           '"(exact)" marks a factor whose decimal expansion is written out in full; the other',
           'factors are rounded to 15 significant digits. The same listing, in any locale:',
           '`nvunits names units GROUP --definitions`.',
           '',
           '## Constants the definitions use',
           '',
           '| Name | Value | Definition | Source |',
           '|---|---|---|---|']
    for row in model.constants:
        out.append('| %s | %s | %s | %s |' % (row.name, Model.number_text(row.factor), cell(row.words), cell(row.source)))
    out += ['',
            '## Names with more than one definition',
            '',
            'Where a unit\'s name is used for more than one quantity, the catalogue keeps one of',
            'them; this list says which, and gives the other common values.',
            '']
    for row in sorted(model.by_id.values(), key=lambda r: r.id):
        if row.choice:
            out.append('- **%s** (0x%X): %s' % (model.units[row.id][1], row.id, row.choice))
    for number, name, _ in model.groups:
        group_id = number * 0x1000
        ids = sorted(i for i in model.units if i & 0xFF000 == group_id)
        out += ['',
                '## %d %s (0x%X)' % (number, name, group_id),
                '',
                'Base unit: %s' % model.base_unit(number),
                '',
                '| Id | Unit | Symbols | Factor | Definition | Source |',
                '|---|---|---|---|---|---|']
        for unit_id in ids:
            row = model.by_id.get(unit_id)
            symbols = ', '.join(model.symbol_texts(unit_id))
            if row is None:
                out.append('| 0x%X | %s | %s | | no definition | |' % (unit_id, cell(model.units[unit_id][1]), cell(symbols)))
                continue
            factor = Model.factor_text(row)
            out.append('| 0x%X | %s | %s | %s | %s | %s |' % (
                unit_id, cell(model.units[unit_id][1]), cell(symbols), factor, cell(model.definition(row)),
                cell(model.source(row))))
    return '\n'.join(out) + '\n'


def write(path, text):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)
    os.replace(tmp, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--table', metavar='FILE')
    parser.add_argument('--docs', nargs='?', const=DOCS, metavar='FILE')
    parser.add_argument('--check', action='store_true')
    options = parser.parse_args()
    try:
        model = Model()
    except (TableError, translations.DataError) as e:
        print('gen-unit-definitions: %s' % e, file=sys.stderr)
        return 2
    missing = sorted(set(model.units) - set(model.by_id))
    if missing:
        print('gen-unit-definitions: no definition for ' + ', '.join('0x%X' % i for i in missing), file=sys.stderr)
    if options.table:
        write(options.table, table_text(model))
    if options.docs:
        write(options.docs, docs_text(model))
    if options.check:
        current = open(DOCS, encoding='utf-8').read() if os.path.exists(DOCS) else ''
        if current != docs_text(model):
            print('gen-unit-definitions: %s is out of date; run %s' % (os.path.relpath(DOCS, ROOT), REGENERATE),
                  file=sys.stderr)
            return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
