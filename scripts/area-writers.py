#!/usr/bin/env python3
"""For each area of the game object (the state structs of sim/game.h), the folders under src/ whose
files write that area's state directly; exits 1 when an area is written from more than three folders.

What counts as a write, on `g.<area>`, `g_.<area>` or `game_-><area>` and whatever follows it
(members, `->`, subscripts and calls):
  - an assignment or compound assignment to it, or `++`/`--` on it;
  - a member call anywhere along it, unless the call's name is on READS below (calls we checked to
    leave their object alone; an unknown call counts as a write);
  - binding it to a reference or pointer that is not const (`auto&`, `T&`, `for (auto& x : ...)`,
    `&g.<area>...` in a statement with no `const`), since what is bound can be written later;
  - handing it to std::sort, std::swap and the other mutating algorithms named in ALGOS;
  - a function taking an area's struct by reference that is not const (`ScoreState& s`): the folder
    holding it writes that area through the parameter.
Code inside a top-level function taking `const Game&` is not looked at: the compiler keeps it from
writing. Not areas, so not counted: the shared generator `rng` (the draw pass takes its turns at it),
the platform `pf`, and `draw_scratch`, the draw pass's own texts and plan.
What it cannot see: writes through a pointer or reference passed on (a `Game&` handed to a
function is counted where that function writes, not where it is called), a std::map's `[]`
creating an entry when nothing is assigned to it, writes through iterators kept from
begin()/find(), and anything a macro hides. Comments and string literals are skipped. Tests are
not counted, only src/.
Usage: python3 scripts/area-writers.py [-v]   (-v lists the files and lines behind each folder)
"""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SRC = os.path.join(ROOT, "src")
LIMIT = 3

# Area member of Game -> its struct's name.
AREAS = {
    "shell": "ShellState", "input": "InputState", "round": "RoundState", "score": "ScoreState",
    "mess": "MessState", "toddler": "ToddlerState", "mum": "Mum", "mum_watch": "MumWatch",
    "crowd": "CrowdState", "hazards": "HazardState", "powers": "PowerState",
    "progress": "ProgressState", "modes": "ModeState", "settings": "SettingsState",
    "shop": "ShopState", "online": "OnlineState",
}
# Member calls that leave their object as it was.
READS = {
    "size", "empty", "find", "count", "contains", "at", "c_str", "data", "substr", "value",
    "has_value", "length", "compare", "starts_with", "ends_with", "lower_bound", "upper_bound",
    "cbegin", "cend", "unit", "len", "get", "ready", "capacity", "max_size", "value_or", "str",
    "first_day", "finished", "to_string", "of", "total", "clamped", "dot", "cross", "rounds",
    "front", "back", "begin", "end", "rbegin", "rend", "names", "sum", "entries", "centre",
    "has", "date", "outfits", "perks",
}
ALGOS = {"sort", "stable_sort", "swap", "reverse", "shuffle", "fill", "erase", "erase_if", "remove",
         "remove_if", "exchange", "iota", "rotate", "partition", "nth_element", "move", "getline",
         "generate", "transform", "copy", "replace", "unique", "partial_sort"}
ASSIGN = re.compile(r"\s*(=(?!=)|\+=|-=|\*=|/=|%=|&=|\|=|\^=|<<=|>>=|\+\+|--)")
START = re.compile(r"(?<![\w.>])(?:g|g_|game_?)\s*(?:\.|->)\s*(" + "|".join(sorted(AREAS, key=len, reverse=True)) + r")\b")
PARAM = re.compile(r"(?<![\w:])(const\s+)?(" + "|".join(AREAS.values()) + r")\s*&(?!&)\s*\w+")


def strip(text):
    """Comments and literals blanked (kept as spaces so offsets and line numbers hold)."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i)); i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j])); i = j
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(")" + m.group(1) + '"', i) if m else -1
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j])); i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + (c if j < n else "")); i = j + 1
        else:
            out.append(c); i += 1
    return "".join(out)


def close_of(text, i):
    """Index past the bracket that closes the one at i."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    depth, j = 0, i
    while j < len(text):
        if text[j] in pairs:
            depth += 1
        elif text[j] in ")]}":
            depth -= 1
            if depth == 0:
                return j + 1
        j += 1
    return len(text)


