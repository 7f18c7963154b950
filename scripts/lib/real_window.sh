# For the scripts that run the real program, $vlmr: under Xvfb, with a home of its own, and by real
# mouse events. Every step waits for its line in the log, so a slow machine only takes longer.

home=$(mktemp -d)
log=$home/log
saves=$home/.local/share/vlmr/SaveData
preferences=$home/.config/vlmr/preferences.json
xvfb= game=

clean_up() {
  kill -KILL $game 2>/dev/null || true
  kill $xvfb 2>/dev/null || true
  wait 2>/dev/null
  rm -rf "$home"
}
trap clean_up EXIT

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME XDG_CONFIG_HOME LANGUAGE
export HOME=$home XDG_RUNTIME_DIR=$home LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1

fail() {
  echo "${0##*/}: $1" >&2
  uniq "$log" | tail -n 40 >&2 || true
  exit 1
}

# Repeats a command until it succeeds, for $PATIENCE seconds at most. The first argument says what is awaited.
await() {
  local deadline=$((SECONDS + ${PATIENCE:-120}))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "gave up waiting for $1"
    sleep 0.05
  done
}

logged() { grep -q "$1" "$log"; }
times_logged() { grep -c "$1" "$log" || true; }
logged_more_than() { (($(times_logged "$2") > $1)); }
last_logged() { grep "$1" "$log" | tail -n 1; }

# The program

start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$home/display" 2>"$log" &
  xvfb=$!
  await "Xvfb" test -s "$home/display"
  DISPLAY=:$(<"$home/display")
  export DISPLAY
}

find_window() { window=$(xdotool search --onlyvisible --name "Very Lively Museum Rooms"); }
has_ended() { ! kill -0 "$game" 2>/dev/null; }

launch() {
  : >"$log"
  VLMR_LOG=info "$vlmr" 2>>"$log" &
  game=$!
  await "the first frame" logged "First frame shown"
  await "the window" find_window
}

await_end() {
  await "the end of the game" has_ended
  wait "$game" || fail "it ended with status $?"
  game=
  ! logged "^error" || fail "it logged $(grep -m 1 "^error" "$log")"
}

terminate() {
  kill -TERM "$game"
  await_end
}

# The mouse. Places are pixels of a 1280 x 720 window; a name is a part of an object's path.

# Whether the mouse, put there, is known to be over that object. It wavers, so that there is always
# an event.
points_at() {
  ! has_ended || fail "it ended on the way to $1"
  xdotool mousemove --window "$window" $(($2 + RANDOM % 3)) "$3"
  [[ $(last_logged "Pointer over") == *$1* ]]
}

# Returns once the game has seen the click, so that clicks never pile up.
click() {
  local before
  before=$(times_logged "Pointer released")
  points_at "" "$1" "$2"
  xdotool click 1
  await "a click to arrive" logged_more_than "$before" "Pointer released"
}

# One click. It succeeds when it went down and came up on that control.
click_hits() {
  local before
  before=$(times_logged "Pressed .*$1")
  click "$2" "$3"
  logged_more_than "$before" "Pressed .*$1" && [[ $(last_logged "Pointer released") == *$1* ]]
}

try_to_press() { points_at "$@" && click_hits "$@"; }
# Presses the control as soon as it is there and responds.
press() { await "$1" try_to_press "$@"; }
# The same, clicking through the speech or the lesson that may be in the way.
insist() { await "$1" click_hits "$@"; }
