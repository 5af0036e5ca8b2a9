#!/usr/bin/env python3
"""Fails when a layer includes a header of, or refers to a symbol of, a layer it does not link to.

Usage: check-layer-graph.py SOURCE_DIR LAYERS_FILE

LAYERS_FILE (written by CMake) holds one line per layer library:
    NAME DIR[,DIR...] ARCHIVE [DEPENDENCY[,DEPENDENCY...]]
A layer may use itself and every layer it reaches through its dependencies.
"""

import os
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
STRONG_DEFINITION = set("TDBR")
# Folders above every layer: no layer includes from them.
ENTRY_FOLDERS = {"cli", "gui", "support", "tests", "bench", "fuzz"}


def read_layers(path):
    layers = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if not fields:
                continue
            name, dirs, archive = fields[0], fields[1].split(","), fields[2]
            depends = fields[3].split(",") if len(fields) > 3 else []
            layers[name] = {"dirs": dirs, "archive": archive, "depends": depends}
    return layers


def reachable(layers, name):
    seen, stack = set(), [name]
    while stack:
        layer = stack.pop()
        if layer in seen:
            continue
        seen.add(layer)
        stack.extend(d for d in layers[layer]["depends"] if d in layers)
    return seen


def layer_of_dir(layers):
    owner = {}
    for name, layer in layers.items():
        for d in layer["dirs"]:
            owner[d] = name
    return owner


def check_includes(source_dir, layers, owner):
    problems = []
    for name, layer in layers.items():
        allowed = reachable(layers, name)
        for d in layer["dirs"]:
            folder = os.path.join(source_dir, d)
            for file in sorted(os.listdir(folder)):
                if not file.endswith((".h", ".cpp")):
                    continue
                with open(os.path.join(folder, file), encoding="utf-8", errors="replace") as f:
                    for number, text in enumerate(f, 1):
                        m = INCLUDE.match(text)
                        if not m:
                            continue
                        included = os.path.dirname(m.group(1))
                        target = owner.get(included)
                        if target is None and included.split("/")[0] in ENTRY_FOLDERS:
                            target = included
                        if target and target not in allowed:
                            problems.append(f"{d}/{file}:{number}: {name} includes {m.group(1)} of {target}")
    return problems


def symbols(archive):
    """The strong definitions and the references of an archive, by mangled name."""
    out = subprocess.run(["nm", "--no-sort", archive], check=True, capture_output=True, text=True).stdout
    defined, undefined = set(), set()
    for line in out.splitlines():
        fields = line.split()
        if len(fields) == 3 and fields[1] in STRONG_DEFINITION:
            defined.add(fields[2])
        elif len(fields) == 2 and fields[0] == "U":
            undefined.add(fields[1])
    return defined, undefined


def check_links(layers):
    problems = []
    tables = {name: symbols(layer["archive"]) for name, layer in layers.items()}
    definer = {}
    for name, (defined, _) in tables.items():
        for symbol in defined:
            definer.setdefault(symbol, name)
    for name, (defined, undefined) in tables.items():
        allowed = reachable(layers, name)
        upward = {}
        for symbol in undefined - defined:
            target = definer.get(symbol)
            if target and target not in allowed:
                upward.setdefault(target, []).append(symbol)
        for target, found in sorted(upward.items()):
            shown = ", ".join(demangle(sorted(found)[:5]))
            problems.append(f"{name} refers to {len(found)} symbols of {target}: {shown}")
    return problems


def demangle(names):
    try:
        out = subprocess.run(["c++filt"], input="\n".join(names), check=True, capture_output=True,
                             text=True).stdout
        return out.splitlines()
    except (OSError, subprocess.CalledProcessError):
        return names


def main():
    source_dir, layers_file = sys.argv[1], sys.argv[2]
    layers = read_layers(layers_file)
    problems = check_includes(source_dir, layers, layer_of_dir(layers)) + check_links(layers)
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"layers: {len(layers)} libraries, every include and reference points downwards")
    return 0


if __name__ == "__main__":
    sys.exit(main())
