#!/usr/bin/env bash
# The game in a real window on a virtual display, driven by real key events:
#  1. in play, Escape opens the pause menu and the program keeps running; Escape again resumes;
#     told to end (as closing the window does), it ends with exit 0;
#  2. on the main menu, Escape asks whether to exit, and its Yes ends the program with exit 0.
# Usage: tools/window-check.sh [BINARY]   (default build/release/app/nightspire)
# Needs Xvfb and xdotool (tools/deps.sh installs them for the tests).
set -u
bin=${1:-build/release/app/nightspire}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "window check: $tool is missing (tools/deps.sh --tests installs it)"; exit 1; }
done
[ -x "$bin" ] || { echo "window check: no $bin"; exit 1; }

work=$(mktemp -d)
xpid="" gpid=""
cleanup() {
  [ -n "$gpid" ] && kill -KILL "$gpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number on fd 3.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 1 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "window check: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")

fail() {
  echo "window check: $1"
  echo "--- the game's last lines:"
  grep -v "DISTANCE\|ZERO\|EXECUT\|ExecuteState\|exitTime\|EXIT STATE\|START ANIM\|TRYING" "$work/game.err" | tail -n 15
  exit 1
}
running() { kill -0 "$gpid" 2>/dev/null; }
said() { grep -qx "$1" "$work/game.err"; }
count() { grep -cx "$1" "$work/game.err"; }
press() { xdotool key --clearmodifiers "$1"; }
start_game() {  # arguments for the game
  : >"$work/game.err"
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin" --data-dir "$work/data" --log "" "$@" \
    >/dev/null 2>"$work/game.err" &
  gpid=$!
  for _ in $(seq 1 100); do xdotool search --name Nightspire >/dev/null 2>&1 && break; sleep 0.1; done
  running || fail "the game ended at start"
  # Keys go to the focused window; there is no window manager to give it the focus.
  xdotool search --name Nightspire windowfocus >/dev/null 2>&1
}
wait_end() {  # seconds; sets rc
  rc=""
  for _ in $(seq 1 $(($1 * 10))); do running || break; sleep 0.1; done
  running && return 1
  wait "$gpid"
  rc=$?
  gpid=""
  return 0
}

# 1. Escape in play.
start_game --scene Floor1
for _ in $(seq 1 200); do said "Floor title: Floor 1" && break; running || break; sleep 0.1; done
said "Floor title: Floor 1" || fail "Floor1 never loaded"
# Until the hero steps out of the arrival door, Escape has nothing to pause: press it once
# a second until the pause menu says it opened.
for _ in $(seq 1 20); do
  press Escape
  sleep 1
  running || fail "Escape ended the program"
  said "Pause" && break
done
said "Pause" || fail "Escape in play never opened the pause menu"
sleep 1
running || fail "the program ended with the pause menu open"
[ "$(count Pause)" -eq 1 ] || fail "the pause menu opened more than once"
press Escape
sleep 1
said "Resume" || fail "Escape did not close the pause menu"
running || fail "the program ended on resuming"
kill -TERM "$gpid"
wait_end 10 || fail "the game did not end when told to"
[ "$rc" -eq 0 ] || fail "the game told to end exited $rc, not 0"
echo "window check: Escape in play opened the pause menu, Escape again resumed, the end exited 0"

# 2. Escape on the main menu, then the exit dialog's Yes.
start_game --scene MainScreen
for _ in $(seq 1 200); do said "currentMusic Music/menu_theme.ogg" && break; running || break; sleep 0.1; done
sleep 1.5  # its fade-in
running || fail "the main menu ended by itself"
press Escape
for _ in $(seq 1 30); do said "Dialog: Exit Game" && break; running || break; sleep 0.1; done
running || fail "Escape on the main menu ended the program without asking"
said "Dialog: Exit Game" || fail "Escape on the main menu did not ask whether to exit"
sleep 0.5
# The dialog comes up with No focused; Yes is to its left.
press Left
sleep 0.3
press Return
wait_end 10 || fail "the exit dialog's Yes did not end the program"
[ "$rc" -eq 0 ] || fail "the exit dialog's Yes exited $rc, not 0"
echo "window check: Escape on the main menu asked, and its Yes ended the program with exit 0"
