#!/usr/bin/env python3
"""Puts today's bench sources (the bench/ folder of NEW_TREE, or of a commit) into an older tree,
their names rewritten by tools/bench-names.map to the ones that tree uses, so that one bench
program measures both commits. Only bench/*.h and the benches named are written, and a file only
when its content changes (the build then recompiles the benches alone).

    bench_adapt.py TREE SOURCE_DIR BENCH...    (SOURCE_DIR holds today's bench/*.h and *.cpp)
    bench_adapt.py --self-test
"""
import os
import re
import sys

MAP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bench-names.map")


def read_map(path):
    """[(condition, [(pattern, replacement)])] of a map file; a condition is ("lacks", path) or
    ("has", path, text)."""
    blocks = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line.startswith("lacks "):
                blocks.append((("lacks", line[len("lacks "):].strip()), []))
            elif line.startswith("has ") and ": " in line:
                where, text = line[len("has "):].split(": ", 1)
                blocks.append((("has", where.strip(), text), []))
            elif " => " in line and blocks:
                pattern, replacement = line.split(" => ", 1)
                blocks[-1][1].append((re.compile(pattern, re.M), replacement))
            else:
                raise ValueError(f"{path}:{number}: neither a condition nor a rule: {line}")
    return blocks


def holds(condition, tree):
    """Whether `condition` holds for the tree at `tree`."""
    path = os.path.join(tree, condition[1])
    if condition[0] == "lacks":
        return not os.path.exists(path)
    try:
        with open(path, encoding="utf-8") as f:
            return condition[2] in f.read()
    except OSError:
        return False


def rules_for(blocks, tree):
    """The rules of every block whose condition holds for `tree`, in the map's order."""
    return [rule for condition, rules in blocks if holds(condition, tree) for rule in rules]


def adapt(text, rules):
    for pattern, replacement in rules:
        text = pattern.sub(replacement, text)
    return text


def put(tree, source_dir, benches, blocks):
    """Writes the adapted files into tree/bench; returns the names of those that changed."""
    rules = rules_for(blocks, tree)
    names = sorted(n for n in os.listdir(source_dir) if n.endswith(".h"))
    names += [f"{b}.cpp" for b in benches]
    changed = []
    for name in names:
        with open(os.path.join(source_dir, name), encoding="utf-8") as f:
            text = adapt(f.read(), rules)
        target = os.path.join(tree, "bench", name)
        try:
            with open(target, encoding="utf-8") as f:
                if f.read() == text:
                    continue
        except OSError:
            pass
        with open(target, "w", encoding="utf-8") as f:
            f.write(text)
        changed.append(name)
    return changed


def self_test():
    """The map read, its blocks chosen by the tree, a sample of today's names rewritten."""
    import tempfile

    failures = []
    blocks = read_map(MAP)
    sample = (
        '#include "model/file/TopicFileSync.h"\n'
        '#include "support/TopicListOnFile.h"\n'
        "ctx = std::make_unique<test::TestContext>(test::TestContext::FileStart{prepare, {}});\n"
        "ctx->topicFile.flush(); ctx.topics.undo(); started.ctx->topics.isComplete();\n"
        "const QList<Topic> &topics = ctx->topics.topics();\n"
        "!test::TopicListOnFile(started->path, clock).topics.isComplete();\n"
        "(void)QTest::qWaitFor([&] { return pair->topics.isComplete(); }, 60000);\n"
        "        t.tldr = corpusWords(14, i + 5);\n"
    )
    renamed = (
        '#include "model/TopicFileSync.h"\n'
        '#include "support/StoreOnFile.h"\n'
        "ctx = std::make_unique<test::TestContext>(test::TestContext::StoreStart{prepare, {}});\n"
        "ctx->storeFile.flush(); ctx.store.undo(); started.ctx->store.isComplete();\n"
        "const QList<Topic> &topics = ctx->store.topics();\n"
        "!test::StoreOnFile(started->path, clock).store.isComplete();\n"
        "(void)QTest::qWaitFor([&] { return pair->store.isComplete(); }, 60000);\n"
    )
    with tempfile.TemporaryDirectory() as d:
        old, mid, new, source = (os.path.join(d, n) for n in ("old", "mid", "new", "source"))
        for tree in (old, mid, new):
            os.makedirs(os.path.join(tree, "src", "model"))
            os.makedirs(os.path.join(tree, "bench"))
        os.makedirs(os.path.join(new, "src", "model", "file"))
        open(os.path.join(new, "src", "model", "file", "TopicFile.h"), "w").close()
        with open(os.path.join(old, "src", "model", "Topic.h"), "w", encoding="utf-8") as f:
            f.write("    std::optional<QString> tldr() const { return texts().tldr; }\n")
        os.makedirs(source)
        with open(os.path.join(source, "BenchHome.h"), "w", encoding="utf-8") as f:
            f.write(sample)
        with open(os.path.join(source, "sections.cpp"), "w", encoding="utf-8") as f:
            f.write(sample)
        with open(os.path.join(source, "screenreader.cpp"), "w", encoding="utf-8") as f:
            f.write(sample)
        cases = (
            (old, renamed + "        t.setTldr(corpusWords(14, i + 5));\n"),
            (mid, renamed + "        t.tldr = corpusWords(14, i + 5);\n"),
            (new, sample),
        )
        for tree, want in cases:
            got = adapt(sample, rules_for(blocks, tree))
            if got != want:
                failures.append(f"{os.path.basename(tree)} tree reads:\n{got}")
        changed = put(old, source, ["sections"], blocks)
        if changed != ["BenchHome.h", "sections.cpp"]:
            failures.append(f"first put wrote {changed}")
        if put(old, source, ["sections"], blocks):
            failures.append("a second put of the same files wrote again")
        if os.path.exists(os.path.join(old, "bench", "screenreader.cpp")):
            failures.append("a bench not asked for was written")
    for f in failures:
        print("bench_adapt self-test:", f, file=sys.stderr)
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    tree, source_dir, benches = argv[1], argv[2], argv[3:]
    for name in put(tree, source_dir, benches, read_map(MAP)):
        print(f"bench-compare: bench/{name} of {os.path.basename(source_dir.rstrip('/'))} put in the tree",
              file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
