#!/usr/bin/env python3
"""Every recorded wavetrace script gives the same text through the page's
wavebend.trace as through wavetrace, and the same message for what wavetrace
refuses; the page's own read-outs stay as they were. In headless Chromium,
or in the engine named.

usage: test_trace.py WAVEBEND_HTML RECORDED_JSON [chromium|firefox]"""
import json
import sys

from browser import launch

PREFIX = "wavetrace: "
# tools::pageoutput
LIMIT = "the output would be longer than 67108864 bytes"


def main():
    page, recorded = sys.argv[1], json.load(open(sys.argv[2]))
    engine = sys.argv[3] if len(sys.argv) > 3 else "chromium"
    failures = []
    with launch(engine) as browser:
        browser.open(page)
        before = browser.evaluate("document.getElementById('rixotext').innerText")
        browser.evaluate("window.traced = []")
        for number, run in enumerate(recorded):
            browser.evaluate(f"""(() => {{
                try {{ traced[{number}] = {{ text: wavebend.trace({json.dumps(run["script"])}) }}; }}
                catch (error) {{
                  traced[{number}] = {{ error: error instanceof Error, message: error.message }};
                }}
                return traced[{number}].text === undefined ? 0 : traced[{number}].text.length;
            }})()""")
            got = browser.evaluate(f"traced[{number}]")
            if run["status"] == 0:
                if got.get("text") != run["stdout"]:
                    failures.append((run["script"], "output differs", got.get("message")))
            else:
                message = run["stderr"].removeprefix(PREFIX).rstrip("\n")
                if not got.get("error") or got.get("message") != message:
                    failures.append((run["script"], f"want Error {message!r}", got))
            browser.evaluate(f"delete traced[{number}]")
        # More than the page takes: refused once it passes the limit, in seconds, not
        # after ten million ticks; and the next trace is whole again.
        refused = browser.evaluate("""(() => {
            try { wavebend.trace("start\\ntick 10000000\\n"); return "taken"; }
            catch (error) { return error.message; }
        })()""")
        if refused != LIMIT:
            failures.append(("start\ntick 10000000\n", f"want Error {LIMIT!r}", refused))
        taken = next(run for run in recorded if run["status"] == 0)
        if browser.evaluate(f"wavebend.trace({json.dumps(taken['script'])})") != taken["stdout"]:
            failures.append((taken["script"], "output differs after the refusal", ""))
        after = browser.evaluate("document.getElementById('rixotext').innerText")
        if before != after:
            failures.append(("(page)", "the read-outs changed", after))
        errors = browser.errors()
    for script, what, detail in failures[:20]:
        print(f"FAIL {script!r}: {what}: {str(detail)[:300]}")
    if errors:
        print("console errors:", errors)
    print(f"{engine}: {len(recorded) - len(failures)} of {len(recorded)} scripts agree")
    return 1 if failures or errors else 0


if __name__ == "__main__":
    sys.exit(main())
