#!/usr/bin/env python3
"""Checks that every #include "..." under src/ points down the layers of layers.txt.

    check_layers.py [SRC_DIR]

Prints one line per include against the layers, as file:line: problem, and exits 1 if
there is any. SRC_DIR defaults to the repository's src/.
"""
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
TABLE = HERE / "layers.txt"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = {".h", ".cpp"}


def read_table(path):
    """Returns {entry: (layer, set of layers it uses)} from lines "layer entries... uses..."."""
    entries = {}
    for number, line in enumerate(path.read_text().splitlines(), 1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        if not words[0].isdigit():
            sys.exit(f"{path}:{number}: a line starts with its layer's number")
        names = [w for w in words[1:] if not w.isdigit() and w != "-"]
        uses = {int(w) for w in words[1:] if w.isdigit()}
        for name in names:
            entries[name] = (int(words[0]), uses)
    return entries


def entry_of(path, entries):
    """The longest entry the path (relative to src/) starts with, or None."""
    best = None
    for name in entries:
        if path == name or path.startswith(name + "/") or path.startswith(name + "."):
            if best is None or len(name) > len(best):
                best = name
    return best


def folder(path):
    return str(pathlib.PurePosixPath(path).parent)


def judge(source, target, entries):
    """Why `source` may not include `target` (both relative to src/), or None."""
    mine, theirs = entry_of(source, entries), entry_of(target, entries)
    if mine is None:
        return f"src/{source} lies in no layer (add its folder to {TABLE.name})"
    if theirs is None:
        return f"src/{mine} includes src/{target}, which lies in no layer"
    if mine == theirs:
        here, there = folder(source), folder(target)
        if source.endswith(".h") and here != there:
            return f"src/{here} includes src/{there} from a header, another folder of its layer ({here} -> {there})"
        return None
    layer, uses = entries[mine]
    their_layer = entries[theirs][0]
    if their_layer in uses:
        return None
    kind = ("a higher layer" if their_layer > layer else
            "a sibling layer" if their_layer == layer else "a layer it does not use")
    return f"src/{mine} includes src/{theirs}, {kind} ({mine} -> {theirs})"


def faults(src, entries):
    """Yields "file:line: problem" for every include under src against the layers."""
    for path in sorted(p for p in src.rglob("*") if p.suffix in SOURCES and p.is_file()):
        source = path.relative_to(src).as_posix()
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if not (src / target).is_file():
                problem = f"src/{source} includes \"{target}\", which is no file of src/ (write includes from src/)"
            else:
                problem = judge(source, target, entries)
            if problem:
                yield f"src/{source}:{number}: {problem}"


def main(argv):
    src = pathlib.Path(argv[1]) if len(argv) > 1 else HERE.parent.parent / "src"
    found = list(faults(src, read_table(TABLE)))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