def statement_head(text, i):
    """The text of the statement before offset i."""
    j = i
    while j > 0 and text[j - 1] not in ";{}":
        j -= 1
    return text[j:i]


def enclosing_call(text, i):
    """The name of the function whose argument list holds offset i, if any."""
    depth, j = 0, i - 1
    while j >= 0:
        c = text[j]
        if c in ")]}":
            depth += 1
        elif c in "([{":
            if depth == 0:
                if c != "(":
                    return None
                m = re.search(r"(\w+)\s*$", text[:j])
                return m.group(1) if m else None
            depth -= 1
        elif c == ";" and depth == 0:
            return None
        j -= 1
    return None


def in_const_game(text, i):
    """Whether offset i is inside a function defined at the file's top level on a `const Game&`:
    the compiler keeps that one from writing, whatever the text looks like."""
    heads = [h for h in re.finditer(r"^[A-Za-z].*\(.*$", text[:i], re.M)]
    return bool(heads) and "const Game&" in heads[-1].group(0)


def writes(text):
    """(area, offset, why) for every write found in one file's stripped text."""
    found = []
    for m in START.finditer(text):
        area, i = m.group(1), m.end()
        if in_const_game(text, m.start()):
            continue
        why = None
        # The chain: .member, ->member, [..], (..)
        while True:
            k = re.match(r"\s*(\.|->)\s*(\w+)", text[i:])
            if k:
                i += k.end()
                name = k.group(2)
                c = re.match(r"\s*\(", text[i:])
                if c:
                    if name not in READS:
                        why = "call " + name
                    i = close_of(text, i + c.end() - 1)
                continue
            k = re.match(r"\s*\[", text[i:])
            if k:
                i = close_of(text, i + k.end() - 1)
                continue
            break
        if why is None and ASSIGN.match(text[i:]):
            why = "assigned"
        before = text[:m.start()].rstrip()
        if why is None and (before.endswith("++") or before.endswith("--")):
            why = "stepped"
        if why is None and before.endswith("&") and not before.endswith("&&"):
            if "const" not in statement_head(text, m.start()):
                why = "address taken"
        if why is None:
            head = statement_head(text, m.start())
            if re.search(r"&\s*\w+\s*(=|:)\s*$", head) and "const" not in head:
                why = "bound to a reference"
        if why is None and enclosing_call(text, m.start()) in ALGOS:
            why = "handed to an algorithm"
        if why:
            found.append((area, m.start(), why))
    by_type = {v: k for k, v in AREAS.items()}
    for m in PARAM.finditer(text):
        if not m.group(1):
            found.append((by_type[m.group(2)], m.start(), "non-const parameter"))
    return found


def main():
    verbose = "-v" in sys.argv[1:]
    folders = {a: {} for a in AREAS}
    for dirpath, _, files in os.walk(SRC):
        for f in sorted(files):
            if not f.endswith((".cpp", ".h")):
                continue
            path = os.path.join(dirpath, f)
            with open(path, encoding="utf-8") as fh:
                text = strip(fh.read())
            folder = os.path.relpath(dirpath, ROOT)
            for area, at, why in writes(text):
                line = text.count("\n", 0, at) + 1
                folders[area].setdefault(folder, []).append(f"{os.path.relpath(path, ROOT)}:{line} {why}")
    over = []
    for area in AREAS:
        dirs = folders[area]
        mark = "  OVER" if len(dirs) > LIMIT else ""
        print(f"{area:10} {len(dirs)}  {' '.join(sorted(dirs))}{mark}")
        if verbose:
            for d in sorted(dirs):
                for site in dirs[d]:
                    print(f"    {site}")
        if len(dirs) > LIMIT:
            over.append(area)
    if over:
        print(f"written from more than {LIMIT} folders: {' '.join(over)}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
