#!/usr/bin/env python3
"""The command line as a script meets it: the real binary run on the data set
beside it, each case of the table with its exit status, what it says and, for
JSON, what a parser reads back. The same table runs on the Windows build under
wine (check_cli.py --runner wine build-windows/tarnwick-cli.exe).

Usage: check_cli.py [--runner PROGRAM] BINARY
"""
import json
import subprocess
import sys

# (arguments, exit status, words standard output holds, words standard error starts with)
CASES = [
    (["--help"], 0, "Subcommands:", ""),
    (["run", "--help"], 0, "--avoid-faction", ""),
    (["fit", "--help"], 0, "--objective", ""),
    (["prices", "Planet New London"], 0, "Commodity", ""),
    (["prices", "planet new london", "--format", "tsv"], 0, "Commodity\tCost\tSold", ""),
    (["sells", "cardamine"], 0, "Std Price", ""),
    (["trades", "Planet New London", "--jumps", "2"], 0, "round trips within 2 jumps", ""),
    (["ship", "Anubis"], 0, "Very Heavy Fighter", ""),
    (["way", "New London", "Magellan"], 0, "New London \u2192 Manchester by gate", ""),
    (["run", "--from", "Planet New London", "--hold", "140", "--credits", "10,000", "--hops", "3"], 0,
     "This run is the best possible.", ""),
    (["fit", "Anubis", "--level", "20", "--budget", "50000"], 0, "This fit is the best possible: ", ""),
    (["prices", "Planet New Londn"], 2, "", "No base 'Planet New Londn'. Did you mean Planet New London?"),
    (["sells", "cardamime"], 2, "", "No commodity 'cardamime'. Did you mean cardamine?"),
    (["trades", "planet"], 2, "", "'planet' names more than one base"),
    (["run", "--from", "Planet New London", "--hold", "0", "--credits", "1000"], 2, "", "Hold: a whole number"),
    (["run", "--from", "Planet New London", "--hold", "140", "--credits", "1000", "--hops", "9"], 2, "",
     "Hops: a whole number from 1 to 8."),
    (["run", "--from", "Planet New London", "--hold", "140", "--credits", "0"], 1, "", ""),
    (["fit", "Anubis", "--level", "1"], 1, "", "A player of level 1 cannot buy or use Anubis: it needs level 16."),
    (["way", "New London", "Atlantis"], 2, "", "No system 'Atlantis'."),
    (["fly"], 2, "", "tarnwick-cli: "),
    (["--format", "xml", "prices", "Planet New London"], 2, "", "tarnwick-cli: "),
]

SHARED_RUN = """Tarnwick run 1
From: Planet New London
Hold: 140
Credits: 10,000
Hops: 3
Jumps per hop: 3
Back to origin: no
No base twice: no
Best by: Total profit
Plan:
"""


def run(command, arguments, stdin=None):
    done = subprocess.run(command + arguments, input=stdin, capture_output=True, timeout=600,
                          encoding="utf-8", errors="replace")
    return done.returncode, done.stdout, done.stderr


def main():
    arguments = sys.argv[1:]
    command = []
    if arguments[:1] == ["--runner"]:
        command.append(arguments[1])
        arguments = arguments[2:]
    command.append(arguments[0])
    failures = []

    def check(what, ok, detail=""):
        if not ok:
            failures.append(f"{what}: {detail}")

    for case, status, out_words, err_words in CASES:
        code, out, err = run(command, case)
        what = " ".join(case)
        check(what, code == status, f"exit {code}, wanted {status}; said {err!r}")
        check(what, out_words in out, f"no {out_words!r} in {out[:400]!r}")
        check(what, err.startswith(err_words), f"said {err!r}, wanted {err_words!r}")
        if status == 2:
            check(what, out == "", f"wrote {out[:200]!r} though refused")

    # JSON read back by a parser: every figure a number, the rows as the text's.
    code, out, err = run(command, ["run", "--from", "Planet New London", "--hold", "140", "--credits", "10000",
                                   "--hops", "3", "--format", "json"])
    check("run json", code == 0, err)
    plan = json.loads(out) if code == 0 else {}
    check("run json", isinstance(plan.get("profit"), int) and plan["profit"] > 0, out[:300])
    check("run json", all(isinstance(h["cost"], int) and isinstance(h["creditsAfter"], int) for h in plan.get("plan", [])))
    check("run json", plan.get("best") is True, out[:300])
    _, tsv, _ = run(command, ["run", "--from", "Planet New London", "--hold", "140", "--credits", "10000",
                              "--hops", "3", "--format", "tsv"])
    rows = [line.split("\t") for line in tsv.splitlines() if line[:1].isdigit() and "\t" in line]
    check("run tsv rows", [int(r[7]) for r in rows] == [h["profit"] for h in plan.get("plan", [])], tsv)

    # The shared run: read from standard input, planned to the same answer.
    code, shared, err = run(command, ["run", "--text", "-", "--share"], SHARED_RUN)
    check("shared run", code == 0 and shared.startswith(SHARED_RUN), err + shared)
    code, again, err = run(command, ["run", "--text", "-", "--format", "json"], shared)
    check("shared run planned again", code == 0 and json.loads(again)["profit"] == plan.get("profit"), err)
    code, out, err = run(command, ["run", "--text", "-"], SHARED_RUN.replace("run 1", "run 2"))
    check("later shared run", code == 2 and out == "" and "another version" in err, err)
    code, out, err = run(command, ["run", "--text", "-"], SHARED_RUN.replace("Hold: 140\n", ""))
    check("damaged shared run", code == 2 and out == "" and err.startswith("The shared run is damaged"), err)

    for failure in failures:
        print("FAILED", failure)
    print(f"{len(CASES) + 7 - len(failures)} checks passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
