#!/usr/bin/env python3
"""The translation generator: what it writes from the data files, and the
data it refuses. Each case runs the generator on a copy of translations/data
with one change."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
SCRIPT = os.path.join(ROOT, 'scripts', 'gen-translations.py')
DATA = os.path.join(ROOT, 'translations', 'data')


def messages(path):
    """(context, source) -> translation of a .ts file."""
    result = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.find('name').text
        for message in context.iter('message'):
            result[(name, message.find('source').text)] = message.find('translation').text or ''
    return result


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.data = os.path.join(self.tmp, 'data')
        self.out = os.path.join(self.tmp, 'out')
        shutil.copytree(DATA, self.data)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def run_generator(self, *extra):
        return subprocess.run([sys.executable, SCRIPT, '--data', self.data, '--out', self.out] + list(extra),
                              capture_output=True, text=True)

    def edit(self, name, old, new):
        path = os.path.join(self.data, name)
        with open(path, encoding='utf-8') as f:
            text = f.read()
        self.assertIn(old, text)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text.replace(old, new, 1))

    def append(self, name, line):
        with open(os.path.join(self.data, name), 'a', encoding='utf-8') as f:
            f.write(line + '\n')

    def test_writes_contexts_keys_and_alternates(self):
        result = self.run_generator()
        self.assertEqual(result.returncode, 0, result.stderr)
        en = os.path.join(self.out, 'en-US')
        symbols = messages(os.path.join(en, 'NvCoreUnitsUI_units_symbols.ts'))
        self.assertEqual(symbols[('UnitSymbol_Acceleration', 'eSmPers2')], 'm/s\u00b2')
        self.assertEqual(symbols[('UnitSymbol_Length', 'eSin_OneChar')], '"')
        self.assertEqual(len(symbols), 1105)
        names = messages(os.path.join(self.out, 'de-DE', 'NvCoreUnitsUI.ts'))
        self.assertEqual(names[('UnitGroup', 'Length')], 'L\u00e4nge')
        self.assertEqual(names[('NumberFormat', 'exponential')], 'exponentiell')
        alternates = messages(os.path.join(en, 'NvCoreUnitsUI_units_parsing_alternate_symbols.ts'))
        # Greek mu and plain u come with every micro sign, numbered after the data's own.
        self.assertEqual(alternates[('UnitSymbol_Length', 'eSmum_Alternate1')], 'micrometer')
        self.assertIn('\u03bcm', [alternates.get(('UnitSymbol_Length', 'eSmum_Alternate%d' % n)) for n in range(1, 11)])
        self.assertIn('um', [alternates.get(('UnitSymbol_Length', 'eSmum_Alternate%d' % n)) for n in range(1, 11)])
        # Other locales also read the English text and spellings.
        french = messages(os.path.join(self.out, 'fr-FR', 'NvCoreUnitsUI_units_parsing_alternate_symbols.ts'))
        spellings = [french.get(('UnitSymbol_Length', 'eSin_Alternate%d' % n)) for n in range(1, 11)]
        self.assertIn('pouce', spellings)
        self.assertIn('in', spellings)

    def test_an_untranslated_name_is_unfinished(self):
        self.edit('names-de-DE.tsv', 'UnitType\tmeter\tMeter\n', '')
        result = self.run_generator()
        self.assertEqual(result.returncode, 0, result.stderr)
        tree = ET.parse(os.path.join(self.out, 'de-DE', 'NvCoreUnitsUI.ts'))
        meter = [m for m in tree.getroot().iter('message') if m.find('source').text == 'meter']
        self.assertEqual(meter[0].find('translation').get('type'), 'unfinished')

    def test_refused_data(self):
        cases = [
            ('text of another unit', lambda: self.edit('symbols-en-US.tsv', 'eSft\tft\n', 'eSft\tm\n'), '"m"'),
            ('alternate of another unit', lambda: self.append('alternates-fr-FR.tsv', 'eSft\tkm'), '"km"'),
            ('type name of another unit',
             lambda: self.edit('names-fr-FR.tsv', 'UnitType\tfoot\tpied\n', 'UnitType\tfoot\tmètre\n'), 'mètre'),
            ('missing text', lambda: self.edit('symbols-en-US.tsv', 'eSkm\tkm\n', ''), 'no text for eSkm'),
            ('text equal to its key', lambda: self.append('symbols-de-DE.tsv', 'eSkm\teSkm'), 'is its key'),
            ('unknown key', lambda: self.append('alternates-de-DE.tsv', 'eSnoSuchKey\tx'), 'eSnoSuchKey'),
            ('unknown name', lambda: self.append('names-fr-FR.tsv', 'UnitType\tfurlong per fortnight\tx'),
             'furlong per fortnight'),
            ('eleven alternates',
             lambda: self.append('alternates-en-US.tsv', 'eSmm\t' + '\t'.join('mm%d' % n for n in range(7))),
             'more than 10'),
        ]
        for what, change, message in cases:
            with self.subTest(what):
                shutil.rmtree(self.data)
                shutil.copytree(DATA, self.data)
                change()
                result = self.run_generator()
                self.assertEqual(result.returncode, 2, result.stdout)
                self.assertIn(message, result.stderr)
                self.assertFalse(os.path.exists(self.out))

    def test_check_reports_stale_files(self):
        self.assertEqual(self.run_generator().returncode, 0)
        self.assertEqual(self.run_generator('--check').returncode, 0)
        self.edit('symbols-fr-FR.tsv', 'eSft\tpi\n', 'eSft\tpd\n')
        result = self.run_generator('--check')
        self.assertEqual(result.returncode, 1)
        self.assertIn(os.path.join('fr-FR', 'NvCoreUnitsUI_units_symbols.ts'), result.stderr)


if __name__ == '__main__':
    unittest.main()
