#!/usr/bin/env bash
# Writes the motion sheet: each view and screen that moves by itself, at four moments a
# quarter of a second apart, side by side, as the game draws them.
#   docs/art/motion_sheet.sh BUILD_DIR [OUT_DIR]
# BUILD_DIR is a build with the game; OUT_DIR (default docs/art) gets motion_views.png
# (one row a view, the view window at 720 x 1280) and motion_screens.png (the title and
# the final screen, at half size). The candles and the lantern are lit for their rows.
# Needs ImageMagick (/usr/bin/convert).
set -euo pipefail
build=${1:?usage: motion_sheet.sh BUILD_DIR [OUT_DIR]}
here=$(cd "$(dirname "$0")" && pwd)
out=${2:-$here}
assets=$here/../../assets
views=(MAE DANRO USIRO CANDLE CANDLEUP SOTONIDAN HIDARI BERANDA UE UETUKUE SANTAPASS SUZI SOTOTUKUE TOUUP KORI)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # SCENE SCRIPT
  "$build/hearthlight" --headless --mute --ads off --window 720x1280 --scene "$1" --assets "$assets" \
    --prefs "$work/game.prefs" --script "$2" >/dev/null
}
moments() {  # NAME: four shots 0.25 s apart
  for i in 0 1 2 3; do echo "shot $work/$1_$i.png"; echo "wait 0.25"; done
}
{
  echo "wait 0.1"
  echo "set ItemManager.fire_In 1"
  echo "set ItemManager.fire2_In 1"
  for v in "${views[@]}"; do
    echo "set MoveManager.wallNo $v"
    echo "call MoveManager.Display"
    echo "wait 0.2"  # past the crossfade from the view before
    moments "$v"
  done
  echo "call MoveManager.OPENURL"
  echo "wait 0.1"
  moments final
} > "$work/views.script"
run GameScene "$work/views.script"
{ echo "wait 2"; moments title; } > "$work/title.script"
run TitleScene "$work/title.script"
rows=()
for v in "${views[@]}"; do
  # The view window lies at canvas (0, 230), 700 x 600: pixels 10..710 x 110..710.
  for i in 0 1 2 3; do /usr/bin/convert "$work/${v}_$i.png" -crop 700x600+10+110 +repage "$work/${v}_c$i.png"; done
  /usr/bin/convert "$work/${v}_c"{0,1,2,3}.png -bordercolor "#0b1426" -border 6 +append "$work/row_$v.png"
  rows+=("$work/row_$v.png")
done
/usr/bin/convert "${rows[@]}" -append "$out/motion_views.png"
for s in title final; do
  for i in 0 1 2 3; do /usr/bin/convert "$work/${s}_$i.png" -resize 50% -bordercolor "#0b1426" -border 6 "$work/${s}_h$i.png"; done
  /usr/bin/convert "$work/${s}_h"{0,1,2,3}.png +append "$work/row_$s.png"
done
/usr/bin/convert "$work/row_title.png" "$work/row_final.png" -append "$out/motion_screens.png"
echo "wrote $out/motion_views.png and $out/motion_screens.png"
