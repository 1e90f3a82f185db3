"""Checks that tools/regenerate_all.py catches what it is there to catch, on a tiny fake
checkout: python3 -m unittest discover -s tools -p 'test_*.py'"""
import contextlib
import io
import os
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import regenerate_all  # noqa: E402

GENERATOR = textwrap.dedent('''\
    import os, sys
    out = sys.argv[sys.argv.index("--out") + 1]  # "--out"
    for rel, text in {files!r}.items():
        path = os.path.join(out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        open(path, "w").write(text)
    ''')


class Regenerate(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.tools = os.path.join(self.dir.name, "tools")
        self.content = os.path.join(self.dir.name, "content")
        os.makedirs(self.tools)
        self.commit("Sprites/a.json", "a")
        self.commit("Sprites/b.json", "b")

    def tearDown(self):
        self.dir.cleanup()

    def commit(self, rel, text):
        path = os.path.join(self.content, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    def generator(self, name, files=None, source=None):
        with open(os.path.join(self.tools, name), "w") as f:
            f.write(source if source is not None else GENERATOR.format(files=files))

    def run_check(self):
        log = io.StringIO()
        with contextlib.redirect_stdout(log):
            status = regenerate_all.main([], tools=self.tools, content=self.content)
        return status, log.getvalue()

    def test_matching_output_passes_and_the_music_generator_without_out_is_skipped(self):
        self.generator("generate_a_art.py", {"Sprites/a.json": "a"})
        self.generator("generate_b_art.py", {"Sprites/b.json": "b"})
        self.generator("generate_music.py", source="raise SystemExit('must not run: it would write into content/')\n")
        status, log = self.run_check()
        self.assertEqual(status, 0, log)
        self.assertIn("skipped generate_music.py", log)
        self.assertIn("2 files compared", log)

    def test_each_way_of_going_wrong_fails_naming_the_file_and_the_generator(self):
        cases = [  # what the generators write, what the report must say
            ({"generate_a_art.py": {"Sprites/a.json": "A"}}, "Sprites/a.json: generate_a_art.py writes different bytes"),
            ({"generate_a_art.py": {"Sprites/new.json": "n"}}, "Sprites/new.json: written by generate_a_art.py but not in content/"),
            ({"generate_a_art.py": {"Sprites/a.json": "a"}, "generate_z_art.py": {"Sprites/a.json": "a"}},
             "Sprites/a.json: generate_a_art.py and generate_z_art.py both write it"),
            ({"generate_a_art.py": None}, "generate_a_art.py: takes no --out"),
            ({"generate_a_art.py": 'import sys\nsys.argv.index("--out")\nsys.exit(3)\n'}, "generate_a_art.py: exited with 3"),
        ]
        for generators, expected in cases:
            with self.subTest(expected=expected):
                for f in os.listdir(self.tools):
                    os.remove(os.path.join(self.tools, f))
                for name, files in generators.items():
                    if files is None:
                        self.generator(name, source="print('writes straight into content/')\n")
                    elif isinstance(files, str):
                        self.generator(name, source=files)
                    else:
                        self.generator(name, files)
                status, log = self.run_check()
                self.assertEqual(status, 1, log)
                self.assertIn(expected, log)


if __name__ == "__main__":
    unittest.main()
