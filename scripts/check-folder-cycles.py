#!/usr/bin/env python3
"""Fails when the folders of one source tree depend on each other in a cycle.

Usage: scripts/check-folder-cycles.py ROOT [--graph]
  ROOT is `app` or `server` (or any folder of the repository); --graph prints every edge.

A folder is a directory under ROOT holding source files; files directly in ROOT form the folder
".". The check runs at two levels: folders, where nested folders are folders of their own
(`tickets` and `tickets/view` are two), and features, where a folder stands with everything
below it (`tickets/change` is part of `tickets`), so a feature never depends on another feature
that depends back on one of its subfolders.
Folder A depends on folder B when a file in A uses a file in B. What counts as a use:

C++ (*.h, *.cpp): every `#include "..."` that names a file of the tree. The name is resolved as
  the compiler does for this repository: first beside the including file, then from ROOT (both
  trees add their root to the include path). An include that resolves to no file of the tree (a
  system or Qt header, a generated file) is not a dependency. A bare name that matches no file
  beside the includer but exactly one file elsewhere in the tree (the application adds every
  source folder to its private include path, for the generated type registration) counts for
  that file.

QML (*.qml): every type name a file uses that another folder defines. Defined are the QML files
  (the name of the file) and the C++ classes exposed to QML (`QML_ELEMENT` names the class,
  `QML_NAMED_ELEMENT(Name)` gives the name; for a `QML_FOREIGN` wrapper the folder of the
  wrapper defines the name, since that is where the registration lives). A type is used where its
  name appears as a word in the code outside comments and strings, not after a dot (`Foo.Bar`
  uses Foo, never Bar): objects declared (`Foo { }`), property and parameter types, attached
  properties, singletons and enums (`Foo.value`), casts (`as Foo`).
  `import` lines are not read: the whole application is one QML module (`import Tesmor`), so an
  import names no folder; imports of Qt modules are outside the tree.
  Not seen (and so not checked): names built at run time, such as a screen name given to
  Navigator as a string or a component loaded from a computed URL.

The check prints each cycle (the strongly connected folders, one cycle through them and the
files behind each edge of it) and exits 1; with no cycle it prints nothing and exits 0.
"""

import os
import re
import sys
from collections import defaultdict

CPP_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
QML_ELEMENT = re.compile(r"\bQML_ELEMENT\b")
QML_NAMED = re.compile(r"\bQML_NAMED_ELEMENT\s*\(\s*(\w+)\s*\)")
CLASS = re.compile(r"^\s*(?:class|struct)\s+(\w+)\b[^;]*?$", re.MULTILINE)
WORD = re.compile(r"(?<![\w.])([A-Z]\w*)\b")


def folder_of(root, path):
    folder = os.path.dirname(os.path.relpath(path, root))
    return folder or "."


def source_files(root):
    found = []
    for directory, subdirs, files in os.walk(root):
        subdirs[:] = sorted(d for d in subdirs if not d.startswith("."))
        for name in sorted(files):
            if name.endswith(CPP_SUFFIXES) or name.endswith(".qml"):
                found.append(os.path.join(directory, name))
    return found


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def strip_qml(text):
    """Removes comments and string literals (a string may name a screen, never a type)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        elif c in "\"'`":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append('""')
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def qml_types(root, files):
    """Maps each QML type name defined in the tree to the file that defines it."""
    types = {}
    for path in files:
        if path.endswith(".qml"):
            types[os.path.splitext(os.path.basename(path))[0]] = path
        elif path.endswith(".h"):
            text = read(path)
            # Each class body up to the next class: enough for one-class-per-header code.
            starts = [(m.start(), m.group(1)) for m in CLASS.finditer(text)]
            for index, (start, name) in enumerate(starts):
                end = starts[index + 1][0] if index + 1 < len(starts) else len(text)
                body = text[start:end]
                named = QML_NAMED.search(body)
                if named:
                    types[named.group(1)] = path
                elif QML_ELEMENT.search(body):
                    types[name] = path
    return types


def resolve_include(root, by_name, includer, name):
    beside = os.path.normpath(os.path.join(os.path.dirname(includer), name))
    if os.path.isfile(beside):
        return beside
    from_root = os.path.normpath(os.path.join(root, name))
    if os.path.isfile(from_root):
        return from_root
    if "/" not in name and len(by_name.get(name, [])) == 1:
        return by_name[name][0]
    return None


def build_graph(root):
    files = source_files(root)
    by_name = defaultdict(list)
    for path in files:
        by_name[os.path.basename(path)].append(path)
    types = qml_types(root, files)
    # edges[a][b] = the (file, used file) pairs that make folder a depend on folder b
    edges = defaultdict(lambda: defaultdict(set))
    for path in files:
        here = folder_of(root, path)
        used = set()
        if path.endswith(CPP_SUFFIXES):
            for name in INCLUDE.findall(read(path)):
                target = resolve_include(root, by_name, path, name)
                if target:
                    used.add(target)
        else:
            for word in WORD.findall(strip_qml(read(path))):
                if word in types:
                    used.add(types[word])
        for target in used:
            there = folder_of(root, target)
            if there != here:
                edges[here][there].add(
                    (os.path.relpath(path, root), os.path.relpath(target, root)))
    return edges


def by_feature(edges):
    """The same graph with every folder replaced by its top folder."""
    top = lambda folder: folder.split("/")[0]
    merged = defaultdict(lambda: defaultdict(set))
    for a, targets in edges.items():
        for b, pairs in targets.items():
            if top(a) != top(b):
                merged[top(a)][top(b)].update(pairs)
    return merged


def strongly_connected(edges):
    nodes = set(edges)
    for targets in edges.values():
        nodes.update(targets)
    index, low, stack, on_stack, result = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, {})):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                result.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return result


def one_cycle(edges, group):
    """A shortest cycle through the group's first folder, staying inside the group."""
    members = set(group)
    start = group[0]
    paths = {start: [start]}
    queue = [start]
    while queue:
        v = queue.pop(0)
        for w in sorted(edges.get(v, {})):
            if w not in members:
                continue
            if w == start:
                return paths[v] + [start]
            if w not in paths:
                paths[w] = paths[v] + [w]
                queue.append(w)
    return [start]


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    if len(args) != 1:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    root = args[0] if os.path.isabs(args[0]) else os.path.join(repo, args[0])
    if not os.path.isdir(root):
        print(f"No such folder: {args[0]}", file=sys.stderr)
        return 2
    edges = build_graph(root)
    if "--graph" in argv:
        for a in sorted(edges):
            for b in sorted(edges[a]):
                print(f"{a} -> {b}  ({len(edges[a][b])})")
    found = False
    for level, graph in (("Folder", edges), ("Feature", by_feature(edges))):
        for group in strongly_connected(graph):
            found = True
            print(f"{level} cycle in {args[0]}: {', '.join(group)}")
            cycle = one_cycle(graph, group)
            print("  " + " -> ".join(cycle))
            for a, b in zip(cycle, cycle[1:]):
                for user, used in sorted(graph[a][b])[:5]:
                    print(f"    {user} uses {used}")
                if len(graph[a][b]) > 5:
                    print(f"    ... and {len(graph[a][b]) - 5} more")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
