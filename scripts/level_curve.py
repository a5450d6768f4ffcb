#!/usr/bin/env python3
"""The difficulty curve from the CSV that scripts/level-curve.sh writes (level,player,seed,outcome,stars,time,hp,towers).

  level_curve.py plot CSV PNG   draws the casual player's score per level with the chapter means, and below it the
                                share of seeds the other players won, chapters marked (gnuplot)
  level_curve.py check CSV      reports each level target, with the levels that miss it; exit code 1 when one is missed

A level's score is the casual player's wins out of its seeds, ties broken by the mean hit points left: wins plus the
mean hp in thousandths, so the hp never outweighs a win. A player wins a level when it wins most of its seeds.
Chapters are the runs of 8 levels from 1 to 80; 10001-10005 are the holiday levels.
"""

import csv
import os
import statistics
import subprocess
import sys
import tempfile
from collections import defaultdict

LIMIT = 600.0
CHAPTER = 8
CHAPTERS = 10
HOLIDAYS = range(10001, 10006)
HP_WEIGHT = 1000.0


class Curve:
    def __init__(self, path):
        self.runs = defaultdict(list)  # (level, player) -> rows
        with open(path, newline="") as f:
            for row in csv.DictReader(f):
                run = {
                    "won": row["outcome"] == "won",
                    "stars": int(row["stars"]),
                    "time": float(row["time"]),
                    "hp": int(row["hp"]),
                    "seed": int(row["seed"]),
                }
                self.runs[(int(row["level"]), row["player"])].append(run)
        self.levels = sorted({level for level, _ in self.runs})

    def of(self, level, player):
        return self.runs.get((level, player), [])

    def wins(self, level, player):
        return sum(r["won"] for r in self.of(level, player))

    def won(self, level, player):
        runs = self.of(level, player)
        return bool(runs) and 2 * self.wins(level, player) > len(runs)

    def score(self, level):
        runs = self.of(level, "casual")
        if not runs:
            return None
        return self.wins(level, "casual") + statistics.mean(r["hp"] for r in runs) / HP_WEIGHT

    def chapter(self, number):
        """The chapter's levels that were played, in order."""
        first = (number - 1) * CHAPTER + 1
        return [level for level in range(first, first + CHAPTER) if (level, "casual") in self.runs]

    def chapter_mean(self, number):
        scores = [self.score(level) for level in self.chapter(number)]
        return statistics.mean(scores) if scores else None


def fmt(score):
    return "-" if score is None else f"{score:.3f}"


class Report:
    def __init__(self):
        self.missed = 0

    def target(self, name, met, detail):
        if met is None:
            print(f"SKIP  {name}: {detail}")
            return
        if not met:
            self.missed += 1
        print(f"{'ok  ' if met else 'MISS'}  {name}: {detail}")


