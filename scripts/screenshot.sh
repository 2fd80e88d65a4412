#!/usr/bin/env bash
# Makes docs/screenshot.png from the real window: the starter dictionary, "ng" typed into the
# search box and the first word picked. Runs on a virtual screen; needs a built tree
# (scripts/run.sh or scripts/test.sh) and installs the screen tools it uses.
set -euo pipefail
cd "$(dirname "$0")/.."

app="${1:-build/release/app}"
export DEBIAN_FRONTEND=noninteractive
for package in xvfb imagemagick xdotool; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        { apt-get update -qq && apt-get install -y -qq --no-install-recommends "$package"; }
done

display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
screen_pid=$!
trap 'kill "$screen_pid" 2>/dev/null || true' EXIT
export DISPLAY="$display"
sleep 1

"$app/lorvani" &
app_pid=$!
trap 'kill "$app_pid" "$screen_pid" 2>/dev/null || true' EXIT
window=$(xdotool search --sync --name '^Lorvani$' | head -n 1)
sleep 1
xdotool type --delay 100 ng
sleep 0.5
# The first row of the list: the list starts 104 px into its panel, which starts 72 px down.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 16 + 60)) $((Y + 20 + 72 + 104 + 28)) click 1
sleep 0.5
import -window "$window" docs/screenshot.png
echo "wrote docs/screenshot.png"
