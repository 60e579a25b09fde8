#!/usr/bin/env python3
"""Runs clang-tidy (the checks of .clang-tidy) over the C++ files of src/, tests/ and bench/ and fails
on any finding. tests/.clang-tidy and bench/.clang-tidy take the root's checks and name, each with its
reason, what they let through in a test or a bench.

    tools/tidy.py                       every .cpp of src/, tests/ and bench/ (and through them the
                                        headers of their own folder)
    tools/tidy.py src/model/Json.cpp    only these files; a header is checked through a file that
                                        includes it (its own .cpp when it has one)
    tools/tidy.py --list-unchecked      the files a run would check now (not found clean before)
    tools/tidy.py --record              checks every file not recorded clean as it is now and, when
                                        all are clean, writes the record of the clean tree
                                        (tools/tidy-clean.txt)
    tools/tidy.py --self-test           checks that .clang-tidy still finds planted faults, and that
                                        the record does not hide a fault planted after it

Reads the compile commands of the build folder (build/, or --build DIR): build first.

A file is checked only when something its check depends on changed: its content, the content of
the headers of src/, tests/ and bench/ it includes, the .clang-tidy files that apply to it or the
clang-tidy version. Two memories say what did not change:
  - tools/tidy-clean.txt, kept in the tree: each checked .cpp with the hash of what its check
    depended on when the whole tree was last found clean. A clean clone checks only what changed
    since.
  - a cache of files found clean since, a folder of empty files named by the same hash plus the
    file's compile command: $PELKO_TIDY_CACHE, else ~/.cache/pelko-tidy.
Checks --jobs files at a time: $PELKO_JOBS when not given, else every core.
Exit status: 0 clean, 1 findings (or a file that does not compile), 2 nothing to check with.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

FINDING = re.compile(r"^(?P<path>/[^:]+):(?P<line>\d+):(?P<col>\d+): (?P<kind>warning|error): (?P<text>.*)$")
COLOUR = re.compile(r"\x1b\[[0-9;]*m")
# Flags of the project's compiler (GCC) that clang does not take; clang turns coroutines on with C++20.
GCC_ONLY = {"-fcoroutines"}
# The record of the clean tree, relative to the root of the checkout.
RECORD = os.path.join("tools", "tidy-clean.txt")
# The folders checked, relative to the root of the checkout; each may have a .clang-tidy of its own.
CHECKED = ("src", "tests", "bench")


def find_clang_tidy():
    for name in ("clang-tidy-14", "clang-tidy"):
        path = shutil.which(name)
        if path:
            return path
    return None


def tool_version(tool):
    """clang-tidy's version number: its --version also names the machine's processor, which must not
    make another machine's record of the clean tree look stale."""
    out = subprocess.run([tool, "--version"], capture_output=True, text=True).stdout
    found = re.search(r"version\s+(\S+)", out)
    return found.group(1) if found else out


def hash_file(path, memo):
    if path not in memo:
        with open(path, "rb") as f:
            memo[path] = hashlib.sha256(f.read()).hexdigest()
    return memo[path]


def read_deps(build):
    """Maps each object file of the last build to the files it was compiled from (ninja's record)."""
    try:
        out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return {}
    deps, current = {}, None
    for line in out.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            obj, _, state = line.partition(": #deps")
            current = [] if "(VALID)" in state else None
            if current is not None:
                deps[os.path.normpath(os.path.join(build, obj))] = current
        elif current is not None:
            current.append(os.path.normpath(os.path.join(build, line.strip())))
    return deps


INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def read_includes(entry, memo):
    """The file of a compile command and the files it includes with quotes, one within another, found
    as the compiler finds them (beside the including file, then in the -iquote and -I folders): for a
    file the build has not compiled yet, the list ninja keeps once it has. The tree includes its own
    headers with quotes only and never under a condition."""
    args = shlex.split(entry["command"])
    folders = []
    for flag in ("-iquote", "-I"):
        for i, arg in enumerate(args):
            if arg == flag and i + 1 < len(args):
                folders.append(args[i + 1])
            elif arg.startswith(flag) and len(arg) > len(flag) and not arg.startswith("-isystem"):
                folders.append(arg[len(flag):])
    folders = [os.path.normpath(os.path.join(entry["directory"], f)) for f in folders]
    source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    found, todo = {source}, [source]
    while todo:
        path = todo.pop()
        if path not in memo:
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    memo[path] = INCLUDE.findall(f.read())
            except OSError:
                memo[path] = []
        for name in memo[path]:
            for folder in [os.path.dirname(path)] + folders:
                candidate = os.path.normpath(os.path.join(folder, name))
                if os.path.isfile(candidate):
                    if candidate not in found:
                        found.add(candidate)
                        todo.append(candidate)
                    break
    return sorted(found)


