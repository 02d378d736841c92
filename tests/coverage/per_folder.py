#!/usr/bin/env python3
"""Prints the line and branch coverage of each top folder of the tree from
the JSON summary that gcovr writes (--json-summary), one row a folder and a
total under them."""
import json
import sys

FOLDERS = ["platform", "data", "screenlib", "vuzo", "utilities"]


def percent(covered, total):
    return f"{100.0 * covered / total:5.1f}%" if total else "    -"


def main(summary_path):
    with open(summary_path, encoding="utf-8") as f:
        files = json.load(f)["files"]
    sums = {folder: [0, 0, 0, 0] for folder in FOLDERS + ["total"]}
    for entry in files:
        folder = entry["filename"].split("/", 1)[0]
        counts = [entry["line_covered"], entry["line_total"], entry["branch_covered"], entry["branch_total"]]
        for key in (folder, "total"):
            if key in sums:
                sums[key] = [a + b for a, b in zip(sums[key], counts)]
    print(f"{'folder':<10} {'lines':>22} {'branches':>22}")
    for folder, (lc, lt, bc, bt) in sums.items():
        print(f"{folder:<10} {lc:>7}/{lt:<7} {percent(lc, lt)} {bc:>7}/{bt:<7} {percent(bc, bt)}")


if __name__ == "__main__":
    main(sys.argv[1])
