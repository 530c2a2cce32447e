#!/usr/bin/env bash
# Runs the program where it cannot start and expects, each time, one line on stderr and a non-zero exit.
# Usage: exits_test.sh path/to/velmora
set -uo pipefail
program=$(realpath "$1")
install=$(dirname "$program")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# A copy of the installation whose resources and baked files are links, so that one of them can be spoilt.
# The program finds its installation from its own path, so it is copied rather than linked.
make_install() {
  local folder=$scratch/$1
  mkdir -p "$folder/resources" "$folder/baked"
  ln "$program" "$folder/velmora" 2>/dev/null || cp "$program" "$folder/velmora"
  for entry in "$install"/resources/* "$install"/resources/.[!.]*; do
    [[ -e $entry ]] && ln -s "$(realpath "$entry")" "$folder/resources/"
  done
  for entry in "$install"/baked/*; do ln -s "$(realpath "$entry")" "$folder/baked/"; done
  echo "$folder"
}

expect_one_line() {
  local name=$1
  shift
  local status
  timeout 60 "$@" --data-dir "$scratch/data" >"$scratch/out" 2>"$scratch/err" </dev/null
  status=$?
  local lines
  lines=$(wc -l <"$scratch/err")
  if ((status == 0 || status == 124)) || ((lines != 1)) || ! grep -q '^velmora: ' "$scratch/err"; then
    echo "FAIL $name: exit status $status, $lines lines on stderr:"
    sed 's/^/  | /' "$scratch/err"
    ((failures++))
  else
    echo "ok   $name: $(cat "$scratch/err")"
  fi
}

no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)

expect_one_line "an unknown flag" "$program" --bogus
expect_one_line "a bad size" "$program" --size 12
expect_one_line "a bad seed" "$program" --seed abc

broken=$(make_install broken-settings)
rm "$broken/resources/settings.json"
echo '{"Server": ' >"$broken/resources/settings.json"
expect_one_line "a broken settings file" "$broken/velmora"

unbaked=$(make_install missing-font)
rm "$unbaked/baked/fonts"
expect_one_line "a missing font" "$unbaked/velmora"

shaderless=$(make_install missing-shader)
rm "$shaderless/resources/shaders"
expect_one_line "missing shaders" "$shaderless/velmora"

expect_one_line "no display" "${no_display[@]}" "$program"
expect_one_line "no OpenGL" "${no_display[@]}" SDL_VIDEODRIVER=offscreen SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so \
  "$program"

exit $((failures > 0))