def object_of(command, directory):
    args = command.split()
    if "-o" in args:
        return os.path.normpath(os.path.join(directory, args[args.index("-o") + 1]))
    return None


class Tidy:
    def __init__(self, root, build, jobs, use_cache):
        self.root, self.build, self.jobs = root, build, jobs
        self.folders = tuple(os.path.join(root, folder) + os.sep for folder in CHECKED)
        self.tool = find_clang_tidy()
        self.cache = None
        if use_cache:
            self.cache = os.environ.get("PELKO_TIDY_CACHE") or os.path.join(
                os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "pelko-tidy")
        self.memo = {}

    def load(self):
        database = os.path.join(self.build, "compile_commands.json")
        if not self.tool:
            sys.exit("tidy: clang-tidy is not installed (Debian package clang-tidy)")
        if not os.path.exists(database):
            sys.exit(f"tidy: no {database}: build first (tools/setup.sh, pelko_build)")
        with open(database) as f:
            entries = json.load(f)
        self.entries, self.compiled = {}, {}
        for entry in entries:
            path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
            if path.startswith(self.folders) and path.endswith(".cpp"):
                self.compiled[path] = entry
                args = [a for a in entry["command"].split() if a not in GCC_ONLY]
                entry = dict(entry, file=path, command=" ".join(args))
                self.entries[path] = entry
        # The commands clang-tidy reads, without GCC's own flags.
        self.database = os.path.join(self.build, "tidy")
        os.makedirs(self.database, exist_ok=True)
        with open(os.path.join(self.database, "compile_commands.json"), "w") as f:
            json.dump(list(self.entries.values()), f, indent=0)
        deps = read_deps(self.build)
        self.deps = {}
        for path, entry in self.entries.items():
            obj = object_of(entry["command"], entry["directory"])
            if obj in deps:
                self.deps[path] = sorted({d for d in deps[obj] if d.startswith(self.folders)} | {path})
        self.version = tool_version(self.tool)
        self.bases = {}

    def read_unbuilt(self, files):
        """A file the build has not compiled (yet) is checked and remembered all the same: its includes
        are read from the sources."""
        includes = {}
        for path in files:
            if path not in self.deps:
                found = read_includes(self.compiled[path], includes)
                self.deps[path] = sorted({d for d in found if d.startswith(self.folders)} | {path})

    def base(self, path):
        """The hash of the .clang-tidy files that apply to `path` (the root's and those of the folders
        down to it) and of the clang-tidy version."""
        folder = os.path.dirname(path)
        if folder not in self.bases:
            configs = b""
            parts = os.path.relpath(folder, self.root).split(os.sep)
            for depth in range(len(parts) + 1):
                config = os.path.join(self.root, *parts[:depth], ".clang-tidy")
                if os.path.exists(config):
                    with open(config, "rb") as f:
                        configs += f.read()
            self.bases[folder] = hashlib.sha256(configs + self.version.encode()).hexdigest()
        return self.bases[folder]

    def files_for(self, names):
        """The .cpp files to check for the names given (all of src/, tests/ and bench/ when none)."""
        if not names:
            return sorted(self.entries)
        chosen = []
        for name in names:
            path = os.path.normpath(os.path.abspath(name))
            if path in self.entries:
                chosen.append(path)
            elif path.endswith(".h"):
                own = path[:-2] + ".cpp"
                includers = [f for f, d in self.deps.items() if path in d]
                if own in includers:
                    chosen.append(own)
                elif includers:
                    chosen.append(sorted(includers)[0])
                else:
                    print(f"tidy: no built file of {', '.join(CHECKED)} includes {name}; build first",
                          file=sys.stderr)
            else:
                print(f"tidy: {name} is not a built .cpp of {', '.join(CHECKED)}", file=sys.stderr)
        return sorted(set(chosen))

    def content_key(self, path):
        """What the check of `path` depends on apart from its compile command, as one hash; None when
        the build has no record of it. The record of the clean tree keeps these."""
        if path not in self.deps:
            return None
        h = hashlib.sha256(self.base(path).encode())
        try:
            for dep in self.deps[path]:
                h.update(os.path.relpath(dep, self.root).encode() + b"\0" + hash_file(dep, self.memo).encode())
        except OSError:
            return None
        return h.hexdigest()

    def key(self, path):
        """The content key with the compile command: what the cache of this machine keeps."""
        content = self.content_key(path)
        if content is None:
            return None
        entry = self.entries[path]
        # Paths of the checkout and its build folder are left out, so checkouts share results.
        command = entry["command"].replace(self.build, "<build>").replace(self.root, "<root>")
        return hashlib.sha256((content + command).encode()).hexdigest()

    def read_record(self):
        """The content keys of the record of the clean tree, by file."""
        record = {}
        try:
            with open(os.path.join(self.root, RECORD)) as f:
                for line in f:
                    if line.strip() and not line.startswith("#"):
                        name, _, key = line.split()
                        record[os.path.join(self.root, name)] = key
        except OSError:
            pass
        return record

    def write_record(self, files):
        lines = sorted(f"{os.path.relpath(f, self.root)} {self.content_key(f)}" for f in files)
        with open(os.path.join(self.root, RECORD), "w") as f:
            f.write("# The .cpp files of src/, tests/ and bench/ as tools/tidy.py last found them all clean, each\n"
                    "# with the hash of"
                    " what its check depended on. Written by `tools/tidy.py --record`; a file whose hash\n"
                    "# differs now is checked again.\n")
            f.write("".join(f"{line.replace(' ', ' = ', 1)}\n" for line in lines))

    def remembered(self, key):
        return self.cache and key and os.path.exists(os.path.join(self.cache, key[:2], key))

    def remember(self, key):
        if not (self.cache and key):
            return
        folder = os.path.join(self.cache, key[:2])
        os.makedirs(folder, exist_ok=True)
        open(os.path.join(folder, key), "w").close()

    def check(self, path):
        run = subprocess.run([self.tool, "-p", self.database, "--quiet", path], capture_output=True, text=True)
        output = COLOUR.sub("", run.stdout)
        findings = []
        for line in output.splitlines():
            m = FINDING.match(line)
            if m:
                findings.append(f"{os.path.relpath(m['path'], self.root)}:{m['line']}:{m['col']}: "
                                f"{m['kind']}: {m['text']}")
        if run.returncode != 0 and not findings:
            findings.append(f"{os.path.relpath(path, self.root)}: clang-tidy failed: "
                            + (COLOUR.sub("", run.stderr).strip().splitlines() or ["no message"])[-1])
        return output, findings


