#!/usr/bin/env python3
"""Fails when a catalogue of the application is not complete for its sources.

Each translations/*.ts is brought up to date in a scratch copy with lupdate over app/ (as
scripts/update-translations.sh does, but keeping what the sources no longer use), then every
entry is read: one that is unfinished (a new text, or one not translated yet), vanished or
obsolete (a text the code no longer has), or a plural without all its forms, is reported with
its context and source, and the check fails. So no English text slips into the Swahili
application and no stale text stays in a catalogue.
"""
import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parent.parent
STALE = {"unfinished", "vanished", "obsolete"}


def refreshed_copy(lupdate, catalogue, scratch):
    copy = scratch / catalogue.name
    shutil.copyfile(catalogue, copy)
    language = catalogue.stem.rsplit("_", 1)[-1]
    command = [lupdate, "-silent", "-locations", "none", "-source-language", "en",
               "-target-language", language]
    if language == "en":
        command.append("-pluralonly")
    command += [str(ROOT / "app"), "-ts", str(copy)]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return copy


def problems_of(path):
    found = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in STALE:
                found.append(f"{kind}: [{name}] {source!r}")
            elif message.get("numerus") == "yes":
                forms = translation.findall("numerusform")
                if not forms or any(not (form.text or "").strip() for form in forms):
                    found.append(f"plural forms missing: [{name}] {source!r}")
            elif not (translation.text or "").strip():
                found.append(f"empty: [{name}] {source!r}")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", default="/usr/lib/qt6/bin/lupdate")
    args = parser.parse_args()
    catalogues = sorted((ROOT / "translations").glob("*.ts"))
    if not catalogues:
        print("no catalogue in translations/", file=sys.stderr)
        return 1
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for catalogue in catalogues:
            problems = problems_of(refreshed_copy(args.lupdate, catalogue, pathlib.Path(scratch)))
            for problem in problems:
                print(f"{catalogue.relative_to(ROOT)}: {problem}", file=sys.stderr)
            failed = failed or bool(problems)
    if failed:
        print("Run scripts/update-translations.sh and translate what it lists.", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
