#!/usr/bin/python3
"""Draws the persona survey (orvante --survey) as survival along each stage.

    tools/survey_chart.py OUT_DIR SURVEY.json [SURVEY.json ...]

One figure per difficulty (survival-normal.png, survival-hard.png, survival-expert.png), a panel
per stage, a line per persona: for each checkpoint section, the share of trials that passed it
without losing a ship (solid) and the share that reached its end at all (dotted), with the mean
losses written under each point. Debian's python3-matplotlib draws it.
"""
import json
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

DIFFICULTY_NAMES = {0: "EXPERT", 1: "HARD", 2: "NORMAL"}
COLOURS = {"novice": "#d1495b", "average": "#edae49", "expert": "#00798c"}


def load(paths):
    """Rows of every file, grouped by difficulty."""
    by_difficulty = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            survey = json.load(f)
        for row in survey["sections"]:
            by_difficulty.setdefault(row["difficulty"], {"survey": survey["survey"], "rows": []})["rows"].append(row)
    return by_difficulty


def draw(difficulty, survey, rows, out_dir):
    stages = sorted({r["stage"] for r in rows})
    personas = [p["name"] for p in survey["personas"]]
    columns = min(4, len(stages))
    lines = (len(stages) + columns - 1) // columns
    fig, axes = plt.subplots(lines, columns, figsize=(3.4 * columns, 2.9 * lines), squeeze=False, sharey=True)
    for k, stage in enumerate(stages):
        ax = axes[k // columns][k % columns]
        sections = sorted({r["section"] for r in rows if r["stage"] == stage})
        for persona in personas:
            mine = {r["section"]: r for r in rows if r["stage"] == stage and r["persona"] == persona}
            xs = [s for s in sections if s in mine]
            if not xs:
                continue
            passed = [mine[s]["passed"] / mine[s]["trials"] for s in xs]
            reached = [mine[s]["reached"] / mine[s]["trials"] for s in xs]
            colour = COLOURS.get(persona)
            ax.plot(xs, passed, "o-", color=colour, label=persona, linewidth=2)
            ax.plot(xs, reached, ":", color=colour, linewidth=1)
            for x, p, r in zip(xs, passed, (mine[s] for s in xs)):
                ax.annotate(f"{r['mean_losses']:.1f}", (x, p), textcoords="offset points", xytext=(0, -12),
                            ha="center", fontsize=7, color=colour)
        ax.set_title(f"stage {stage}")
        ax.set_xticks(sections)
        ax.set_xticklabels([f"s{s}" for s in sections])
        ax.set_ylim(-0.12, 1.05)
        ax.grid(alpha=0.3)
        if k % columns == 0:
            ax.set_ylabel("passed without a loss")
    for k in range(len(stages), lines * columns):
        axes[k // columns][k % columns].axis("off")
    axes[0][0].legend(loc="lower left", fontsize=8)
    name = DIFFICULTY_NAMES.get(difficulty, str(difficulty))
    trials = survey["trials"]
    fig.suptitle(f"Survival per checkpoint section, {name}: {trials} trials per persona and section, "
                 f"seed {survey['seed']} (dotted: reached the end at all; numbers: mean losses)", fontsize=10)
    fig.tight_layout()
    path = os.path.join(out_dir, f"survival-{name.lower()}.png")
    fig.savefig(path, dpi=90)
    plt.close(fig)
    return path


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    out_dir = argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for difficulty, group in sorted(load(argv[2:]).items()):
        print(draw(difficulty, group["survey"], group["rows"], out_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