# Planted faults the checks of .clang-tidy must find, each with the check that finds it; and a clean
# file they must leave alone.
PLANTED = {
    "bugprone-implicit-widening-of-multiplication-result":
        "long long bytes(int megabytes) { return megabytes * 1024 * 1024; }\n",
    "performance-unnecessary-value-param":
        "#include <string>\nunsigned long length(std::string text) { return text.size(); }\n",
    "readability-function-size":
        "int count() {\n    int n = 0;\n" + "    ++n;\n" * 130 + "    return n;\n}\n",
}
CLEAN = "#include <string>\nunsigned long length(const std::string &text) { return text.size(); }\n"


def planted_self_test(root, tool, folder):
    """The checks of .clang-tidy find each planted fault and leave the clean file alone."""
    failures = []
    cases = list(PLANTED.items()) + [(None, CLEAN)]
    for i, (check, code) in enumerate(cases):
        path = os.path.join(folder, f"planted{i}.cpp")
        with open(path, "w") as f:
            f.write(code)
        run = subprocess.run([tool, "--quiet", f"--config-file={os.path.join(root, '.clang-tidy')}", path,
                              "--", "-std=c++20"], capture_output=True, text=True)
        found = set(re.findall(r"\[([a-z0-9.-]+)(?:,[^\]]*)?\]$", COLOUR.sub("", run.stdout), re.M))
        if check and check not in found:
            failures.append(f"a planted fault goes unseen by {check}")
        if not check and found:
            failures.append(f"a clean file is reported: {', '.join(sorted(found))}")
    return failures


# A small tree of src/ for the record's self-test: a header, a file that includes it, a file alone.
SMALL_TREE = {
    "Shared.h": "#pragma once\n#include <string>\n"
                "inline unsigned long size(const std::string &text) { return text.size(); }\n",
    "Uses.cpp": '#include "Shared.h"\nunsigned long twice(const std::string &text) { return 2 * size(text); }\n',
    "Alone.cpp": "int one() { return 1; }\n",
}
# A fault planted in each of them in turn: the one in the header must be found through Uses.cpp.
SMALL_TREE_FAULTS = {
    "Shared.h": "#pragma once\n#include <string>\n"
                "inline unsigned long size(std::string text) { return text.size(); }\n",
    "Alone.cpp": "long long one(int megabytes) { return megabytes * 1024 * 1024; }\n",
}


