#!/usr/bin/env bash
# Writes a contact sheet of the house's views as the game draws them, and one of the item
# close-ups, so every view can be looked at side by side.
#   tools/contact_sheet/contact_sheet.sh BUILD_DIR OUT_DIR [--prefs FILE] [VIEW_ID...]
# BUILD_DIR is a build with the game (any preset); OUT_DIR gets views/ID.png, views.png,
# closeups/NN.png and closeups.png. --prefs starts from a copy of a stored game, so views
# can be seen in a later state; without it they show a new game. Needs ImageMagick.
set -euo pipefail
build=${1:?usage: contact_sheet.sh BUILD_DIR OUT_DIR [--prefs FILE] [VIEW_ID...]}
out=${2:?usage: contact_sheet.sh BUILD_DIR OUT_DIR [--prefs FILE] [VIEW_ID...]}
shift 2
here=$(cd "$(dirname "$0")" && pwd)
assets=$here/../../assets
prefs=""
if [ "${1:-}" = "--prefs" ]; then prefs=${2:?--prefs needs a file}; shift 2; fi
ids=("$@")
if [ ${#ids[@]} -eq 0 ]; then
  # Every view, in board order, as the house file includes them.
  mapfile -t ids < <("$build/tools/contact_sheet/board_views")
  [ ${#ids[@]} -gt 0 ] || { echo "contact_sheet.sh: no views from $build/tools/contact_sheet/board_views" >&2; exit 1; }
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/views" "$out/closeups"
if [ -n "$prefs" ]; then cp "$prefs" "$work/game.prefs"; fi

{
  echo "wait 0.1"
  for id in "${ids[@]}"; do
    echo "set MoveManager.wallNo $id"
    echo "call MoveManager.Display"
    echo "wait 0.1"
    echo "shot $work/$id.png"
  done
} > "$work/sheet.script"
# Reduced motion: the sheet shows each view as it stands, not mid-way through the
# crossfade into it or at some moment of its ambient motion.
"$build/hearthlight" --headless --mute --ads off --reduced-motion --window 720x1280 --scene GameScene \
  --assets "$assets" --prefs "$work/game.prefs" --script "$work/sheet.script"

# The view window lies at canvas (0, 230), 700 x 600: pixels 10..710 x 110..710 at 720 x 1280.
tiles=()
for id in "${ids[@]}"; do
  /usr/bin/convert "$work/$id.png" -crop 700x600+10+110 +repage "$out/views/$id.png"
  tiles+=(-label "$id" "$out/views/$id.png")
done
/usr/bin/montage "${tiles[@]}" -tile 6x -geometry 350x300+6+6 -background '#0b1426' -font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
  -fill '#fff4c7' -pointsize 18 "$out/views.png"

# The text layers that preview a composed picture's lines (PIC.yaml beside PIC.svg, one
# line each, centred in its box) laid at X,Y; the game draws them with its own fonts.
composed_lines() {
  local yaml=$1 at_x=$2 at_y=$3
  [ -f "$yaml" ] || return 0
  sed -n 's/^ *- {text: "\(.*\)", font: [a-z]*, size: \([0-9]*\), color: "\(#[0-9a-fA-F]*\)", x: \([0-9]*\), y: \([0-9]*\), width: \([0-9]*\).*/\1|\2|\3|\4|\5|\6/p' "$yaml" |
    while IFS='|' read -r words size colour x y width; do
      echo "text:$(( at_x + x + width / 2 )),$(( at_y + y + size * 6 / 10 )),$size,$colour,${words//\\\"/\"}"
    done
}
festive=$(fc-list : file 2>/dev/null | grep -i -m1 lobster | cut -d: -f1 || true)

# Close-ups: each picture on the close-up panel, centred at (350, 290) as the game lays it.
tiles=()
for pic in "$assets"/pictures/items/closeup_*.svg; do
  n=$(basename "$pic" .svg); n=${n#closeup_}
  x=$(( 350 - $(sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$pic" | head -1) / 2 ))
  y=$(( 290 - $(sed -n 's/.*<svg[^>]* height="\([0-9]*\)".*/\1/p' "$pic" | head -1) / 2 ))
  mapfile -t words < <(composed_lines "${pic%.svg}.yaml" "$x" "$y")
  "$build/tools/svgrender/svgrender" ${festive:+--font "$festive"} "$out/closeups/$n.png" \
    "$assets/pictures/frame/closeup_panel.svg" "$pic@$x,$y" "${words[@]}"
  tiles+=(-label "$n" "$out/closeups/$n.png")
done
/usr/bin/montage "${tiles[@]}" -tile 8x -geometry 280x240+6+6 -background '#0b1426' -font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
  -fill '#fff4c7' -pointsize 18 "$out/closeups.png"
echo "wrote $out/views.png (${#ids[@]} views) and $out/closeups.png"
