#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch DESTDIR and builds the Debian package, then checks both:
# the exact file list, the icons' sizes, the engine program and its manual pages, the desktop
# entry and the AppStream data (validated by desktop-file-validate and appstreamcli, the
# latter pedantically), the saved-game type (its definition taken by
# update-mime-database without a complaint, and a saved game recognised as that type by name
# and by content once it is installed), the package's fields, Debian's own check (lintian,
# which must report no error and no warning), that the packaged program prints its help and
# version without a window system, and that it starts from the desktop entry's command and
# keeps its score table in the user's data folder, writing nothing into its own folders. An
# install into another prefix puts the program in bin/.
# Usage: install_test.sh <cmake> <cpack> <build dir>
set -euo pipefail
cmake="$1"; cpack="$2"; build="$3"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
app_id=io.github.kalmexbubbles.kalmexbubbles
work="$(mktemp -d)"
game_pid=""
trap '[ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The files of an install into <prefix>, the program in the folder given.
files_under() {
  local prefix="$1" program_dir="$2"
  {
    echo "$prefix/$program_dir/kalmex-bubbles"
    echo "$prefix/$program_dir/kalmex-bubbles-engine"
    echo "$prefix/share/applications/$app_id.desktop"
    echo "$prefix/share/metainfo/$app_id.metainfo.xml"
    echo "$prefix/share/mime/packages/$app_id.xml"
    for n in 16 32 48 64 128 256; do echo "$prefix/share/icons/hicolor/${n}x${n}/apps/kalmex-bubbles.png"; done
    echo "$prefix/share/kalmex-bubbles/rules_cz.txt"
    echo "$prefix/share/kalmex-bubbles/rules_en.txt"
    echo "$prefix/share/man/man6/kalmex-bubbles.6.gz"
    echo "$prefix/share/man/cs/man6/kalmex-bubbles.6.gz"
    echo "$prefix/share/man/man6/kalmex-bubbles-engine.6.gz"
    echo "$prefix/share/man/cs/man6/kalmex-bubbles-engine.6.gz"
    echo "$prefix/share/doc/kalmex-bubbles/copyright"
    echo "$prefix/share/doc/kalmex-bubbles/changelog.gz"
  } | sort
}
files_in() { (cd "$1" && find . -type f -printf '%P\n' | sort); }
expected="$work/expected"
files_under usr games >"$expected"

# ---- cmake --install ----
# Into /usr, as Debian has it: the program in /usr/games.
DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >"$work/install.log"
files_in "$work/root" >"$work/installed"
diff -u "$expected" "$work/installed" || fail "cmake --install put other files than expected"
[ -x "$work/root/usr/games/kalmex-bubbles" ] || fail "the installed program is not executable"
# Into any other prefix, such as ~/.local, the program goes to bin/, which users have on the PATH.
"$cmake" --install "$build" --prefix "$work/local" >"$work/install-local.log"
diff -u <(files_under . bin | sed 's|^\./||') <(files_in "$work/local") \
  || fail "an install into another prefix put other files than expected"

for n in 16 32 48 64 128 256; do
  size=$(identify -format '%wx%h' "$work/root/usr/share/icons/hicolor/${n}x${n}/apps/kalmex-bubbles.png")
  [ "$size" = "${n}x${n}" ] || fail "the ${n}x${n} icon is $size"
done

entry="$work/root/usr/share/applications/$app_id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate rejected the entry"
saved_type=application/x-kalmex-bubbles-saved-game
for line in 'Type=Application' 'Name=Kalmex Bubbles' 'Exec=kalmex-bubbles %f' 'Icon=kalmex-bubbles' \
            'Categories=Game;BoardGame;' 'Terminal=false' "MimeType=$saved_type;application/x-kalmex-bubbles-record;"; do
  grep -qxF "$line" "$entry" || fail "the desktop entry lacks '$line'"
done
grep -q '^Comment=.' "$entry" || fail "the desktop entry has no comment"
cmp -s "$entry" "$source_dir/packaging/$app_id.desktop" || fail "the installed entry differs from the source"

# ---- the saved-game type, installed into a MIME database of its own ----
mime_prefix="$work/mime"
mkdir -p "$mime_prefix/share/mime/packages" "$work/no-user-data"
cp "$work/root/usr/share/mime/packages/$app_id.xml" "$mime_prefix/share/mime/packages/"
# With the folder among the data folders, update-mime-database prints nothing unless the
# definition is at fault.
XDG_DATA_DIRS="$mime_prefix/share:/usr/share" update-mime-database "$mime_prefix/share/mime" >"$work/mime.log" 2>&1 \
  || { cat "$work/mime.log"; fail "update-mime-database rejected the saved-game type"; }
