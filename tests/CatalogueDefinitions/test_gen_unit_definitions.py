#!/usr/bin/env python3
"""The definitions generator's arithmetic and its refusals, on small tables."""
import os
import runpy
import sys
import tempfile
import types
import unittest
from fractions import Fraction

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
gen = types.SimpleNamespace(**runpy.run_path(os.path.join(ROOT, 'scripts', 'gen-unit-definitions.py')))


def model_of(text):
    with tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False, encoding='utf-8') as f:
        f.write(text)
    try:
        return gen.Model(f.name)
    finally:
        os.unlink(f.name)


class Arithmetic(unittest.TestCase):
    def test_decimals_are_read_exactly_and_rows_build_on_each_other(self):
        m = model_of('0x2016 | inch | 0.0254 | | x |\n'
                     '0x2017 | ft | 12*inch | | |\n'
                     '0x4017 | | inch**3 | | |\n')
        self.assertEqual(m.by_id[0x2017].factor.rational, Fraction(3048, 10000))
        # 0.0254**3 as a double is not 1.6387064e-05; the exact cube is.
        self.assertEqual(m.by_id[0x4017].factor.rational, Fraction(16387064, 10 ** 12))
        self.assertEqual(m.by_id[0x4017].factor.to_float(), 1.6387064e-05)
        self.assertEqual(m.source(m.by_id[0x4017]), 'derived from inch (0x2016)')

    def test_pi_is_kept_apart_until_the_end(self):
        m = model_of('0x8002 | deg | pi/180 | | x |\n0x800A | | deg/3600/1000 | | |\n0x3B001 | | 1/deg | | |\n')
        self.assertEqual(m.by_id[0x800A].factor.pi_power, 1)
        self.assertEqual(m.by_id[0x3B001].factor.pi_power, -1)
        self.assertEqual(m.by_id[0x3B001].factor.to_float(), 57.29577951308232)
        self.assertFalse(m.by_id[0x8002].factor.is_terminating())

    def test_offsets_follow_a_semicolon(self):
        m = model_of('0x2A004 | degR | 5/9 | x | x |\n0x2A003 | | degR; 459.67*degR | x | x |\n')
        row = m.by_id[0x2A003]
        self.assertEqual(row.offset.rational, Fraction(45967, 100) * Fraction(5, 9))
        self.assertEqual(gen.Model.factor_text(row), '0.555555555555556, offset 255.372222222222')


class Refusals(unittest.TestCase):
    def refused(self, text, message):
        with self.assertRaises(gen.TableError) as caught:
            model_of(text)
        self.assertIn(message, str(caught.exception))

    def test_bad_tables_are_refused_with_their_line(self):
        cases = [
            ('0x2001 | | nothere | | |\n', 'line 1: unknown name nothere'),
            ('0x2016 | a | b | | |\n0x2017 | b | a | | |\n', 'refers to itself'),
            ('0x2016 | a | 1 | | |\n0x2017 | a | 2 | | |\n', 'name a already defined on line 1'),
            ('0x2016 | | 1 | | |\n0x2016 | | 2 | | |\n', 'unit 0x2016 already defined on line 1'),
            ('0x2FFF | | 1 | | |\n', 'unit 0x2FFF is not in the catalogue'),
            ('0x8002 | | pi + 1 | | |\n', 'sum of terms with and without pi'),
            ('0x2016 | | 2**0.5 | | |\n', 'exponents are whole numbers'),
            ('0x2016 | | abs(1) | | |\n', 'is not arithmetic'),
            ('0x2016 | | 1/0 | | |\n', 'division by zero'),
            ('- | | 1 | | |\n', 'a constant needs a name'),
            ('0x2016 | 1\n', 'expected 3 to 6 fields'),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                self.refused(text, message)


if __name__ == '__main__':
    unittest.main()