def check(curve):
    report = Report()
    story = [level for level in curve.levels if level <= CHAPTER * CHAPTERS]

    # 1. No level is won by standing still: every idle run but level 1's is caught within the limit.
    idle = [level for level in curve.levels if level != 1 and curve.of(level, "idle")]
    not_caught = []
    for level in idle:
        runs = curve.of(level, "idle")
        won = sum(r["won"] for r in runs)
        undecided = sum(not r["won"] and r["time"] >= LIMIT for r in runs)
        if won or undecided:
            not_caught.append(f"{level} ({won} won, {undecided} undecided of {len(runs)})")
    report.target("1 idle hero caught on every level but 1", not not_caught if idle else None,
                  f"{len(not_caught)} of {len(idle)} levels not caught" +
                  (": " + ", ".join(not_caught) if not_caught else ""))

    for player in ("casual", "builder"):
        undecided = sorted({level for level in curve.levels for r in curve.of(level, player)
                            if not r["won"] and r["time"] >= LIMIT})
        if undecided:
            print(f"note  {player} runs undecided at the {LIMIT:.0f} s limit (enemies cut off or never reached):"
                  f" levels {', '.join(map(str, undecided))}")

    # 2. The casual player's curve.
    first = curve.chapter(1)
    if first:
        won = sum(curve.won(level, "casual") for level in first)
        report.target("2a casual wins >= 7 of chapter 1", won >= 7 if len(first) == CHAPTER else None,
                      f"wins {won} of {len(first)}")
    late = curve.chapter(9) + curve.chapter(10)
    if late:
        won = sum(curve.won(level, "casual") for level in late)
        per = ", ".join(f"chapter {c}: {sum(curve.won(l, 'casual') for l in curve.chapter(c))}" for c in (9, 10))
        report.target("2b casual wins at most half of chapters 9 and 10", 2 * won <= len(late),
                      f"wins {won} of {len(late)} ({per})")
    for c in range(1, CHAPTERS + 1):
        levels = curve.chapter(c)
        if len(levels) != CHAPTER:
            continue
        early = statistics.mean(curve.score(l) for l in levels[:4])
        later = statistics.mean(curve.score(l) for l in levels[4:])
        scores = " ".join(fmt(curve.score(l)) for l in levels)
        report.target(f"2c chapter {c} last 4 score lower than first 4", later < early,
                      f"means {early:.3f} -> {later:.3f} (by {later - early:+.3f}); scores {scores}")
    for c in range(2, CHAPTERS + 1):
        opening, closing = c * CHAPTER - CHAPTER + 1, c * CHAPTER - CHAPTER
        if curve.score(opening) is None or curve.score(closing) is None:
            continue
        report.target(f"2d level {opening} scores >= level {closing}", curve.score(opening) >= curve.score(closing),
                      f"{fmt(curve.score(opening))} vs {fmt(curve.score(closing))}"
                      f" (by {curve.score(opening) - curve.score(closing):+.3f})")
    for c in range(3, CHAPTERS + 1):
        mean, before = curve.chapter_mean(c), curve.chapter_mean(c - 2)
        if mean is None or before is None:
            continue
        report.target(f"2e chapter {c} mean below chapter {c - 2}", mean < before,
                      f"{mean:.3f} vs {before:.3f} (by {mean - before:+.3f})")
    holidays = [level for level in HOLIDAYS if curve.of(level, "casual")]
    if holidays:
        won = [level for level in holidays if curve.won(level, "casual")]
        report.target("2f casual wins at most 3 holiday levels", len(won) <= 3,
                      f"wins {len(won)} of {len(holidays)}" + (f" ({', '.join(map(str, won))})" if won else ""))

    # 3. The hero's walk matters: the builder, who never walks, loses most levels from chapter 3 on.
    later = [level for level in story if level > 2 * CHAPTER and curve.of(level, "builder")]
    if later:
        won = [level for level in later if curve.won(level, "builder")]
        per = ", ".join(f"{c}: {sum(curve.won(l, 'builder') for l in curve.chapter(c))}" for c in range(3, CHAPTERS + 1)
                        if curve.chapter(c))
        report.target("3 builder loses most levels from chapter 3 on", 2 * len(won) < len(later),
                      f"wins {len(won)} of {len(later)} (wins per chapter {per})")

    # 4. Stars that mean something: counted over the winning runs from chapter 2 on.
    for player, rule, test in (("casual", "at most a third", lambda three, wins: 3 * three <= wins),
                               ("strong", "most", lambda three, wins: 2 * three > wins)):
        wins = [r for level in story if level > CHAPTER for r in curve.of(level, player) if r["won"]]
        if not wins:
            continue
        three = sum(r["stars"] == 3 for r in wins)
        report.target(f"4 {player} 3 stars on {rule} of its wins from chapter 2 on", test(three, len(wins)),
                      f"{three} of {len(wins)} winning runs ({100.0 * three / len(wins):.0f}%)")

    # The strong player still wins every level (with one of its seeds, as play_levels asks).
    strong = [level for level in curve.levels if curve.of(level, "strong")]
    if strong:
        lost = [str(level) for level in strong if curve.wins(level, "strong") == 0]
        report.target("strong wins every level", not lost,
                      f"{len(strong) - len(lost)} of {len(strong)}" + (f", not: {' '.join(lost)}" if lost else ""))

    print(f"{report.missed} targets missed")
    return 1 if report.missed else 0


