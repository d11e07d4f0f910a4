#!/usr/bin/env bash
# Checks every screen's tap targets against a thumb: lays each screen out at the smallest phone the
# game is made for (360 x 640 pt), prints any target under 44 x 44 pt or overlapping another, and
# fails when there is one. Then checks itself: the same check must fail on a button shrunk under a
# thumb's size (the TapTargets unit test, when the tests are built). A few seconds.
#   scripts/tap-check.sh [SKRUMBLE_BINARY]     default build/debug/skrumble
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/debug/skrumble}"
"$bin" --tap-check
tests="$(dirname "$bin")/skrumble_tests"
if [ -x "$tests" ]; then
  "$tests" --gtest_brief=1 --gtest_filter='TapTargets.*' >/dev/null
  echo "tap-check: a shrunk or overlapping button is caught"
fi
