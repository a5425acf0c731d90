#!/usr/bin/env bash
# Shots of the hint panel in three states of the whole-game playthrough (a new game, on
# the veranda, on the roof), the ad's offer in its place, the large text size and the
# ending's count, at the phone's two sizes, drawn by the game itself.
#   docs/art/hints/render.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: docs/art/hints/render.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../../..
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen

# play NAME SIZE ADS MARK TAIL: the playthrough up to the line beginning with MARK, then TAIL.
play() {
  awk -v mark="$4" 'index($0, mark) == 1 { exit } { print }' "$root/tests/playthrough/house.script" > "$work/$1.script"
  printf '%b' "$5" >> "$work/$1.script"
  rm -f "$work/prefs"
  "$build/hearthlight" --headless --window "$2" --ads "$3" --assets "$root/assets" --prefs "$work/prefs" \
    --script "$work/$1.script" > "$work/$1.log" 2>&1 || { cat "$work/$1.log"; exit 1; }
}
open='wait 1\ntap MenuButton\nwait 0.5\ntap HintEntry\nwait 0.3\n'
more='tap HintMore\nwait 0.3\ntap HintMore\nwait 0.3\n'

play early_tier1 540x960 fail-load "# 2." "${open}shot $here/early_tier1_540x960.png\n"
play early_offer 540x960 fill "# 2." "${open}${more}shot $here/early_offer_540x960.png\n"
play early_tier3 1080x1920 fail-load "# 2." "${open}${more}shot $here/early_tier3_1080x1920.png\n"
play veranda_tier1 1080x1920 fail-load "# 120." "${open}shot $here/veranda_tier1_1080x1920.png\n"
play veranda_tier3 540x960 fail-load "# 120." "${open}${more}shot $here/veranda_tier3_540x960.png\n"
for size in 540x960 1080x1920; do
  play roof_tier3 $size fail-load "# 230." "${open}${more}shot $here/roof_tier3_$size.png\n"
done
large='store SETTING_LARGE_TEXT 1\n'
play roof_tier2_large 540x960 fail-load "# 230." "${large}${open}tap HintMore\nwait 0.3\nshot $here/roof_tier2_large_540x960.png\n"
play roof_tier3_large 1080x1920 fail-load "# 230." "${large}${open}${more}shot $here/roof_tier3_large_1080x1920.png\n"
play ending 540x960 fail-load "# The ending:" "wait 9\nshot $here/ending_congratulation_540x960.png\n"
