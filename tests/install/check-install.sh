#!/usr/bin/env bash
# Installs the built tree into a temporary DESTDIR and meets it as a desktop user would:
#   1. the installed tree holds the program, the tool, the help, the starter dictionary, the menu
#      entry, the icons, the AppStream metadata, the manual pages and the copyright file;
#   2. the menu entry and the metadata pass desktop-file-validate and appstreamcli;
#   3. the installed program, started as an unprivileged user with an empty home folder, makes
#      that user's dictionary from the installed starter dictionary, and Save writes to it;
#      a second start keeps it; with no dictionary anywhere the message names the places looked.
# The program is driven from inside by a test-only Qt plugin (the driver), loaded through Qt's
# own QT_QPA_GENERIC_PLUGINS: the installed program carries no hook of its own. The driver types
# an entry into the editor, clicks Save and chooses File > Exit; what it reports is checked
# against the dictionary files, read afterwards by the installed lorvani-dictionary tool.
#
#   check-install.sh CMAKE BUILD_FOLDER DRIVER_PLUGIN
set -euo pipefail

cmake="$1"
build="$2"
driver="$3"
app_id=io.github.lorvani.Lorvani

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
root="$work/root"
usr="$root/usr"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "== install into a temporary DESTDIR"
DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install"; }

echo "== the installed tree"
for program in bin/lorvani bin/lorvani-dictionary; do
    [ -x "$usr/$program" ] || fail "$program is missing or not executable"
    if readelf -d "$usr/$program" | grep -E 'R(UN)?PATH'; then
        fail "$program keeps a library search path from the build"
    fi
done
for file in share/lorvani/help.chm share/lorvani/starter-dictionary.mdb \
    share/lorvani/help/id/index.html share/lorvani/help/en/searching.html \
    share/lorvani/help/jv/speech-levels.html share/lorvani/help/jv/details.html \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg" share/doc/lorvani/copyright \
    share/man/man1/lorvani.1.gz share/man/man1/lorvani-dictionary.1.gz; do
    [ -s "$usr/$file" ] || fail "$file is missing or empty"
done
# PNG width and height are the big-endian numbers at bytes 16 to 23.
for size in 16 22 24 32 48 64 128 256; do
    icon="$usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
    [ -s "$icon" ] || fail "no ${size} px icon"
    read -r w3 w2 w1 w0 h3 h2 h1 h0 < <(od -An -tu1 -j16 -N8 "$icon")
    width=$(((w3 << 24) + (w2 << 16) + (w1 << 8) + w0))
    height=$(((h3 << 24) + (h2 << 16) + (h1 << 8) + h0))
    [ "${width}x$height" = "${size}x$size" ] || fail "the ${size} px icon is ${width}x$height"
done
unexpected="$(find "$root" -type f ! -path "$usr/bin/*" ! -path "$usr/share/*")"
[ -z "$unexpected" ] || fail "files outside bin/ and share/: $unexpected"

echo "== menu entry and metadata"
desktop="$usr/share/applications/$app_id.desktop"
report="$(desktop-file-validate "$desktop" 2>&1)" || { echo "$report"; fail "desktop-file-validate"; }
if grep -E ': (error|warning):' <<<"$report"; then fail "desktop-file-validate"; fi
echo "${report:-desktop-file-validate: no remarks}"
grep -qx 'Exec=lorvani' "$desktop" || fail "the menu entry starts something else"
grep -qx "Icon=$app_id" "$desktop" || fail "the menu entry names another icon"
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate"

echo "== the installed program, as an unprivileged user"
# The entries only: export-tsv begins with the header line of a word list.
# The three forms of every entry (the details, when the file has any, follow in further columns).
words() { "$usr/bin/lorvani-dictionary" export-tsv "$1" | tail -n +2 | cut -f1-3; }
starter="$usr/share/lorvani/starter-dictionary.mdb"
starter_count="$(words "$starter" | wc -l)"
[ "$starter_count" -gt 0 ] || fail "the installed starter dictionary is empty"

home="$work/home"
runtime="$work/runtime"
mkdir -p "$work/plugins/generic"
cp "$driver" "$work/plugins/generic/"
chmod -R a+rX "$work/plugins"
if [ "$(id -u)" = 0 ]; then
    # Root could write anywhere; a desktop user cannot. nobody owns nothing but the new home.
    user=nobody
    install -d -m 700 -o nobody -g nogroup "$home" "$runtime"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    user="$(id -un)"
    install -d -m 700 "$home" "$runtime"
    as_user=()
fi
echo "running as $user, HOME=$home"

# The leak checker's suppressions, where the unprivileged user can read them.
cp "$(dirname "$0")/../lsan.supp" "$work/lsan.supp"
chmod 644 "$work/lsan.supp"

# run_program ENTRY: starts the installed program with the driver; prints what it reported.
# The leak checker does not read dynamic thread-local storage: it can take the C library for an
# old one there and crash at exit ("Tracer caught signal 11") depending on where memory lies.
run_program() {
    local status=0
    # Started from the temporary folder: the build folder may be closed to the user.
    (cd "$work" && "${as_user[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$home" \
        XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$work/plugins" \
        QT_QPA_GENERIC_PLUGINS="lorvanidriver:$1" ASAN_OPTIONS="intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
        LSAN_OPTIONS="suppressions=$work/lsan.supp" \
        timeout 120 "$usr/bin/lorvani") >"$work/out" 2>"$work/err" || status=$?
    cat "$work/out"
    echo "exit $status"
}

dictionary="$home/.local/share/Lorvani/Lorvani.mdb"
entry=$'uji-ngoko\tuji-madya\tuji-inggil'

first="$(run_program "uji-ngoko|uji-madya|uji-inggil")"
echo "$first"
expected="driver: listed $starter_count
driver: listed $((starter_count + 1))
driver: shows uji-ngoko: yes
exit 0"
[ "$first" = "$expected" ] || { cat "$work/err"; fail "first start: expected
$expected"; }
[ -f "$dictionary" ] || fail "no dictionary in the user's data folder"
[ "$(stat -c %U "$dictionary")" = "$user" ] || fail "the user's dictionary belongs to another"
words "$dictionary" | grep -xF "$entry" >/dev/null || fail "Save did not write to the user's dictionary"
[ "$(words "$dictionary" | wc -l)" = $((starter_count + 1)) ] || fail "the user's dictionary"
[ "$(words "$starter" | wc -l)" = "$starter_count" ] || fail "the starter dictionary changed"
[ ! -e "$usr/bin/Lorvani.mdb" ] || fail "a dictionary appeared beside the program"

second="$(run_program "")"
echo "$second"
[ "$second" = "driver: listed $((starter_count + 1))
exit 0" ] || fail "second start: the user's dictionary was not kept"
words "$dictionary" | grep -xF "$entry" >/dev/null || fail "second start: the saved entry is gone"

rm "$dictionary" "$starter"
third="$(run_program "")"
echo "$third"
grep -q "^driver: message: .*No dictionary found" \
    <<<"$third" || fail "no dictionary: no message naming the places"
for place in "$usr/bin/Lorvani.mdb" "$dictionary" "$starter"; do
    grep -qF "$place" <<<"$third" || fail "no dictionary: the message does not name $place"
done
grep -q '^exit [1-9]' <<<"$third" || fail "no dictionary: the program did not end with failure"
[ ! -e "$dictionary" ] || fail "no dictionary: a dictionary appeared from nowhere"

echo "PASS"