[ -s "$work/mime.log" ] && { cat "$work/mime.log"; fail "update-mime-database complained about the saved-game type"; }
grep -q "^$saved_type\$" "$mime_prefix/share/mime/types" || fail "the database does not list $saved_type"
content_type() {
  XDG_DATA_DIRS="$mime_prefix/share:/usr/share" XDG_DATA_HOME="$work/no-user-data" \
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
saved="$source_dir/fuzz/corpus/saved_game/new_7x7"
cp "$saved" "$work/middle game.kbsf"   # by its name
cp "$saved" "$work/no-extension"       # by the header text it begins with
printf 'Kalmex Bubbles\n' >"$work/not-a-game"
for file in "middle game.kbsf" no-extension; do
  [ "$(content_type "$work/$file")" = "$saved_type" ] || fail "'$file' is $(content_type "$work/$file"), not $saved_type"
done
[ "$(content_type "$work/not-a-game")" != "$saved_type" ] || fail "a text file was taken for a saved game"
# The record type beside it, by name and by its first line.
record_type=application/x-kalmex-bubbles-record
grep -q "^$record_type\$" "$mime_prefix/share/mime/types" || fail "the database does not list $record_type"
record="$source_dir/fuzz/corpus/record/four_moves"
cp "$record" "$work/a game.kbrec"
cp "$record" "$work/record-without-extension"
for file in "a game.kbrec" record-without-extension; do
  [ "$(content_type "$work/$file")" = "$record_type" ] || fail "'$file' is $(content_type "$work/$file"), not $record_type"
done
[ "$(content_type "$work/not-a-game")" != "$record_type" ] || fail "a text file was taken for a game record"

# ---- the engine program and the manual pages ----
engine="$work/root/usr/games/kalmex-bubbles-engine"
[ -x "$engine" ] || fail "the engine program is not executable"
# It speaks the protocol: greeted, it names itself; asked, it moves; it ends at quit.
printf 'kbp\nnewgame\nisready\nposition 5 5 b...g...............g...b b\ngo movetime 50\nquit\n' \
  | env -i timeout 10 "$engine" --level hard >"$work/engine.log" 2>&1 \
  || { cat "$work/engine.log"; fail "the engine program failed"; }
for line in 'id name kb-engine hard' kbpok readyok; do
  grep -qxF "$line" "$work/engine.log" || { cat "$work/engine.log"; fail "the engine program did not write '$line'"; }
done
grep -qE '^bestmove [0-4] [0-4] [0-4] [0-4]$' "$work/engine.log" || { cat "$work/engine.log"; fail "the engine program made no move"; }
env -i "$engine" --help | grep -q '^usage: kalmex-bubbles-engine ' || fail "--help does not name kalmex-bubbles-engine"
# Each page is read by man without a warning, under its name, and the game's pages name the
# engine's.
for page in man6/kalmex-bubbles.6.gz cs/man6/kalmex-bubbles.6.gz man6/kalmex-bubbles-engine.6.gz cs/man6/kalmex-bubbles-engine.6.gz; do
  file="$work/root/usr/share/man/$page"
  MANWIDTH=80 man --warnings -l "$file" >"$work/page.txt" 2>"$work/page.log" || { cat "$work/page.log"; fail "man cannot read $page"; }
  [ -s "$work/page.log" ] && { cat "$work/page.log"; fail "man warned about $page"; }
  name=$(basename "$page" .6.gz)
  grep -qE "^ *$name +- " "$work/page.txt" || fail "$page does not name $name"
  [ "$name" = kalmex-bubbles ] && { grep -q 'kalmex-bubbles-engine(6)' "$work/page.txt" || fail "$page does not mention kalmex-bubbles-engine(6)"; }
done

# ---- AppStream data: valid with no error and no warning (infos are advice) ----
metainfo="$work/root/usr/share/metainfo/$app_id.metainfo.xml"
no_errors_or_warnings() {  # <log> <what>: the tool's own verdict and its report, both
  grep -E '^[EW]: ' "$1" && fail "$2 reported errors or warnings"
  return 0
}
# Pedantic, and clean of infos and hints too. The one exception: an appstreamcli older than
# AppStream 1.0 does not know <developer>, which the software centres read (the file also
# has the older <developer_name>).
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log"; fail "appstreamcli validate rejected the metainfo file"; }
appstream_version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
allowed='^$'
dpkg --compare-versions "$appstream_version" lt 1.0 && allowed='^I: [^ ]*:[0-9]+: unknown-tag developer$'
grep -E '^[EWIP]: ' "$work/appstream.log" | grep -Ev "$allowed" \
  && { cat "$work/appstream.log"; fail "appstreamcli validate --pedantic reported the above"; }
# The whole installed tree: the metainfo file together with the desktop entry it launches.
appstreamcli validate-tree --no-net "$work/root" >"$work/appstream-tree.log" 2>&1 \
  || { cat "$work/appstream-tree.log"; fail "appstreamcli validate-tree rejected the install"; }
no_errors_or_warnings "$work/appstream-tree.log" "appstreamcli validate-tree"
# Facts the validator cannot know: the id matches the file names, the release is this version,
# the program and the engine are provided, and each screenshot is a picture kept in docs/, of
# the size given.
metainfo_field() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo" | head -1; }
[ "$(metainfo_field id)" = "$app_id" ] || fail "the metainfo id is $(metainfo_field id)"
[ "$(metainfo_field launchable)" = "$app_id.desktop" ] || fail "the metainfo launches $(metainfo_field launchable)"
grep -q "<release version=\"1.01\"" "$metainfo" || fail "the metainfo has no release 1.01"
for binary in kalmex-bubbles kalmex-bubbles-engine; do
  grep -q "<binary>$binary</binary>" "$metainfo" || fail "the metainfo does not provide $binary"
done
sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">https://[^<]*/v1.01/\(docs/[^<]*\)</image>.*|\1x\2 \3|p' \
  "$metainfo" >"$work/screenshots"
[ "$(grep -c '<image' "$metainfo")" = "$(wc -l <"$work/screenshots")" ] || fail "a screenshot is not a picture of docs/ at v1.01"
[ "$(wc -l <"$work/screenshots")" -ge 3 ] || fail "fewer than three screenshots"
while read -r size picture; do
  [ -f "$source_dir/$picture" ] || fail "the screenshot $picture is not in the sources"
  [ "$(identify -format '%wx%h' "$source_dir/$picture")" = "$size" ] || fail "$picture is not $size"
done <"$work/screenshots"

# ---- the Debian package ----
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack failed"; }
deb="$work/package/kalmex-bubbles_1.01_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$work/package"; fail "no package named $(basename "$deb")"; }
field() { dpkg-deb -f "$deb" "$1"; }
# Debian's own check of the package: no error and no warning. Informational tags are shown.
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log"; fail "lintian failed the package"; }
no_errors_or_warnings "$work/lintian.log" "lintian"
cat "$work/lintian.log"
version=$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Version)
[ "$version" = "$(field Version)" ] || fail "the changelog's latest entry is $version, the package $(field Version)"
[ "$(field Package)" = kalmex-bubbles ] || fail "package name $(field Package)"
[ "$(field Version)" = 1.01 ] || fail "package version $(field Version)"
[ "$(field Section)" = games ] || fail "package section $(field Section)"
[[ "$(field Maintainer)" =~ ^.+\ \<.+@.+\>$ ]] || fail "maintainer '$(field Maintainer)' is not 'Name <address>'"
[ -n "$(field Description)" ] || fail "no description"
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-dejavu-core; do
  field Depends | tr ',' '\n' | grep -q "^ *$dependency\b" || fail "Depends lacks $dependency: $(field Depends)"
