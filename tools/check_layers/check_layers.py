#!/usr/bin/env python3
"""Fails on an #include that reaches up the source groups.

Groups, lowest first:
  0  engine/, platform/
  1  src/core                            (the base: services and settings)
  2  src/net                             (the base: server links and messages)
  3  src/ui                              (the base: scene base, dialogs, widgets)
  4  src/table, src/mini, src/lobby      (the screens)
  5  src/games/*, src/casino/*           (the games)
  6  src/app                             (start-up, sets the hooks)
A file may include its own group and lower ones. Each offending include is printed as file:line.

Usage: check_layers.py [ROOT]   (ROOT defaults to the repository this script lives in)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')


GROUPS = {'core': 1, 'net': 2, 'ui': 3, 'table': 4, 'mini': 4, 'lobby': 4, 'games': 5, 'casino': 5, 'app': 6}


def group_of(rel):
    """The group of a path relative to the root, or None outside the grouped folders."""
    parts = rel.split('/')
    if parts[0] in ('engine', 'platform'):
        return 0
    if parts[0] != 'src' or len(parts) < 3:
        return None
    return GROUPS.get(parts[1])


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
                mine = group_of(rel)
                if mine is None:
                    continue
                with open(path, encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = resolve(root, dirpath, m.group(1))
                        theirs = group_of(target) if target else None
                        if theirs is not None and theirs > mine:
                            faults.append(f'{rel}:{number}: includes {target} (a higher group)')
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
