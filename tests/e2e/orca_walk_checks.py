#!/usr/bin/python3
"""The screen-reader walk's judge on records with known faults: a short walk
(one step shown twice, as Alt+Left shows it again) heard right, then heard with
one fault each; every fault must be named, the right record must pass."""
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_walk import check_walk  # noqa: E402

STEPS = [("Tab", 10.0, None, "Deutsch"),
         ("space", 11.0, "A one\nA two", "Weiter"),
         ("Next", 12.0, "B one", None),
         ("alt+Left", 13.0, "A one\nA two", None),
         ("Next", 14.0, "B one", None)]
HEARD = [(9.0, "Korvanth  Mapping-Tutorial."),
         (10.1, "Deutsch push button."),
         (11.1, "Weiter push button."),
         (11.2, "notification A one\nA two"),
         (12.1, "notification B one"),
         (13.1, "notification A one\nA two"),
         (14.1, "notification B one")]


def without(t):
    return [u for u in HEARD if u[0] != t]


# (what is wrong, the record heard, what the judge must say; None: nothing)
CASES = [
    ("nothing", HEARD, None),
    ("a step repeated at once", HEARD + [(11.25, "notification A one\nA two")],
     "key 2 (space): the step was spoken 2 times"),
    ("a step repeated after the next key", HEARD + [(12.3, "notification A one\nA two")],
     "key 3 (Next): the step of key 2 (space) was spoken again"),
    ("a step repeated after the last key", HEARD + [(20.0, "notification A one\nA two")],
     "key 5 (Next): the step of key 2 (space) was spoken again"),
    ("a step not spoken", without(12.1),
     "key 3 (Next): the step's first line was not spoken before the next key"),
    ("a step spoken only after the next key", without(12.1) + [(13.05, "notification B one")],
     "key 4 (alt+Left): the step of key 3 (Next) was spoken again"),
    ("a step's second line not spoken", without(13.1) + [(13.1, "notification A one")],
     "key 4 (alt+Left): the step's line 'A two' was not spoken"),
    ("a step's second line only after the next key", without(11.2) + [(11.2, "notification A one"), (12.2, "A two")],
     "key 2 (space): the step's line 'A two' was not spoken"),
    ("the focus not spoken", without(11.1), "key 2 (space): Orca did not speak the focus 'Weiter'"),
]


def main():
    wrong = []
    for name, heard, expected in CASES:
        failures = []
        check_walk(STEPS, sorted(heard), failures)
        if expected is None and failures:
            wrong.append("%s: the judge said %s" % (name, failures))
        elif expected is not None and not any(f.startswith(expected) for f in failures):
            wrong.append("%s: the judge did not say %r but %s" % (name, expected, failures))
    for line in wrong:
        print("FAILED: " + line, file=sys.stderr)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
