#!/usr/bin/env python3
"""The layer check: what it reports on small trees of its own, and that an
upward include added to a copy of this tree is caught with its file and
line."""

import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
SCRIPT = os.path.join(ROOT, 'scripts', 'check-layers.py')

TABLE = """\
layer 0  Low
    src/Low/*
    include/Api.h
layer 1  Middle
    src/Middle/*
layer 2  High
    src/High/*
allow src/Middle/Hook.cpp -> src/High/Handed.h
    Hook is handed a High object.
"""


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(textwrap.dedent(text))

    def run_check(self, root=None):
        result = subprocess.run([sys.executable, SCRIPT, '--root', root or self.root],
                                capture_output=True, text=True)
        return result.returncode, result.stdout.splitlines()

    def tree(self, files=None):
        self.write('src/layers.txt', TABLE)
        self.write('include/Api.h', '#pragma once\n')
        self.write('src/Low/Low.h', '#pragma once\n#include "Api.h"\n')
        self.write('src/Middle/Middle.h', '#pragma once\n#include "Low/Low.h"\n#include <vector>\n')
        self.write('src/High/Handed.h', '#pragma once\n#include "Middle/Middle.h"\n')
        for path, text in (files or {}).items():
            self.write(path, text)

    def test_downward_same_layer_and_system_includes_pass(self):
        self.tree({'src/High/High.cpp': '#include "High/Handed.h"\n#include "Low/Low.h"\n#include <QString>\n'})
        self.assertEqual(self.run_check(), (0, []))

    def test_upward_include_is_reported_with_file_and_line(self):
        self.tree({'src/Low/Bad.cpp': '// comment\n#include "Low/Low.h"\n  #  include "High/Handed.h"\n'})
        code, lines = self.run_check()
        self.assertEqual(code, 1)
        self.assertEqual(lines, ['src/Low/Bad.cpp:3: upward include of src/High/Handed.h (layer 2) from layer 0'])

    def test_allow_line_covers_only_the_named_pair(self):
        self.tree({'src/Middle/Hook.cpp': '#include "High/Handed.h"\n',
                   'src/Middle/Other.cpp': '#include "High/Handed.h"\n'})
        code, lines = self.run_check()
        self.assertEqual(code, 1)
        self.assertEqual(lines, ['src/Middle/Other.cpp:1: upward include of src/High/Handed.h (layer 2) from layer 1'])

    def test_files_outside_the_table_and_missing_includes_are_reported(self):
        self.tree({'src/Stray/Stray.h': '#pragma once\n',
                   'src/High/Typo.cpp': '#include "High/Handd.h"\n'})
        code, lines = self.run_check()
        self.assertEqual(code, 1)
        self.assertEqual(sorted(lines), [
            'src/High/Typo.cpp:1: includes "High/Handd.h", no file of the tree',
            'src/Stray/Stray.h:1: in no layer; add it to a row of src/layers.txt',
        ])

    def test_unreadable_table_exits_2(self):
        self.tree()
        self.write('src/layers.txt', 'layer 1 A\n    src/*\nlayer 0 B\n')
        self.assertEqual(self.run_check()[0], 2)

    def test_upward_include_added_to_this_tree_is_caught(self):
        for folder in ('src', 'include'):
            shutil.copytree(os.path.join(ROOT, folder), os.path.join(self.root, folder))
        self.assertEqual(self.run_check(), (0, []))
        path = os.path.join(self.root, 'src', 'Common', 'StringUtil.cpp')
        with open(path, encoding='utf-8') as f:
            count = sum(1 for _ in f)
        with open(path, 'a', encoding='utf-8') as f:
            f.write('#include "Parser/SymbolTable.h"\n')
        code, lines = self.run_check()
        self.assertEqual(code, 1)
        self.assertEqual(len(lines), 1)
        self.assertTrue(lines[0].startswith(f'src/Common/StringUtil.cpp:{count + 1}: upward include of '
                                            'src/Parser/SymbolTable.h'), lines[0])


if __name__ == '__main__':
    unittest.main()
