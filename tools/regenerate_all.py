#!/usr/bin/env python3
"""Re-runs every art and music generator into a temporary folder, in parallel, and checks that
what they write equals the committed content byte for byte.

    python3 tools/regenerate_all.py            # exit status 1 on any difference
    python3 tools/regenerate_all.py --keep DIR # leaves each generator's output in DIR/<name>/

Each generator (tools/generate_*.py) runs with `--out <its own folder>`, so two generators
writing the same file are caught too. The music generator is its own helper's: until it takes
--out it is skipped, named. Floors are not regenerated: a floor's map is its own source once
built (the tools/make_floor*.py builders are only where the floors started)."""
import argparse
import concurrent.futures
import filecmp
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

TOOLS = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(TOOLS, "..", "content"))
MAY_LACK_OUT = {"generate_music.py"}  # skipped, not failed, while it writes only into content/


def takes_out(path):
    with open(path) as f:
        text = f.read()
    return '"--out"' in text or "artkit.begin(" in text


def run(generator, out, timeout):
    """Runs one generator into out; answers (seconds, error text or None)."""
    os.makedirs(out)
    start = time.monotonic()
    try:
        # The working folder is the output too, so a stray relative write lands there, not in the repo.
        p = subprocess.run([sys.executable, generator, "--out", out], cwd=out, capture_output=True, text=True,
                           timeout=timeout)
    except subprocess.TimeoutExpired:
        return time.monotonic() - start, "took longer than %d s" % timeout
    seconds = time.monotonic() - start
    if p.returncode:
        return seconds, "exited with %d:\n%s" % (p.returncode, (p.stderr or p.stdout)[-2000:])
    return seconds, None


def written(out):
    return sorted(os.path.relpath(os.path.join(d, f), out) for d, _, files in os.walk(out) for f in files)


def compare(outputs):
    """outputs: {generator name: folder}. Answers a list of problems."""
    problems, owner = [], {}
    for name, out in sorted(outputs.items()):
        files = written(out)
        if not files:
            problems.append("%s: wrote nothing" % name)
        for rel in files:
            if rel in owner:
                problems.append("%s: %s and %s both write it" % (rel, owner[rel], name))
                continue
            owner[rel] = name
            committed = os.path.join(CONTENT, rel)
            if not os.path.isfile(committed):
                problems.append("%s: written by %s but not in content/ (run the generator and commit it)" % (rel, name))
            elif not filecmp.cmp(os.path.join(out, rel), committed, shallow=False):
                problems.append("%s: %s writes different bytes from the committed file" % (rel, name))
    return problems, owner


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--keep", metavar="DIR", help="write the output here (emptied first) and keep it")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    parser.add_argument("--timeout", type=int, default=120, help="seconds one generator may take")
    parser.add_argument("generators", nargs="*", help="only these (file names under tools/)")
    args = parser.parse_args()

    generators = sorted(glob.glob(os.path.join(TOOLS, "generate_*.py")))
    if args.generators:
        generators = [g for g in generators if os.path.basename(g) in args.generators]
        missing = set(args.generators) - {os.path.basename(g) for g in generators}
        if missing:
            sys.exit("no such generator: " + ", ".join(sorted(missing)))
    failures = []
    runnable = []
    for g in generators:
        name = os.path.basename(g)
        if takes_out(g):
            runnable.append(g)
        elif name in MAY_LACK_OUT:
            print("skipped %s: it takes no --out yet" % name)
        else:
            failures.append("%s: takes no --out, so it cannot be checked" % name)

    root = args.keep or tempfile.mkdtemp(prefix="nightspire-regen-")
    if args.keep:
        shutil.rmtree(root, ignore_errors=True)
        os.makedirs(root)
    try:
        start = time.monotonic()
        outputs = {os.path.basename(g): os.path.join(root, os.path.basename(g)[:-3]) for g in runnable}
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            jobs = {pool.submit(run, g, outputs[os.path.basename(g)], args.timeout): os.path.basename(g) for g in runnable}
            for job in concurrent.futures.as_completed(jobs):
                name = jobs[job]
                seconds, error = job.result()
                print("%-32s %5.1f s%s" % (name, seconds, "  FAILED" if error else ""))
                if error:
                    failures.append("%s: %s" % (name, error))
                    del outputs[name]
        problems, owner = compare(outputs)
        failures += problems
        print("%d generators, %d files compared in %.1f s" % (len(outputs), len(owner), time.monotonic() - start))
    finally:
        if not args.keep:
            shutil.rmtree(root, ignore_errors=True)
    for f in failures:
        print("regenerate: " + f)
    if failures:
        print("regenerate: %d problems (the generators' output is not the committed content)" % len(failures))
        return 1
    print("regenerate: every generated file equals the committed one")
    return 0


if __name__ == "__main__":
    sys.exit(main())
