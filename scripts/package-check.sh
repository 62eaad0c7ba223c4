#!/usr/bin/env bash
# Builds ORVANT in Release, installs it into a staging folder and checks the desktop files with
# their validators, makes the Debian package and runs lintian on it, then installs the package,
# runs the installed program and removes the package again. Needs root or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/package
stage=$build/stage
app_id=internal.orvant.Orvant

fail() {
  echo "package-check: $*" >&2
  exit 1
}
step() { printf '\n== %s\n' "$*"; }

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
apt() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q "$@"; }

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
installed orvant && fail "an orvant package is installed already; this check would replace it"

step "Build dependencies and packaging tools"
scripts/install-deps.sh
tools=(desktop-file-utils appstream lintian dpkg-dev file man-db)
missing=()
for p in "${tools[@]}"; do installed "$p" || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt update
  apt install -y --no-install-recommends "${missing[@]}"
fi

step "Release build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DORVANT_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

step "cmake --install into a staging folder"
rm -rf "$stage"
DESTDIR="$PWD/$stage" cmake --install "$build" >/dev/null
share=$stage/usr/share
expected=(
  usr/bin/orvant
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/man/man1/orvant.1.gz
  usr/share/doc/orvant/changelog.gz
  usr/share/doc/orvant/copyright
)
for sound in hour quarter alarm; do
  wav=usr/share/orvant/sounds/$sound.wav
  expected+=("$wav")
  file "$stage/$wav" | grep -q "WAVE audio, Microsoft PCM, 16 bit, mono" ||
    fail "$wav is not a 16-bit mono wave file: $(file "$stage/$wav")"
done
for size in 16 32 48 64 128 256; do
  png=usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  expected+=("$png")
  file "$stage/$png" | grep -q "PNG image data, $size x $size," ||
    fail "$png is not a $size x $size PNG: $(file "$stage/$png")"
done
actual=$(cd "$stage" && find . -type f | sed 's|^\./||' | sort)
if [ "$actual" != "$(printf '%s\n' "${expected[@]}" | sort)" ]; then
  fail "cmake --install put other files in place than expected:
$actual"
fi
echo "${#expected[@]} files, as expected"
gzip -dc "$share/man/man1/orvant.1.gz" | man --warnings -l - >/dev/null

step "desktop-file-validate"
desktop-file-validate "$share/applications/$app_id.desktop"
# The windows' WM_CLASS is "orvant" (the program's name): the taskbar groups them by this key.
grep -qx 'StartupWMClass=orvant' "$share/applications/$app_id.desktop" ||
  fail "the desktop entry names no StartupWMClass=orvant"
echo "no complaints"

step "appstreamcli validate --no-net"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"

step "cpack -G DEB"
rm -f "$build"/orvant_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/orvant_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then fail "cpack made no single orvant_*.deb"; fi
deb=${debs[0]}
echo "$deb"
dpkg-deb --field "$deb" Package Version Architecture Section Depends

step "lintian"
# Lintian exits non-zero on errors only; its warnings are printed for the reader.
# Errors fail the check; warnings and notes are printed for the reader.
lintian --fail-on none --info --tag-display-limit 0 "$deb" 2>&1 | tee "$build/lintian.txt"
if grep -q '^E: ' "$build/lintian.txt"; then fail "lintian reports errors"; fi
echo "lintian: no errors, $(grep -c '^W: ' "$build/lintian.txt" || true) warnings"

step "apt-get install ./$(basename "$deb")"
# shellcheck disable=SC2317 # run by the trap
remove_package() { if installed orvant; then apt remove -y orvant >/dev/null; fi; }
trap remove_package EXIT
(cd "$build" && apt install -y "./$(basename "$deb")" >/dev/null)
installed orvant || fail "the package did not install"

step "The installed program"
version=$(/usr/bin/orvant --version)
echo "$version"
[ "$version" = "orvant $(dpkg-query -W -f='${Version}' orvant)" ] ||
  fail "the installed orvant says \"$version\""

data=$(mktemp -d)
trap 'rm -rf "$data"; remove_package' EXIT
# London in every location, the local row 0, the defaults for every setting: 35 record lines.
{
  for _ in $(seq 20); do printf '"London",0,1,0,0,4\r\n'; done
  printf '0,0,0\r\n0,0,0,0,0\r\n0,0,0,1,1,0\r\n""\r\n'
  for pair in 0,7 0,7 14,1 10,0 15,3 15,3 14,3 14,3; do printf '%s\r\n' "$pair"; done
  printf -- '-1,2,0\r\n1,0,0\r\n1,0,0\r\n'
} >"$data/orvant.cfg"
printed=$(/usr/bin/orvant --print --data-dir "$data" --at "2026-07-01 12:34:56")
echo "$printed"
[ "$(printf '%s\n' "$printed" | wc -l)" -eq 22 ] || fail "--print gave not 22 lines"
# --at is UTC, and London is on summer time (GMT+1) on 1 July.
printf '%s\n' "$printed" | grep -qx $'row1\tLondon\t01 Jul  13:34:56' ||
  fail "--print does not show London an hour ahead of UTC"
printf '%s\n' "$printed" | grep -q $'^gmttime\t.*12:34:56' ||
  fail "--print does not show GMT at the moment given"
[ "$(ls -A "$data")" = orvant.cfg ] || fail "--print wrote into the data folder"

# The installed program finds its sounds where the package put them.
for sound in hour quarter alarm; do
  [ -f "/usr/share/orvant/sounds/$sound.wav" ] || fail "the package lacks $sound.wav"
done

step "apt-get remove orvant"
apt remove -y orvant >/dev/null
installed orvant && fail "the package is still installed"
[ ! -e /usr/bin/orvant ] || fail "/usr/bin/orvant is still there"
echo "removed"
