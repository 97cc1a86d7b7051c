#!/usr/bin/env python3
"""Fails on an #include that reaches up the source groups.

Groups, lowest first:
  0  engine/, platform/
  1  src/core, src/net, src/ui           (the base)
  2  src/table, src/mini, src/lobby      (the screens)
  3  src/games/*, src/casino/*           (the games)
  4  src/app                             (start-up, sets the hooks)
A file may include its own group and lower ones. Games are separate plug-ins: one game never
includes another game's folder. Each offending include is printed as file:line.

Usage: check_layers.py [ROOT]   (ROOT defaults to the repository this script lives in)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')


def unit_of(rel):
    """(group, unit) for a path relative to the root, or None outside the grouped folders.
    The unit tells games apart: each game folder is its own unit."""
    parts = rel.split('/')
    if parts[0] in ('engine', 'platform'):
        return (0, parts[0])
    if parts[0] != 'src' or len(parts) < 3:
        return None
    top = parts[1]
    if top in ('core', 'net', 'ui'):
        return (1, top)
    if top in ('table', 'mini', 'lobby'):
        return (2, top)
    if top in ('games', 'casino'):
        game = parts[2] if len(parts) > 3 else ''
        return (3, top + '/' + game)
    if top == 'app':
        return (4, top)
    return None


def resolve(root, including_dir, name):
    """The included file's path relative to root, looked up as the compiler does: next to the
    including file, then from the root, then from src/."""
    for base in (including_dir, root, os.path.join(root, 'src')):
        path = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(path):
            return os.path.relpath(path, root).replace(os.sep, '/')
    return None


def check(root):
    faults = []
    for top in ('engine', 'platform', 'src'):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for filename in sorted(filenames):
                if not filename.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, filename)
                rel = os.path.relpath(path, root).replace(os.sep, '/')
                mine = unit_of(rel)
                if mine is None:
                    continue
                with open(path, encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = resolve(root, dirpath, m.group(1))
                        theirs = unit_of(target) if target else None
                        if theirs is None:
                            continue
                        upward = theirs[0] > mine[0]
                        other_game = theirs[0] == mine[0] == 3 and theirs[1] != mine[1]
                        if upward or other_game:
                            faults.append(f'{rel}:{number}: includes {target} '
                                          f'({"a higher group" if upward else "another game"})')
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
    root = os.path.abspath(root)
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} include(s) run up the groups', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
