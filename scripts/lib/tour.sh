# The way through the museum, for scripts that have read real_window.sh.

is_in() { [[ $(last_logged "Scene loaded") == *": $1" ]]; }

tap_unless_in() { is_in "$1" || { click 20 500 && false; }; }
pass_title_into() { await "$1" tap_unless_in "$1"; }

# The first answer always ends with the same painting in the middle, and "Ask me again" below it.
pick_gallery() {
  local -A x=([Tree]=135 [Suprematism]=390 [CompositionRedBlueYellow]=640 [ZeduzeDuraru]=895
    [DarIrovUved]=1145)
  insist Option0 900 375
  await "the picker" points_at Picker 640 190
  await "the picker to rest" points_at Option0 900 665
  press "Rail/$1" "${x[$1]}" 190
  await "$1" is_in "$1"
}

open_wall() { insist ShowMenuButton 56 56; }

# A sign is no control, so what counts is the popup that it opens.
click_sign() {
  [[ $(last_logged "Pointer over") == *Popup* ]] && return
  points_at "To$1" "$2" 56 && click "$2" 56
  false
}

# From the open wall.
leave_for() {
  local -A x=([FrontDesk]=250 [CompositionRedBlueYellow]=480 [ZeduzeDuraru]=720 [DarIrovUved]=950)
  await "the sign of $1" click_sign "$1" "${x[$1]}"
  press YesButton 530 398
  await "$1" is_in "$1"
}

# Draws a trunk, and signs the tree with that name.
paint_tree() {
  await "the canvas" points_at DrawingArea 480 620
  xdotool mousedown 1
  for y in 560 500 440 380 320; do xdotool mousemove --window "$window" 500 $y sleep 0.05; done
  xdotool mouseup 1
  press KeepButton 1060 575
  await "the question for a name" points_at SubmitButton 835 378
  xdotool type "$1"
  xdotool key Return
  await "the next canvas" points_at DrawingArea 480 620
}

# From a first visit's title to each gallery and its wall. Ends at the Composition gallery's wall.
tour_galleries() {
  pass_title_into FrontDesk
  pick_gallery Tree
  paint_tree Ann
  open_wall
  leave_for FrontDesk
  pick_gallery Suprematism
  open_wall
  for gallery in ZeduzeDuraru DarIrovUved CompositionRedBlueYellow; do
    leave_for $gallery
    open_wall
  done
}
