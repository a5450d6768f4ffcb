#!/usr/bin/env python3
"""The level curve's checker on made-up curves: one that meets every target, and changes of it that each miss the
targets they should, and only those."""

import contextlib
import csv
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import level_curve  # noqa: E402

STORY = range(1, 81)
HOLIDAYS = range(10001, 10006)


def casual_wins(level):
    """Chapter by chapter one win fewer every second chapter, and one fewer in each chapter's second half."""
    if level > 80:
        return 5 if level <= 10003 else 0
    chapter, place = (level - 1) // 8 + 1, (level - 1) % 8
    return max(0, 5 - (chapter - 1) // 2 - (1 if place >= 4 else 0))


def good_curve():
    rows = []
    for level in list(STORY) + list(HOLIDAYS):
        for seed in range(1, 6):
            won = seed <= casual_wins(level)
            hp = (50 if (level - 1) % 8 < 4 else 10) if won else 0
            three = seed == 1 and casual_wins(level) == 5
            rows.append([level, "casual", seed, "won" if won else "lost", (3 if three else 2) if won else 0,
                         120.0, hp, 4])
        for seed in range(1, 4):
            rows.append([level, "idle", seed, "lost", 0, 90.0, 0, 0])
            builder_won = level <= 16
            rows.append([level, "builder", seed, "won" if builder_won else "lost", 2 if builder_won else 0, 100.0,
                         30 if builder_won else 0, 5])
            rows.append([level, "strong", seed, "won", 3, 150.0, 80, 6])
    return rows


def change(rows, level, player, **fields):
    columns = ["level", "player", "seed", "outcome", "stars", "time", "hp", "towers"]
    for row in rows:
        if row[0] == level and row[1] == player:
            for name, value in fields.items():
                row[columns.index(name)] = value
    return rows


def win_all(rows, levels):
    for level in levels:
        change(rows, level, "casual", outcome="won", stars=2, hp=50)
    return rows


def missed(rows):
    """The names of the targets missed, and what the checker printed."""
    with tempfile.NamedTemporaryFile("w", suffix=".csv", newline="", delete=False) as f:
        writer = csv.writer(f)
        writer.writerow(["level", "player", "seed", "outcome", "stars", "time", "hp", "towers"])
        writer.writerows(rows)
    out = io.StringIO()
    try:
        with contextlib.redirect_stdout(out):
            code = level_curve.check(level_curve.Curve(f.name))
    finally:
        os.unlink(f.name)
    lines = out.getvalue().splitlines()
    names = {line[6:].split(":")[0] for line in lines if line.startswith("MISS")}
    return code, names, out.getvalue()


class Checker(unittest.TestCase):
    def test_a_curve_that_meets_every_target_passes(self):
        code, names, text = missed(good_curve())
        self.assertEqual((code, names), (0, set()), text)
        self.assertIn("0 targets missed", text)

    def test_each_fault_misses_its_targets(self):
        cases = [
            ("an idle win", lambda r: change(r, 46, "idle", outcome="won", stars=3),
             {"1 idle hero caught on every level but 1"}),
            ("an idle hero never reached", lambda r: change(r, 50, "idle", time=600.0, hp=120),
             {"1 idle hero caught on every level but 1"}),
            ("a hard first chapter", lambda r: change(change(r, 1, "casual", outcome="lost", hp=0), 2, "casual",
                                                      outcome="lost", hp=0),
             {"2a casual wins >= 7 of chapter 1", "2c chapter 1 last 4 score lower than first 4",
              "2e chapter 3 mean below chapter 1"}),
            ("the last chapters as easy as the first", lambda r: win_all(r, range(65, 81)),
             {"2b casual wins at most half of chapters 9 and 10", "2c chapter 9 last 4 score lower than first 4",
              "2c chapter 10 last 4 score lower than first 4", "2e chapter 9 mean below chapter 7",
              "2e chapter 10 mean below chapter 8"}),
            ("a chapter that opens harder", lambda r: change(r, 25, "casual", outcome="lost", hp=0),
             {"2d level 25 scores >= level 24"}),
            ("the holidays all won", lambda r: win_all(r, HOLIDAYS),
             {"2f casual wins at most 3 holiday levels"}),
            ("a builder who wins", lambda r: [row if row[1] != "builder" else row[:3] + ["won"] + row[4:] for row in r],
             {"3 builder loses most levels from chapter 3 on"}),
            ("three stars for the casual player", lambda r: [row[:4] + [3] + row[5:] if row[1] == "casual" and
                                                             row[3] == "won" else row for row in r],
             {"4 casual 3 stars on at most a third of its wins from chapter 2 on"}),
            ("a strong player who loses", lambda r: change(r, 33, "strong", outcome="lost", stars=0),
             {"strong wins every level"}),
        ]
        for what, fault, expected in cases:
            code, names, text = missed(fault(good_curve()))
            self.assertEqual(names, expected, f"{what}:\n{text}")
            self.assertEqual(code, 1, what)


if __name__ == "__main__":
    unittest.main()
