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
    if args.pop("as_user", False) and os.geteuid() == 0:
        return as_ordinary_user(argv)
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


def as_ordinary_user(argv):
    """Runs the journey again as an ordinary user (nobody), for what root
    would not meet: root writes wherever the permissions say it may not. Its
    world lives in a folder of its own, the failure's pictures copied back."""
    import shutil
    import subprocess
    import tempfile
    home = tempfile.mkdtemp(prefix="tarnwick-user-")
    os.chmod(home, 0o777)
    artifacts = os.path.join(home, "artifacts")
    os.makedirs(artifacts)
    os.chmod(artifacts, 0o777)
    env = {k: v for k, v in os.environ.items() if not k.startswith(("XDG_", "HOME", "TMPDIR"))}
    env.update(HOME=home, TMPDIR=home)
    try:
        done = subprocess.run(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "/usr/bin/python3",
                               os.path.abspath(__file__), argv[1], artifacts, argv[3]], env=env)
        if os.listdir(artifacts):
            os.makedirs(argv[2], exist_ok=True)
            for name in os.listdir(artifacts):
                shutil.copy(os.path.join(artifacts, name), argv[2])
        return done.returncode
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
