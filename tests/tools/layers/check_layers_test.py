#!/usr/bin/env python3
"""The layer check: it fails on the fixture tree naming file:line, and judges each kind of
include by the table of tools/layers/layers.txt."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CHECK = HERE.parents[2] / "tools" / "layers" / "check_layers.py"


def run(src):
    done = subprocess.run([sys.executable, str(CHECK), str(src)], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class CheckLayers(unittest.TestCase):
    def test_the_fixture_fails_naming_the_one_bad_include(self):
        code, lines = run(HERE / "fixture" / "src")
        self.assertEqual(code, 1)
        self.assertEqual(lines, ["src/progress/keys.cpp:3: src/progress includes src/game, a higher layer"
                                 " (progress -> game)"])

    def test_each_kind_of_include(self):
        # (the including file, the file it includes, the fault reported or None)
        cases = [
            ("platform/store/a.cpp", "platform/core/b.h", None),
            ("platform/core/a.h", "platform/store/b.h",
             "src/platform/core includes src/platform/store, a higher layer (platform/core -> platform/store)"),
            ("platform/scene/a.cpp", "platform/ads/b.h",
             "src/platform/scene includes src/platform/ads, a sibling layer (platform/scene -> platform/ads)"),
            ("game/menu/a.cpp", "platform/sdl/b.h",
             "src/game includes src/platform/sdl, a layer it does not use (game -> platform/sdl)"),
            ("game/menu/a.cpp", "game/navigation/b.h", None),
            ("game/menu/a.h", "game/menu/b.h", None),
            ("game/menu/a.h", "game/navigation/b.h",
             "src/game/menu includes src/game/navigation from a header, another folder of its layer"
             " (game/menu -> game/navigation)"),
            ("ads/a.cpp", "title/b.h", None),
            ("title/a.cpp", "ads/b.h", "src/title includes src/ads, a higher layer (title -> ads)"),
            ("game/game_module.cpp", "ads/b.h", None),
            ("app/a.cpp", "platform/sdl/b.h", None),
            ("extras/a.cpp", "platform/core/b.h", "src/extras/a.cpp lies in no layer (add its folder to layers.txt)"),
        ]
        for source, target, fault in cases:
            with self.subTest(source=source, target=target), tempfile.TemporaryDirectory() as root:
                src = pathlib.Path(root) / "src"
                for path, text in ((target, ""), (source, f'#include <string>\n#include "{target}"\n')):
                    (src / path).parent.mkdir(parents=True, exist_ok=True)
                    (src / path).write_text(text)
                code, lines = run(src)
                self.assertEqual(lines, [f"src/{source}:2: {fault}"] if fault else [])
                self.assertEqual(code, 1 if fault else 0)

    def test_an_include_that_is_no_file_of_src(self):
        with tempfile.TemporaryDirectory() as root:
            src = pathlib.Path(root) / "src"
            (src / "game").mkdir(parents=True)
            (src / "game" / "a.cpp").write_text('#include "a.h"\n')
            code, lines = run(src)
            self.assertEqual(code, 1)
            self.assertEqual(lines, ['src/game/a.cpp:1: src/game/a.cpp includes "a.h", which is no file of src/'
                                     ' (write includes from src/)'])


if __name__ == "__main__":
    unittest.main()
