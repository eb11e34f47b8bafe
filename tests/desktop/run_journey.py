#!/usr/bin/python3
"""Runs one journey of the desktop rig in a world of its own.

  run_journey.py --list
  run_journey.py PROGRAM_DIR ARTIFACTS_DIR JOURNEY

Exit 0 when the journey passes, or fails while it is marked as an expected
failure; 1 when it fails, or passes while still marked (take the mark off).
"""
import os
import sys
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from journeys import JOURNEYS  # noqa: E402


def main(argv):
    if argv[1:] == ["--list"]:
        print(";".join(name for name, *_ in JOURNEYS))
        return 0
    program_dir, artifacts, wanted = argv[1:4]
    name, run, args, xfail = next(j for j in JOURNEYS if j[0] == wanted)
    from rig import World
    failure = None
    with World(program_dir, name, artifacts) as world:
        try:
            run(world, **args)
            if not world.running():
                failure = "the program ended during the journey"
        except Exception as error:
            failure = f"{type(error).__name__}: {error}"
            if not isinstance(error, AssertionError):
                failure += "\n" + traceback.format_exc()
        if failure:
            failure += "\n" + world.report()
    if failure is None and xfail is None:
        print(f"{name}: passed")
        return 0
    if failure is None:
        print(f"{name}: passes now, though marked as an expected failure until issue {xfail}: take the mark off")
        return 1
    if xfail is not None:
        print(f"{name}: expected failure, until issue {xfail}\n{failure}")
        return 0
    print(f"{name}: FAILED\n{failure}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
