#!/usr/bin/env python3
"""The catalogues are complete and up to date.

Runs lupdate over the code into copies of the .ts files: a copy that comes out different means a string was
added, changed or removed without its catalogues. Then every catalogue must hold the same messages, each
with a finished translation that keeps the source's placeholders and its access-key mark. And every Russian
string in the code must be (a piece of) a catalogue's source: a Russian text shown without the translation
path would stay Russian in every language.

check_catalogues.py LUPDATE SOURCE_DIR "FOLDER;..." "OPTION;..." TS_FILE...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%(\d+)")
# A string literal, and a comment (which may hold quotes of its own).
LITERAL = re.compile(r'//[^\n]*|/\*.*?\*/|"((?:[^"\\\n]|\\.)*)"', re.S)
CYRILLIC = re.compile("[\u0400-\u04ff]")
ESCAPES = {"n": "\n", "t": "\t"}


def access_keys(text):
    """How many characters the text marks as access keys ("&&" is a plain "&")."""
    return len(re.findall(r"&[^&]", text.replace("&&", "")))


def messages(path):
    """(context, source, comment) -> translation element, and the problems found on the way."""
    found, problems = {}, []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            translation = message.find("translation")
            found[key] = translation
            state = translation.get("type") if translation is not None else "missing"
            text = translation.text if translation is not None else None
            where = f"{path.name}: {name}: {key[1]!r}"
            if state or not text:
                problems.append(f"{where}: not translated ({state or 'empty'})")
                continue
            if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(key[1])):
                problems.append(f"{where}: placeholders differ in {text!r}")
            if access_keys(text) != access_keys(key[1]):
                problems.append(f"{where}: access-key mark differs in {text!r}")
    return found, problems


def untranslated_russian(source_dir, folders, sources):
    """The Russian string literals of the code that no catalogue source holds."""
    found = []
    for folder in folders:
        for path in sorted((source_dir / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            for match in LITERAL.finditer(path.read_text(encoding="utf-8")):
                text = match.group(1)
                if text and CYRILLIC.search(text):
                    text = re.sub(r"\\(.)", lambda escape: ESCAPES.get(escape.group(1), escape.group(1)), text)
                    if not any(text in source for source in sources):
                        found.append(f"{path.relative_to(source_dir)}: {text!r} is shown without a translation")
    return found


def main():
    lupdate, source_dir, folders, options, *ts_files = sys.argv[1:]
    source_dir = Path(source_dir)
    problems = []
    with tempfile.TemporaryDirectory() as work:
        for ts in map(Path, ts_files):
            copy = Path(work) / ts.name
            shutil.copyfile(ts, copy)
            subprocess.run([lupdate, *options.split(";"), "-silent",
                            *[str(source_dir / folder) for folder in folders.split(";")], "-ts", str(copy)],
                           check=True, stderr=subprocess.DEVNULL)
            if copy.read_bytes() != ts.read_bytes():
                problems.append(f"{ts.name}: lupdate changes it; run the update_translations target and "
                                "translate what it adds")
    catalogues = {}
    for ts in map(Path, ts_files):
        catalogues[ts.name], found = messages(ts)
        problems += found
    first = next(iter(catalogues))
    problems += untranslated_russian(source_dir, folders.split(";"), {key[1] for key in catalogues[first]})
    for name, found in catalogues.items():
        for key in catalogues[first].keys() ^ found.keys():
            problems.append(f"{name}: {key[0]}: {key[1]!r} is in one catalogue but not in the other")
    for problem in problems:
        print(problem)
    print(f"{len(catalogues)} catalogues, {len(catalogues[first])} messages each, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
