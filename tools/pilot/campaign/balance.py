#!/usr/bin/env python3
"""Sums the reports of `pilot campaign` over several seeds into the balance table, in Markdown.

    balance.py REPORT...      each file's last line is one report, as the pilot prints it

It also lists what misses the aims: 60 to 95 percent of a chapter's battles won, its boss harder than the
rest, and at most four replays in a chapter on any seed. What is played after the last main quest is cleared
counts toward no chapter, and is summed apart.
"""
import json
import sys

CHAPTERS = range(1, 10)
KINDS = ("bosses", "rematches", "rivals", "guards", "road")


def percent(won, fought):
    return "-" if fought == 0 else str(round(100 * won / fought))


def main(files):
    reports = [json.loads(open(name).read().strip().splitlines()[-1]) for name in files]
    sums = {c: {"battles": 0, "won": 0, "replays": [], "failures": {}, **{k: [0, 0] for k in KINDS}, "own": [0, 0]}
            for c in CHAPTERS}
    for report in reports:
        for row in report["chapters"]:
            chapter = sums.get(row["chapter"])
            if chapter is None:
                continue
            chapter["battles"] += row["battles"]
            chapter["won"] += row["won"]
            chapter["replays"].append(row["replays"])
            for kind in KINDS:
                chapter[kind][0] += row[kind]["battles"]
                chapter[kind][1] += row[kind]["won"]
            for enemy, score in row["by_boss"].items():
                boss = sums.get(int(enemy) // 100)
                if boss is not None:
                    boss["own"][0] += score["battles"]
                    boss["own"][1] += score["won"]
            for quest, count in row["failures"].items():
                chapter["failures"][quest] = chapter["failures"].get(quest, 0) + count

    def line(title, cell):
        print(f"| {title} | " + " | ".join(cell(sums[c]) for c in CHAPTERS) + " |")

    def rest(s):
        return s["won"] - s["bosses"][1], s["battles"] - s["bosses"][0]

    print(f"{len(reports)} seeds; cleared {[r['cleared'] for r in reports]}; "
          f"errors {sum(len(r.get('errors', [])) for r in reports)}")
    print("| Chapter | " + " | ".join(map(str, CHAPTERS)) + " |")
    print("|---|" + "---|" * len(CHAPTERS))
    line("Battles won, %", lambda s: percent(s["won"], s["battles"]))
    line("Boss / the rest, %", lambda s: percent(s["bosses"][1], s["bosses"][0]) + "/" + percent(*rest(s)))
    line("Boss won / fought", lambda s: f"{s['bosses'][1]}/{s['bosses'][0]}")
    line("Its own boss, wherever fought", lambda s: f"{s['own'][1]}/{s['own'][0]}")
    line("Rival, guards, road, %", lambda s: ", ".join(percent(s[k][1], s[k][0]) for k in KINDS[2:]))
    line("Most replays", lambda s: str(max(s["replays"], default=0)))
    line("Battles", lambda s: str(s["battles"]))
    misses = []
    for c in CHAPTERS:
        s = sums[c]
        if s["battles"] and not 0.6 <= s["won"] / s["battles"] <= 0.95:
            misses.append(f"chapter {c} wins {percent(s['won'], s['battles'])}%")
        won, fought = rest(s)
        if s["bosses"][0] and fought and s["bosses"][1] / s["bosses"][0] >= won / fought:
            misses.append(f"chapter {c}'s boss is no harder than the rest")
        if max(s["replays"], default=0) > 4:
            misses.append(f"chapter {c} needs {max(s['replays'])} replays")
    print("Failed runs by quest:", {c: sums[c]["failures"] for c in CHAPTERS if sums[c]["failures"]})
    after = [row for report in reports for row in report["chapters"] if row["chapter"] > CHAPTERS[-1]]
    if after:
        won, fought = sum(row["won"] for row in after), sum(row["battles"] for row in after)
        print(f"After the ending, which opens nothing: {percent(won, fought)}% of {fought} battles won, "
              f"at most {max(row['replays'] for row in after)} replays")
    print("Misses:", "; ".join(misses) if misses else "none")
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
