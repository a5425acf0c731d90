#!/usr/bin/env bash
# Composes the sample sheets and renders every sheet of docs/art.md to PNG
# with svgrender, which draws exactly as the game does.
#   docs/art/render.sh BUILD_DIR     (a build with the SDL tools)
set -euo pipefail
build=${1:?usage: docs/art/render.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
pictures=$here/../../assets/pictures
font=/usr/share/fonts/opentype/lobster/lobster.otf
sans=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
export SDL_VIDEODRIVER=offscreen
render() { "$build/tools/svgrender/svgrender" "$@"; }

"$build/tools/svgcompose/svgcompose" "$here"/*.compose.yaml "$pictures"/*/*.compose.yaml

render --font "$sans" "$here/palette.png" "$here/palette.svg" \
  "text:360,24,20,#f4ead2,Night blues" \
  "text:83,102,13,#f4ead2,night-deep" \
  "text:83,119,13,#aebfd8,#0b1426" \
  "text:221,102,13,#f4ead2,night" \
  "text:221,119,13,#aebfd8,#14213d" \
  "text:359,102,13,#f4ead2,night-sky" \
  "text:359,119,13,#aebfd8,#1f3461" \
  "text:497,102,13,#f4ead2,dusk" \
  "text:497,119,13,#aebfd8,#3a5a8c" \
  "text:635,102,13,#f4ead2,moon-blue" \
  "text:635,119,13,#aebfd8,#8fb0d9" \
  "text:360,134,20,#f4ead2,Snow whites" \
  "text:83,212,13,#f4ead2,snow" \
  "text:83,229,13,#aebfd8,#f5f8fc" \
  "text:221,212,13,#f4ead2,snow-shade" \
  "text:221,229,13,#aebfd8,#dce6f2" \
  "text:359,212,13,#f4ead2,snow-shadow" \
  "text:359,229,13,#aebfd8,#aebfd8" \
  "text:497,212,13,#f4ead2,ice" \
  "text:497,229,13,#aebfd8,#cfe8f6" \
  "text:635,212,13,#f4ead2,grey" \
  "text:635,229,13,#aebfd8,#6f7580" \
  "text:360,244,20,#f4ead2,Deep reds" \
  "text:83,322,13,#f4ead2,holly" \
  "text:83,339,13,#aebfd8,#b3202a" \
  "text:221,322,13,#f4ead2,berry" \
  "text:221,339,13,#aebfd8,#e0403f" \
  "text:359,322,13,#f4ead2,wine" \
  "text:359,339,13,#aebfd8,#741621" \
  "text:497,322,13,#f4ead2,ribbon-dark" \
  "text:497,339,13,#aebfd8,#4f0d15" \
  "text:635,322,13,#f4ead2,brick" \
  "text:635,339,13,#aebfd8,#8c3b2b" \
  "text:360,354,20,#f4ead2,Pine greens" \
  "text:83,432,13,#f4ead2,pine-dark" \
  "text:83,449,13,#aebfd8,#143826" \
  "text:221,432,13,#f4ead2,pine" \
  "text:221,449,13,#aebfd8,#1f5c3a" \
  "text:359,432,13,#f4ead2,pine-light" \
  "text:359,449,13,#aebfd8,#3d8a52" \
  "text:497,432,13,#f4ead2,moss" \
  "text:497,449,13,#aebfd8,#79b26a" \
  "text:635,432,13,#f4ead2,grey-dark" \
  "text:635,449,13,#aebfd8,#434851" \
  "text:360,464,20,#f4ead2,Candle gold" \
  "text:83,542,13,#f4ead2,flame" \
  "text:83,559,13,#aebfd8,#fff4c7" \
  "text:221,542,13,#f4ead2,candle" \
  "text:221,559,13,#aebfd8,#f7c84f" \
  "text:359,542,13,#f4ead2,gold" \
  "text:359,559,13,#aebfd8,#d9a23a" \
  "text:497,542,13,#f4ead2,brass" \
  "text:497,559,13,#aebfd8,#9c6b1f" \
  "text:635,542,13,#f4ead2,ember" \
  "text:635,559,13,#aebfd8,#e8702a" \
  "text:360,574,20,#f4ead2,Wood browns" \
  "text:83,652,13,#f4ead2,wood-dark" \
  "text:83,669,13,#aebfd8,#3a2216" \
  "text:221,652,13,#f4ead2,wood" \
  "text:221,669,13,#aebfd8,#5e3a22" \
  "text:359,652,13,#f4ead2,wood-mid" \
  "text:359,669,13,#aebfd8,#80532f" \
  "text:497,652,13,#f4ead2,wood-light" \
  "text:497,669,13,#aebfd8,#aa7647" \
  "text:635,652,13,#f4ead2,wood-glint" \
  "text:635,669,13,#aebfd8,#d2a370" \
  "text:360,684,20,#f4ead2,Paper, wax, stone" \
  "text:83,762,13,#f4ead2,parchment" \
  "text:83,779,13,#aebfd8,#f3e4c1" \
  "text:221,762,13,#f4ead2,parchment-shade" \
  "text:221,779,13,#aebfd8,#d8bf8f" \
  "text:359,762,13,#f4ead2,ink" \
  "text:359,779,13,#aebfd8,#3b2a1d" \
  "text:497,762,13,#f4ead2,cream" \
  "text:497,779,13,#aebfd8,#f4ead2" \
  "text:635,762,13,#f4ead2,stone" \
  "text:635,779,13,#aebfd8,#7d746c"
render --font "$sans" "$here/pairs.png" "$here/pairs.svg" \
  "text:90,146,17,#f4ead2,red" "text:90,170,17,#f4ead2,heart" "text:230,146,17,#f4ead2,green" \
  "text:230,170,17,#f4ead2,tree" "text:370,146,17,#f4ead2,gold" "text:370,170,17,#f4ead2,star" \
  "text:510,146,17,#f4ead2,blue" "text:510,170,17,#f4ead2,snowflake" "text:641,146,17,#f4ead2,white" \
  "text:641,170,17,#f4ead2,ring"
render "$here/controls.png" "$here/controls.svg"
render "$here/sample_view.png" "$here/sample_view.svg"

cd "$pictures"
slots=()
for row in 840 980; do
  for x in 15 155 295 435 575; do slots+=("frame/slot.svg@$x,$row"); done
done
render "$here/screen.png" frame/background.svg "$here/sample_view.svg@10,110" frame/view_border.svg@0,100 \
  frame/back.svg@10,720 frame/menu_button.svg@600,720 "${slots[@]}" \
  pieces/marks/heart.svg@50,875 pieces/marks/star.svg@190,875 pieces/marks/tree.svg@330,875 \
  pieces/marks/snowflake.svg@50,1015 frame/slot_selected.svg@155,840 frame/slot_used.svg@295,840
render --font "$font" "$here/title.png" title/background.svg title/name_ribbon.svg@30,250 \
  "text:360,370,100,#fff4c7,Hearthlight" title/button_new_game.svg@180,957 "text:360,1007,44,#fff4c7,New game" \
  title/button_continue.svg@180,1072 "text:360,1122,44,#fff4c7,Continue" title/link_privacy.svg@210,1188 \
  "text:360,1224,30,#3b2a1d,Privacy policy" title/song_bell.svg@40,640
render --font "$font" "$here/ending.png" frame/ending_clear.svg frame/ending_congratulation.svg@30,140 \
  "text:360,265,64,#fff4c7,Well done!"
# The menu's entries stand 120 apart from y 135 (the first place free for a third entry).
render --font "$font" --bg '#34507e' "$here/menu.png" frame/menu_panel.svg frame/close.svg@436,14 \
  "text:260,84,48,#3b2a1d,Menu" frame/menu_walkthrough.svg@80,255 "text:330,310,36,#fff4c7,Walkthrough" \
  frame/menu_settings.svg@80,375 "text:330,430,36,#fff4c7,Settings"
# The settings panel as the scene lays it out (settings.yaml): rows 118 apart from y 140.
render --font "$font" --bg '#34507e' "$here/settings.png" frame/settings_panel.svg frame/close.svg@476,14 \
  "text:280,78,48,#3b2a1d,Settings" frame/menu_music_on.svg@100,140 "text:350,195,36,#fff4c7,Music on" \
  frame/setting_on.svg@100,258 "text:350,313,30,#fff4c7,Sound effects" \
  frame/setting_off.svg@100,376 "text:350,431,30,#fff4c7,Large text" \
  frame/setting_off.svg@100,494 "text:350,549,30,#fff4c7,Reduced motion" \
  frame/setting_off.svg@100,612 "text:350,667,30,#fff4c7,Show what I can tap" \
  frame/setting_on.svg@100,730 "text:350,785,30,#fff4c7,Left-hand layout"
