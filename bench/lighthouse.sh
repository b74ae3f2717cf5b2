#!/usr/bin/env bash
# The page's Lighthouse scores as a phone on a slow network sees them
# (Lighthouse's mobile defaults: a 4x slower processor, a slow 4G network,
# simulated): the single file and the served edition, each from a web server
# on this machine, the median of RUNS runs each. Lighthouse comes from npm
# (bench/lighthouse/package.json), into the build folder; Debian's
# Chromium runs it.
# usage: bench/lighthouse.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-3}
tools=$build/web-lighthouse

source tools/install.sh
# A Node.js from elsewhere brings an npm of its own, which Debian's would conflict with.
command -v npm >/dev/null || installmissing npm
tools/web.sh "$build/web-edition" >/dev/null
mkdir -p "$tools"
cp bench/lighthouse/package.json bench/lighthouse/package-lock.json "$tools/"
(cd "$tools" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build/web-edition" \
    >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
sleep 1

for page in wavebend.html served/; do
    for run in $(seq "$runs"); do
        CHROME_PATH=/usr/bin/chromium "$tools/node_modules/.bin/lighthouse" \
            "http://127.0.0.1:$port/$page" --quiet --output=json \
            --output-path="$tools/run-$run.json" \
            --only-categories=performance,accessibility,best-practices \
            --chrome-flags="--headless=new --no-sandbox" >/dev/null 2>&1
    done
    /usr/bin/python3 - "$page" "$tools" "$runs" <<'EOF'
import json, statistics, sys
page, tools, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
reports = [json.load(open(f"{tools}/run-{run}.json")) for run in range(1, runs + 1)]
median = lambda values: statistics.median(values)
scores = {name: median([100 * r["categories"][name]["score"] for r in reports])
          for name in ("performance", "accessibility", "best-practices")}
metrics = {name: median([r["audits"][name]["numericValue"] for r in reports])
           for name in ("first-contentful-paint", "largest-contentful-paint", "speed-index",
                        "total-blocking-time", "cumulative-layout-shift")}
print(f"{page}: " + ", ".join(f"{k} {v:.0f}" for k, v in scores.items()) +
      f" (performance of each run: {', '.join(str(round(100 * r['categories']['performance']['score'])) for r in reports)})")
print("  " + ", ".join(f"{k} {v:.2f}" if k.startswith("cumulative") else f"{k} {v / 1000:.2f} s"
                       for k, v in metrics.items()))
EOF
done
