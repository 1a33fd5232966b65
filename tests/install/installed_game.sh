# The game as a player gets it: installed into a staging folder, it has
# Debian's layout for games, a valid menu entry, icons, metainfo and manual
# page, and started from / it finds its data next to itself and draws the
# title. A lone program without data says so in one line and exits 255.
# Usage: installed_game.sh BUILD_DIR SOURCE_DIR COMPILED_IN_DATA_DIR
BUILD_DIR="$(cd "$1" && pwd)"
SOURCE_DIR="$(cd "$2" && pwd)"
COMPILED_IN="$3"
GAME_DIR="$BUILD_DIR/game"
source "$SOURCE_DIR/tests/window/lib/common.bash"
APP_ID=org.shionagi.Shionagi

# ---- layout ------------------------------------------------------------------

STAGE="$WORK/stage"
DESTDIR="$STAGE" cmake --install "$BUILD_DIR" --prefix /opt/shionagi-test >"$WORK/install.log" ||
  fail "cmake --install failed: $(cat "$WORK/install.log")"
P="$STAGE/opt/shionagi-test"
DATA="$P/share/games/shionagi"

[ -x "$P/games/shionagi" ] || fail "no program at PREFIX/games/shionagi"
for sub in img music ShaderFiles; do
  diff <(cd "$GAME_DIR/$sub" && ls) <(cd "$DATA/$sub" 2>/dev/null && ls) >"$WORK/diff" ||
    fail "installed $sub/ differs from the build's: $(cat "$WORK/diff")"
done
for size in 16 32 48 64 128 256; do
  png="$P/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
  [ -f "$png" ] || fail "no ${size} px icon"
  [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "the ${size} px icon has the wrong size"
done
[ -f "$P/share/icons/hicolor/scalable/apps/$APP_ID.svg" ] || fail "no scalable icon"
# Nothing outside the places above: no tools, tests or stray build files.
unexpected="$(cd "$P" && find . -type f | grep -Ev \
  "^\./(games/shionagi|share/games/shionagi/(img|music|ShaderFiles)/[^/]+|share/icons/hicolor/[^/]+/apps/$APP_ID\.(png|svg)|share/applications/$APP_ID\.desktop|share/metainfo/$APP_ID\.metainfo\.xml|share/man/man6/shionagi\.6)$" || true)"
[ -z "$unexpected" ] || fail "unexpected installed files: $unexpected"

# ---- menu entry, metainfo, manual page ---------------------------------------

desktop="$P/share/applications/$APP_ID.desktop"
metainfo="$P/share/metainfo/$APP_ID.metainfo.xml"
out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate warns: $out"
grep -qx "Icon=$APP_ID" "$desktop" || fail "the menu entry does not name the icon $APP_ID"
grep -qx "Exec=shionagi" "$desktop" || fail "the menu entry does not start shionagi"

out="$(appstreamcli validate --no-net --strict "$metainfo" 2>&1)" || fail "appstreamcli: $out"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $APP_ID.desktop"

man_page="$P/share/man/man6/shionagi.6"
grep -q '@[A-Z_]*@' "$man_page" && fail "the manual page has unfilled fields"
rendered="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>"$WORK/man.err")" ||
  fail "man -l failed: $(cat "$WORK/man.err")"
[ -s "$WORK/man.err" ] && fail "man -l warns: $(cat "$WORK/man.err")"
for heading in NAME SYNOPSIS DESCRIPTION "HOW TO PLAY" FILES ENVIRONMENT "EXIT STATUS"; do
  grep -q "^$heading" <<<"$rendered" || fail "the manual page has no $heading section"
done
grep -q "$COMPILED_IN" <<<"$rendered" || fail "the manual page does not name $COMPILED_IN"

# One version everywhere it is written down.
version="$(sed -n '1s/^shionagi (\([^)]*\)).*/\1/p' "$SOURCE_DIR/debian/changelog")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
grep -q "^\.TH SHIONAGI 6 .*\"shionagi $version\"" "$man_page" || fail "the manual page is not of $version"

# ---- a lone program ----------------------------------------------------------

if [ -e "$COMPILED_IN" ]; then
  echo "note: $COMPILED_IN exists on this machine; skipping the lone-program case"
else
  mkdir "$WORK/lone"
  cp "$GAME_DIR/shionagi" "$WORK/lone/"
  rc=0
  (cd / && env -u DISPLAY timeout -s KILL 20 "$WORK/lone/shionagi" >"$WORK/lone.out" 2>"$WORK/lone.err") || rc=$?
  [ "$rc" = 255 ] || fail "without data the program exited $rc, not 255"
  [ "$(wc -l <"$WORK/lone.err")" = 1 ] || fail "without data stderr is not one line: $(cat "$WORK/lone.err")"
  grep -q "not found" "$WORK/lone.err" || fail "the stderr line does not say what is missing"
  [ -s "$WORK/lone.out" ] && fail "without data the program wrote to stdout"
fi

# ---- the installed game, started from / --------------------------------------

start_xvfb 1024x768
(cd / && exec timeout -s KILL 120 "$P/games/shionagi" >"$WORK/game.out" 2>"$WORK/game.err") &
GAME_PID=$!
answer_question Escape
W="$(wait_game_window)"
[ "$(window_size "$W")" = "640 480" ] || fail "client area is $(window_size "$W")"
expect_title_then_close "$W" "$DATA/img/title.png"
echo "installed_game: passed"