done
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./||' | sort >"$work/packaged"
diff -u "$expected" "$work/packaged" || fail "the package holds other files than the install"
dpkg-deb -c "$deb" | awk '{print $2}' | sort -u | grep -qvx root/root && fail "package files not owned by root"

# ---- the packaged program starts from the desktop entry's command ----
dpkg-deb -x "$deb" "$work/unpacked"
(cd "$work/unpacked" && find . -printf '%P\n' | sort) >"$work/unpacked.before"
home="$work/home"
mkdir -p "$home"
# The help and the version need no window system.
program="$work/unpacked/usr/games/kalmex-bubbles"
[ "$(env -i "$program" --version)" = "kalmex-bubbles 1.01" ] || fail "--version printed '$(env -i "$program" --version 2>&1)'"
env -i "$program" --help >"$work/help.txt" 2>&1 || { cat "$work/help.txt"; fail "--help failed"; }
grep -q '\[FILE\]' "$work/help.txt" || { cat "$work/help.txt"; fail "--help does not mention FILE"; }
# Started from the menu, the entry's %f is left out (there is no file to open).
command=$(sed -n 's/^Exec=//p' "$work/unpacked/usr/share/applications/$app_id.desktop" | sed 's/ %f//')
env -i PATH="$work/unpacked/usr/games:/usr/bin:/bin" HOME="$home" XDG_DATA_HOME="$home/.local/share" \
  QT_QPA_PLATFORM=offscreen sh -c "exec $command" >"$work/game.log" 2>&1 &
game_pid=$!
score="$home/.local/share/kalmex-bubbles/Score.dat"
for _ in $(seq 200); do
  [ "$(stat -c %s "$score" 2>/dev/null)" = 286 ] && break
  kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log"; fail "the program ended at once"; }
  sleep 0.1
done
[ "$(stat -c %s "$score" 2>/dev/null)" = 286 ] || { cat "$work/game.log"; fail "no score table in the user's data folder"; }
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log"; fail "the program did not keep running"; }
kill "$game_pid"; wait "$game_pid" 2>/dev/null || true; game_pid=""
(cd "$work/unpacked" && find . -printf '%P\n' | sort) >"$work/unpacked.after"
diff -u "$work/unpacked.before" "$work/unpacked.after" || fail "the program wrote into its installed folders"
echo "install, package and start checked"
