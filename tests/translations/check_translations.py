#!/usr/bin/env python3
"""Checks the .ts files against the texts of the code and their translations.

lupdate runs over the code into copies of the .ts files, as the
update-translations target runs it: every text of the code must be there
and translated (none unfinished), and every message of the files must still
be a text of the code (none vanished). Each translation must have the places
of its template (%1 to %9, %n), the forms of plural its language has, and an
access key ("&") where the English has one, and none where it has none.

  check_translations.py LUPDATE TS_FILE... -- LUPDATE_ARGUMENT...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

# Qt's plural forms per language.
PLURAL_FORMS = {"ru": 3, "pt_BR": 2}


def messages(path):
    """(context, source, comment) -> (numerus, [translations], unfinished)."""
    found = {}
    root = ET.parse(path).getroot()
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            key = (name, message.findtext("source"), message.findtext("comment"))
            translation = message.find("translation")
            numerus = message.get("numerus") == "yes"
            texts = [form.text or "" for form in translation.findall("numerusform")] if numerus else [
                translation.text or ""]
            found[key] = (numerus, texts, translation.get("type") in ("unfinished", "vanished", "obsolete"))
    return root.get("language"), found


def places(text):
    return sorted(set(re.findall(r"%[1-9n]", text)))


def access_keys(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check(original, updated):
    problems = []
    language, before = messages(original)
    _, after = messages(updated)
    for key in sorted(set(before) - set(after)):
        problems.append(f"vanished (no longer in the code): {key[0]}: {key[1]!r}")
    for key, (numerus, texts, unfinished) in sorted(after.items()):
        context, source, _ = key
        where = f"{context}: {source!r}"
        if key not in before or unfinished or not all(texts):
            problems.append(f"unfinished: {where}")
            continue
        if numerus and len(texts) != PLURAL_FORMS.get(language, len(texts)):
            problems.append(f"{len(texts)} plural forms instead of {PLURAL_FORMS[language]}: {where}")
        for text in texts:
            if places(text) != places(source):
                problems.append(f"places {places(text)} instead of {places(source)}: {where} -> {text!r}")
            if access_keys(text) != access_keys(source):
                problems.append(f"{access_keys(text)} access keys instead of {access_keys(source)}: "
                                f"{where} -> {text!r}")
    return language, len(after), sum(1 for numerus, _, _ in after.values() if numerus), problems


def main():
    separator = sys.argv.index("--")
    lupdate, ts_files, arguments = sys.argv[1], sys.argv[2:separator], sys.argv[separator + 1:]
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        copies = [Path(folder) / Path(ts).name for ts in ts_files]
        for ts, copy in zip(ts_files, copies):
            shutil.copyfile(ts, copy)
        subprocess.run([lupdate, "-silent", *arguments, "-ts", *map(str, copies)], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for ts, copy in zip(ts_files, copies):
            language, count, plurals, problems = check(ts, copy)
            print(f"{Path(ts).name}: {count} texts ({plurals} with plural forms), {len(problems)} problems")
            for problem in problems:
                print(f"  {problem}")
            failed = failed or bool(problems)
    if failed:
        print("Run the update-translations target, then translate what it marks unfinished.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