def plot(curve, png):
    """Two panels: the casual score per level with the chapter means above, and below a row per other player whose
    marks show the share of its seeds won (red none, green all). Holiday levels stand after the story."""
    xs = {level: (level if level <= CHAPTER * CHAPTERS else CHAPTER * CHAPTERS + 2 + level - HOLIDAYS[0])
          for level in curve.levels}
    rows = {"strong": 3, "builder": 2, "idle": 1}
    with tempfile.NamedTemporaryFile("w", suffix=".dat", delete=False) as data:
        for level in curve.levels:
            if level == HOLIDAYS[0]:
                data.write("\n")  # no line from the story into the holidays
            if curve.score(level) is not None:
                data.write(f"{xs[level]} {curve.score(level)}\n")
        data.write("\n\n")
        for c in range(1, CHAPTERS + 1):
            mean = curve.chapter_mean(c)
            if mean is not None:
                data.write(f"{(c - 1) * CHAPTER + 0.5} {mean}\n{c * CHAPTER + 0.5} {mean}\n\n")
        data.write("\n")
        for player, row in rows.items():
            for level in curve.levels:
                runs = curve.of(level, player)
                if runs:
                    data.write(f"{xs[level]} {row} {curve.wins(level, player) / len(runs)}\n")
    end = CHAPTER * CHAPTERS + 8
    borders = "\n".join(f"set arrow from {c * CHAPTER + 0.5},graph 0 to {c * CHAPTER + 0.5},graph 1 nohead dt 3 "
                        "lc rgb '#999999'" for c in range(1, CHAPTERS + 1))
    labels = "\n".join(f"set label 'chapter {c}' at {(c - 1) * CHAPTER + 4.5},5.5 center font ',9'"
                       for c in range(1, CHAPTERS + 1))
    script = f"""
set terminal png size 1600,760 font ',10'
set output '{png}'
set multiplot
set lmargin 12
set rmargin 4
set xrange [0:{end}]
set xtics 8
{borders}
set size 1,0.68
set origin 0,0.32
set title 'Casual player: score per level (wins of 5 seeds, + mean hp left / 1000 to break ties)'
set ylabel 'score'
set yrange [-0.2:5.8]
set grid ytics
set key bottom left opaque
{labels}
set label 'holiday' at {CHAPTER * CHAPTERS + 4.5},5.5 center font ',9'
plot '{data.name}' index 0 using 1:2 with linespoints pt 7 ps 1.1 lw 2 lc rgb '#1b9e77' title 'casual score',\\
     '' index 1 using 1:2 with lines lw 3 lc rgb '#7570b3' title 'chapter mean'
unset label
unset title
set size 1,0.3
set origin 0,0.02
set ylabel 'share of seeds won'
set yrange [0.4:3.6]
set ytics ('idle' 1, 'builder' 2, 'strong' 3)
set xlabel 'level (10001-10005 at the right)'
set cbrange [0:1]
set palette defined (0 '#d7301f', 0.5 '#fdae61', 1 '#1a9850')
unset colorbox
unset key
plot '' index 2 using 1:2:3 with points pt 5 ps 1.3 lc palette
unset multiplot
"""
    try:
        subprocess.run(["gnuplot"], input=script, text=True, check=True)
    finally:
        os.unlink(data.name)


def main(argv):
    if len(argv) == 4 and argv[1] == "plot":
        plot(Curve(argv[2]), argv[3])
        return 0
    if len(argv) == 3 and argv[1] == "check":
        return check(Curve(argv[2]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
