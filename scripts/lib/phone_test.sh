#!/usr/bin/env bash
# The browser build's phone test (web/phone_test.mjs) on build-web/, as ctest's "browser.phone".
# Where it cannot run it says why in one line and exits 77 (ctest's skip).
# --why: only that line (exit 77), or nothing when the test can run (exit 0).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
reason=""
if [ ! -f "$root/build-web/app/web/numberrun.html" ]; then
  reason="no browser build in build-web/ (scripts/web makes it; CI builds it first)"
elif ! command -v chromium >/dev/null; then
  reason="no Chromium here (scripts/setup test installs it)"
elif ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  reason="no node.js and npm here (scripts/setup test installs them)"
fi
if [ -n "$reason" ]; then
  echo "browser phone test skipped: $reason"
  exit 77
fi
[ "${1:-}" = --why ] && exit 0
cd "$root/web"
[ -d node_modules/playwright-core ] || npm install --no-audit --no-fund --silent
exec node phone_test.mjs "$root/build-web/app/web" "$root/build-web/screenshots"
