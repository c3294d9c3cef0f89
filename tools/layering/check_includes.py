#!/usr/bin/env python3
"""Checks the layering of src/ by its quoted includes.

The floors, from the bottom: engine, platform, foundation, ui (the window
framework), then the feature folders beside ui/shell (the app shell's own
screens: splash, quit, the settings window and its tabs, the device's
notifications, the choice of language). The shell shows the state of many
features at once (the settings' data tab alone reads the board, the upgrades
and the store), so it stands with them rather than in the framework below:
it and the features may include each other. A file may include its own floor
and those below it, with these rules:
- engine includes nothing above it;
- platform includes no game code;
- foundation includes only engine and platform;
- ui includes no feature folder and not the shell;
- only the assembly folder (src/game) and code built for developer builds only
  (inside `#if GAME_DEV_TOOLS` / `#ifdef GAME_DEV_TOOLS`, or under
  src/devtools/tools) include devtools.

Known exceptions are listed in allowlist.txt beside this file, one
`including/file -> included/file` a line. The list may only shrink: a listed
line that no longer occurs fails the check too, so it is struck off when the
include goes.

  check_includes.py [--src DIR] [--allowlist FILE] [--write-allowlist]
"""
import argparse
import pathlib
import re
import sys

SHELL = "ui/shell"
FEATURES = {"board", "progression", "online", "ads", "rewards", "quests", "social", "store", "devtools"}
GAME = FEATURES | {"foundation", "ui", SHELL, "game"}
ABOVE = {
    "engine": {"platform"} | GAME,
    "platform": GAME,
    "foundation": GAME - {"foundation"},
    "ui": FEATURES | {SHELL, "game"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
IF_OPEN = re.compile(r"^\s*#\s*if(n?def)?\b(.*)")
IF_END = re.compile(r"^\s*#\s*endif\b")
IF_ELSE = re.compile(r"^\s*#\s*(else|elif)\b")


def floor_of(path):
    """The floor of a path relative to src/: its top folder, or the shell."""
    if path.startswith(SHELL + "/"):
        return SHELL
    return path.split("/", 1)[0]


def includes(file, src):
    """(included path relative to src, inside a developer-only block) per quoted include."""
    stack = []  # per open #if: whether it is a developer-only block
    rel_dir = file.parent.relative_to(src)
    for line in file.read_text(errors="replace").splitlines():
        opened = IF_OPEN.match(line)
        if opened:
            neg = opened.group(1) == "ndef" or "!" in opened.group(2)
            stack.append("GAME_DEV_TOOLS" in opened.group(2) and not neg)
            continue
        if IF_ELSE.match(line):
            if stack:
                stack[-1] = False
            continue
        if IF_END.match(line):
            if stack:
                stack.pop()
            continue
        m = INCLUDE.match(line)
        if not m:
            continue
        target = m.group(1)
        if not (src / target).exists() and (src / rel_dir / target).exists():
            target = str((rel_dir / target).as_posix())
        if not (src / target).exists():
            continue  # a third-party or generated header
        yield target, any(stack)


def violations(src):
    found = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in {".h", ".hpp", ".cpp", ".cc"}:
            continue
        rel = file.relative_to(src).as_posix()
        here = floor_of(rel)
        for target, dev_only in includes(file, src):
            there = floor_of(target)
            if there == here:
                continue
            bad = there in ABOVE.get(here, set())
            if there == "devtools" and here not in {"game", "devtools"} and not dev_only:
                bad = True
            if bad:
                found.append(f"{rel} -> {target}")
    return found


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path, default=here.parent.parent / "src")
    parser.add_argument("--allowlist", type=pathlib.Path, default=here / "allowlist.txt")
    parser.add_argument("--write-allowlist", action="store_true", help="write today's exceptions as the list")
    args = parser.parse_args()

    found = violations(args.src)
    if args.write_allowlist:
        args.allowlist.write_text("".join(line + "\n" for line in found))
        print(f"{len(found)} exceptions written to {args.allowlist}")
        return 0
    allowed = []
    if args.allowlist.exists():
        allowed = [l.strip() for l in args.allowlist.read_text().splitlines() if l.strip() and not l.startswith("#")]
    new = sorted(set(found) - set(allowed))
    gone = sorted(set(allowed) - set(found))
    for line in new:
        print(f"layering: {line} includes a floor above it (or devtools in release code)")
    for line in gone:
        print(f"layering: {line} no longer occurs: strike it off {args.allowlist.name}")
    if new or gone:
        return 1
    print(f"layering holds ({len(allowed)} listed exceptions)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
