#!/usr/bin/env python3
"""The include check: the real tree passes, and an include planted up the groups fails it with
the file and line."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
CHECK = os.path.join(ROOT, 'tools', 'check_layers', 'check_layers.py')


def run_check(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def plant(root, rel, line):
    """Puts an include line on line 3 of a file of the copy."""
    path = os.path.join(root, rel)
    with open(path) as f:
        lines = f.readlines()
    lines.insert(2, line + '\n')
    with open(path, 'w') as f:
        f.writelines(lines)


class CheckLayersTest(unittest.TestCase):
    def copy_of_tree(self, tmp):
        for top in ('engine', 'platform', 'src'):
            shutil.copytree(os.path.join(ROOT, top), os.path.join(tmp, top))

    def test_real_tree_passes_with_no_exceptions(self):
        result = run_check(ROOT)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout, '')

    def test_planted_upward_include_in_a_copy_fails_with_file_and_line(self):
        with tempfile.TemporaryDirectory() as tmp:
            self.copy_of_tree(tmp)
            plant(tmp, 'src/ui/GMBaseScene.cpp', '#include "lobby/GMSelectGame.h"')
            result = run_check(tmp)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stdout.splitlines(),
                             ['src/ui/GMBaseScene.cpp:3: includes src/lobby/GMSelectGame.h (a higher group)'])

    def test_planted_includes_up_the_base_in_a_copy_fail_each_with_file_and_line(self):
        # The base is ordered core < net < ui: core including net fails, and so does net including ui.
        with tempfile.TemporaryDirectory() as tmp:
            self.copy_of_tree(tmp)
            plant(tmp, 'src/core/GMCommon.cpp', '#include "net/GMJsonMessage.h"')
            plant(tmp, 'src/net/GMReconnectBase.cpp', '#include "ui/GMBaseScene.h"')
            result = run_check(tmp)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stdout.splitlines(),
                             ['src/core/GMCommon.cpp:3: includes src/net/GMJsonMessage.h (a higher group)',
                              'src/net/GMReconnectBase.cpp:3: includes src/ui/GMBaseScene.h (a higher group)'])

    def test_groups(self):
        # (including file, include line, fails)
        cases = [
            ('src/core/A.cpp', '#include "lobby/L.h"', True),
            ('src/core/A.cpp', '#include "net/N.h"', True),
            ('src/core/A.cpp', '#include "ui/U.h"', True),
            ('src/net/A.cpp', '#include "ui/U.h"', True),
            ('src/net/A.cpp', '#include "../ui/U.h"', True),        # found next to the file
            ('src/net/A.cpp', '#include "mini/M.h"', True),
            ('src/ui/A.cpp', '#include "../table/T.h"', True),      # found next to the file
            ('src/lobby/A.cpp', '#include "games/g1/G.h"', True),
            ('src/games/g1/A.cpp', '#include "app/App.h"', True),
            ('src/casino/c1/A.cpp', '#include "app/App.h"', True),
            ('engine/A.cpp', '#include "core/C.h"', True),
            ('platform/A.cpp', '#include "ui/U.h"', True),
            ('src/lobby/A.cpp', '#include "mini/M.h"', False),         # within the screens
            ('src/ui/A.cpp', '#include "core/C.h"', False),
            ('src/ui/A.cpp', '#include "net/N.h"', False),
            ('src/net/A.cpp', '#include "core/C.h"', False),
            ('src/games/g1/A.cpp', '#include "G.h"', False),           # its own folder
            ('src/games/g1/A.cpp', '#include "games/g2/G.h"', False),  # within the games
            ('src/games/g1/A.cpp', '#include "lobby/L.h"', False),
            ('src/app/A.cpp', '#include "casino/c1/C.h"', False),
            ('src/core/A.cpp', '#include "engine/E.h"', False),
            ('src/core/A.cpp', '#include "missing/X.h"', False),       # not a source of ours
        ]
        targets = ['src/lobby/L.h', 'src/mini/M.h', 'src/table/T.h', 'src/games/g1/G.h',
                   'src/games/g2/G.h', 'src/app/App.h', 'src/core/C.h', 'src/ui/U.h',
                   'src/casino/c1/C.h', 'engine/E.h', 'src/net/N.h']
        for including, line, fails in cases:
            with self.subTest(including=including, line=line), tempfile.TemporaryDirectory() as tmp:
                for target in targets:
                    write(tmp, target, '#pragma once\n')
                write(tmp, including, '// x\n' + line + '\n')
                result = run_check(tmp)
                self.assertEqual(result.returncode, 1 if fails else 0, result.stdout)
                if fails:
                    self.assertTrue(result.stdout.startswith(including + ':2: includes '), result.stdout)


if __name__ == '__main__':
    unittest.main()
