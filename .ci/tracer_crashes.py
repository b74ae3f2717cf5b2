#!/usr/bin/env python3
"""Exits 0 when each failed test of a CTest JUnit file failed only because
LeakSanitizer's own tracer crashed as the program ended, after everything
passed and with no report from a sanitizer; otherwise names the others and
exits 1."""
import sys
import xml.etree.ElementTree as ElementTree

CRASH = ("Tracer caught signal", "LeakSanitizer has encountered a fatal error")
FINDINGS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "[  FAILED  ]")


def crashedonly(output):
    return all(word in output for word in CRASH) and not any(word in output for word in FINDINGS)


def main(path):
    failed = [case for case in ElementTree.parse(path).getroot().iter("testcase")
              if case.get("status") == "fail"]
    others = [case.get("name") for case in failed
              if not crashedonly(case.findtext("system-out") or "")]
    for name in others:
        print(f"failed, not only by the tracer's crash: {name}", file=sys.stderr)
    return 1 if others or not failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