# A body longer than the root's limit and shorter than the one of tests/: found in bench/ only.
LONG_BODY = "int count() {\n    int n = 0;\n" + "    ++n;\n" * 200 + "    return n;\n}\n"


def folders_self_test(root, tool, folder):
    """tests/.clang-tidy and bench/.clang-tidy keep the root's checks (each planted fault is found there
    too, a long body in bench/), and the exception of tests/ holds (the long body passes there)."""
    tree = os.path.join(folder, "folders")
    failures = []
    os.makedirs(tree)
    shutil.copy(os.path.join(root, ".clang-tidy"), tree)
    for sub in CHECKED[1:]:
        os.makedirs(os.path.join(tree, sub))
        shutil.copy(os.path.join(root, sub, ".clang-tidy"), os.path.join(tree, sub))
        cases = [c for c in PLANTED.items() if c[0] != "readability-function-size"] + [(None, CLEAN)]
        cases.append(("readability-function-size" if sub == "bench" else None, LONG_BODY))
        for i, (check, code) in enumerate(cases):
            path = os.path.join(tree, sub, f"planted{i}.cpp")
            with open(path, "w") as f:
                f.write(code)
            run = subprocess.run([tool, "--quiet", path, "--", "-std=c++20"], capture_output=True, text=True)
            found = set(re.findall(r"\[([a-z0-9.-]+)(?:,[^\]]*)?\]$", COLOUR.sub("", run.stdout), re.M))
            if check and check not in found:
                failures.append(f"a planted fault in {sub}/ goes unseen by {check}")
            if not check and found:
                failures.append(f"a file {sub}/ lets through is reported: {', '.join(sorted(found))}")
    return failures


def record_self_test(root, folder):
    """The record of the clean tree lets an unchanged tree through without a check, and a finding
    planted after it was written (in a .cpp or in a header it includes) still fails the run and
    keeps --record from recording the tree."""
    tree, build = os.path.join(folder, "tree"), os.path.join(folder, "tree", "build")
    for sub in ("src", "tools", "build"):
        os.makedirs(os.path.join(tree, sub))
    shutil.copy(os.path.join(root, ".clang-tidy"), tree)
    shutil.copy(os.path.abspath(__file__), os.path.join(tree, "tools", "tidy.py"))
    src = os.path.join(tree, "src")
    for name, code in SMALL_TREE.items():
        with open(os.path.join(src, name), "w") as f:
            f.write(code)
    units = [n for n in SMALL_TREE if n.endswith(".cpp")]
    with open(os.path.join(build, "build.ninja"), "w") as f:
        f.write("rule cxx\n  command = g++ -std=c++20 -MD -MF $out.d -c $in -o $out\n"
                "  depfile = $out.d\n  deps = gcc\n")
        f.writelines(f"build obj/{n[:-4]}.o: cxx {os.path.join(src, n)}\n" for n in units)
    with open(os.path.join(build, "compile_commands.json"), "w") as f:
        json.dump([{"directory": build, "file": os.path.join(src, n),
                    "command": f"g++ -std=c++20 -c {os.path.join(src, n)} -o obj/{n[:-4]}.o"} for n in units], f)
    built = subprocess.run(["ninja", "-C", build], capture_output=True, text=True)
    if built.returncode != 0:
        return [f"the small tree does not build: {built.stdout[-400:]}"]

    runs = [0]

    def tidy(*extra):
        # A fresh cache each run: only the record may spare a file its check.
        runs[0] += 1
        env = dict(os.environ, PELKO_TIDY_CACHE=os.path.join(folder, f"cache{runs[0]}"))
        return subprocess.run([sys.executable, os.path.join(tree, "tools", "tidy.py"), "--build", build,
                               "--jobs", "2", *extra], capture_output=True, text=True, env=env)

    def read(path):
        with open(path) as f:
            return f.read()

    failures = []
    record = os.path.join(tree, RECORD)
    run = tidy("--record")
    if run.returncode != 0 or not os.path.exists(record):
        return [f"--record does not record the clean small tree: {run.stdout[-400:]}"]
    recorded = read(record)
    if sorted(line.split()[0] for line in recorded.splitlines() if not line.startswith("#")) != \
            sorted(f"src/{n}" for n in units):
        failures.append(f"the record does not list the tree's .cpp files:\n{recorded}")
    for extra in ((), ("--record",)):
        run = tidy(*extra)
        if run.returncode != 0 or f"0 of {len(units)} files to check" not in run.stdout:
            failures.append(f"the recorded tree is checked again ({' '.join(('tidy.py',) + extra)}): "
                            f"{run.stdout.strip()}")
    if read(record) != recorded:
        failures.append(f"recording the unchanged tree again changes the record:\n{read(record)}")
    # Without ninja's record of what each file includes, the includes read from the sources give the
    # same hashes: the recorded tree is not checked again.
    os.rename(os.path.join(build, ".ninja_deps"), os.path.join(build, ".ninja_deps.kept"))
    run = tidy()
    if run.returncode != 0 or f"0 of {len(units)} files to check" not in run.stdout:
        failures.append(f"the recorded tree is checked again when the build has not compiled it: {run.stdout.strip()}")
    os.rename(os.path.join(build, ".ninja_deps.kept"), os.path.join(build, ".ninja_deps"))
    for name, fault in SMALL_TREE_FAULTS.items():
        with open(os.path.join(src, name), "w") as f:
            f.write(fault)
        run = tidy()
        if run.returncode != 1 or f"src/{name}:" not in run.stdout:
            failures.append(f"a fault planted in {name} after the record passes: {run.stdout.strip()[-400:]}")
        run = tidy("--record")
        if run.returncode != 1 or read(record) != recorded:
            failures.append(f"--record records a tree with a fault in {name}")
        with open(os.path.join(src, name), "w") as f:
            f.write(SMALL_TREE[name])
    return failures


