#!/usr/bin/env bash
# Plays shots.script headless at 540 x 960 and lays each effect's frames side by side
# in docs/art/feedback/NAME.png (ImageMagick's convert).
#   docs/art/feedback/render.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: docs/art/feedback/render.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen "$build/hearthlight" --headless --window 540x960 \
  --assets "$here/../../../assets" --prefs "$work/p.prefs" --script "$here/shots.script" >/dev/null)
sheet() {  # NAME CROP FRAME...
  local name=$1 crop=$2
  shift 2
  local frames=()
  for f in "$@"; do frames+=("$work/$f.png"); done
  /usr/bin/convert "${frames[@]}" -crop "$crop" +repage -bordercolor '#0b1426' -border 4 +append "$here/$name.png"
}
view=540x470+0+75      # the view window and the navigation strip
screen=540x960+0+0
sheet shake 200x160+170+330 shake_0 shake_1 shake_2
sheet rattle "$view" rattle_1 rattle_2
sheet lid "$view" lid_1 lid_2 lid_3
sheet fly "$screen" fly_1 fly_2 fly_3 fly_4
sheet crossfade "$view" fade_1 fade_2 fade_3
sheet glint "$view" glint_1
sheet tally "$view" tally_1
sheet last_door "$view" door_1 door_2 door_3 door_4
