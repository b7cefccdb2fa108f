#!/usr/bin/env bash
# scripts/screenshot.sh PROGRAM FILE PICTURE
# Starts the program on the file in the X server of $DISPLAY (run.sh starts a
# virtual one), waits until a window of it is shown and painted, or until the
# program has ended, saves a picture of the screen and says what it holds, or
# why there is none. Exit status 0 when a picture was saved. The program is
# ended afterwards. SCREENSHOT_TIMEOUT: seconds to wait (default 120).
set -euo pipefail

app=$1
file=$2
shot=$3
timeout=${SCREENSHOT_TIMEOUT:-120}

work=$(mktemp -d)
# The program runs in a subshell of its own, which ends with the program's
# exit status; the shell's note of a program ended by a signal goes to the
# program's stderr file.
runner=''
finish() {
  if [ -n "$runner" ] && kill -0 "$runner" 2>/dev/null; then
    pkill -TERM -P "$runner" 2>/dev/null || true
    wait "$runner" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT
rm -f "$shot"

("$app" "$file" 2>"$work/stderr" || exit) 2>>"$work/stderr" &
runner=$!

say() { echo "run.sh: $*"; }

stderr_tail() {
  if [ -s "$work/stderr" ]; then
    echo "run.sh: the last lines it wrote to stderr:"
    tail -n 8 "$work/stderr" | sed 's/^/  /'
  else
    echo "run.sh: it wrote nothing to stderr."
  fi
}

# The windows of the program that are mapped now.
shown_windows() {
  local pid
  pid=$(pgrep -P "$runner" | head -n 1 || true)
  [ -z "$pid" ] || xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true
}

# What the picture holds, from the program's mapped windows: the boxes (of
# the dialog type, which names the normal type after it for window managers
# that do not know it) and the main window, with their titles.
describe() {
  local window main='' boxes=''
  for window in $(shown_windows); do
    local title
    title=$(xdotool getwindowname "$window" 2>/dev/null || true)
    if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'; then
      boxes="${boxes:+$boxes, }\"$title\""
    else
      main="\"$title\""
    fi
  done
  local name
  name=$(basename "$file")
  if [ -n "$main" ] && [ -z "$boxes" ]; then
    echo "the main window $main showing $name"
  elif [ -n "$main" ]; then
    echo "the main window $main with a box over it: $boxes"
  else
    echo "no main window yet: a box of the program waits for an answer about $name: $boxes"
  fi
}

# Shown and painted: a window is mapped and two pictures of the screen taken
# half a second apart are the same and not of one colour.
deadline=$((SECONDS + timeout))
previous=''
while :; do
  if ! kill -0 "$runner" 2>/dev/null; then
    status=0
    wait "$runner" || status=$?
    runner=''
    how="with exit code $status"
    [ "$status" -gt 128 ] && how="on signal SIG$(kill -l $((status - 128))) (exit code $status)"
    say "no screenshot: the program ended $how before it showed a window."
    stderr_tail
    exit 1
  fi
  if [ -n "$(shown_windows)" ]; then
    frame="$work/frame-$SECONDS-$RANDOM.png"
    import -window root "$frame"
    if [ -n "$previous" ] && [ "$(identify -format '%k' "$frame")" -gt 8 ] \
      && [ "$(compare -metric AE "$previous" "$frame" null: 2>&1 || true)" = "0" ]; then
      cp "$frame" "$shot"
      say "screenshot saved: $shot ($(describe))"
      exit 0
    fi
    previous=$frame
  fi
  if [ "$SECONDS" -ge "$deadline" ]; then
    if [ -n "$previous" ]; then
      cp "$previous" "$shot"
      say "screenshot saved: $shot ($(describe); still changing after $timeout s)"
      exit 0
    fi
    say "no screenshot: the program showed no window within $timeout s."
    stderr_tail
    exit 1
  fi
  sleep 0.5
done