def self_test(root):
    tool = find_clang_tidy()
    if not tool:
        sys.exit("tidy: clang-tidy is not installed (Debian package clang-tidy)")
    import tempfile
    with tempfile.TemporaryDirectory() as folder:
        failures = (planted_self_test(root, tool, folder) + folders_self_test(root, tool, folder)
                    + record_self_test(root, folder))
    for failure in failures:
        print(f"tidy self-test: {failure}")
    if not failures:
        print(f"tidy self-test: {len(PLANTED)} planted faults found, the clean file left alone, in src/ and "
              f"through the .clang-tidy of {' and '.join(CHECKED[1:])}; a fault planted after the tree was "
              f"recorded clean is found in a .cpp and in a header; an unchanged tree is recorded again without "
              f"a check, with or without the build's record of its includes")
    return 1 if failures else 0


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("files", nargs="*")
    parser.add_argument("--build", default=os.path.join(root, "build"))
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("PELKO_JOBS") or os.cpu_count()))
    parser.add_argument("--no-cache", action="store_true", help="check every file, remember nothing")
    parser.add_argument("--list-unchecked", action="store_true")
    parser.add_argument("--record", action="store_true", help="check all, and record the tree when clean")
    parser.add_argument("--self-test", action="store_true")
    options = parser.parse_args()
    if options.self_test:
        return self_test(root)

    if options.record and options.files:
        parser.error("--record checks the whole tree: give no files")
    tidy = Tidy(root, os.path.normpath(os.path.abspath(options.build)), options.jobs, not options.no_cache)
    tidy.load()
    files = tidy.files_for(options.files)
    if not files:
        print("tidy: nothing to check")
        return 2
    # A file whose check depends on the same contents as when the tree was recorded clean is clean
    # still, for --record too: a landing checks only what changed since the last one.
    record = tidy.read_record()
    tidy.read_unbuilt(files)
    keys = {f: tidy.key(f) for f in files}
    recorded = [f for f in files if record.get(f) and record[f] == tidy.content_key(f)]
    todo = [f for f in files if f not in recorded and not tidy.remembered(keys[f])]
    if options.list_unchecked:
        print("\n".join(os.path.relpath(f, root) for f in todo))
        return 0

    print(f"tidy: {len(todo)} of {len(files)} files to check ({len(recorded)} as recorded clean, "
          f"{len(files) - len(todo) - len(recorded)} found clean since), {options.jobs} at a time", flush=True)
    findings = set()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        for path, (output, found) in zip(todo, pool.map(tidy.check, todo)):
            if found:
                findings.update(found)
                print(output, flush=True)
            else:
                tidy.remember(keys[path])
    if findings:
        print(f"tidy: {len(findings)} findings:")
        print("\n".join(sorted(findings)))
        print("Fix them (or, for a check that is wrong here, say why in .clang-tidy). To check files "
              "locally: tools/tidy.py <files>")
        return 1
    if options.record:
        missing = [f for f in files if tidy.content_key(f) is None]
        if missing:
            print("tidy: the build has no record of " + ", ".join(os.path.relpath(f, root) for f in missing)
                  + "; build first")
            return 2
        tidy.write_record(files)
        print(f"tidy: clean; {RECORD} records the {len(files)} files")
        return 0
    print("tidy: clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
