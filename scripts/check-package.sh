#!/usr/bin/env bash
# Checks the install tree and the Debian package: builds them in their own
# folder (build-package/, Release, no tests), installs the install tree into a
# temporary root, validates the desktop entry and the AppStream metadata,
# renders the manual pages, checks the icon files and their sizes, the
# copyright and the README, runs the installed quorvel-demo-year and
# quorvel-text as a new user would, compares the package's files with the
# install tree and has lintian check the package, its informational and
# pedantic tags included.
#
# With --install, or whenever CI is set, it also installs the package into
# this system with apt-get, runs the installed programs, and removes the
# package again (unless it was installed before the check).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

usage() {
  echo "usage: $0 [--install | --no-install]" >&2
  exit 2
}
install_real=${CI:+yes}
for arg in "$@"; do
  case $arg in
    --install) install_real=yes ;;
    --no-install) install_real= ;;
    *) usage ;;
  esac
done

source scripts/deps.sh
quorvel_install_missing "${QUORVEL_BUILD_PACKAGES[@]}" "${QUORVEL_PACKAGE_PACKAGES[@]}"

app_id=org.quorvel.Quorvel
read -ra icon_sizes < <(grep -v '^#' packaging/icon-sizes)
build=${QUORVEL_PACKAGE_BUILD_DIR:-$root/build-package}
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-package-XXXXXX")
we_installed=

cleanup() {
  if [ -n "$we_installed" ]; then
    echo "Removing the package again"
    quorvel_apt remove --purge -y -qq quorvel >/dev/null || echo "warning: could not remove the package quorvel" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT

quorvel_apt() {
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "$@"
}

checked=()
pass() {
  checked+=("$1")
}
fail() {
  echo "check-package: FAILED: $1" >&2
  exit 1
}

# Width and height of a PNG file from its IHDR chunk (bytes 16 to 23).
png_size() {
  local bytes
  bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' \n' ' ')
  read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$bytes"
  echo "$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))x$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))"
}

# What a new user does first, in a home of its own: the README's command puts
# a demo year in the data folder, and quorvel-text started in the home
# folder, as the menu entry starts the window, shows 1 January from it and
# keeps the index beside it.
check_first_day() {
  local bin=$1 where=$2
  local home="$work/home-$where"
  mkdir -p "$home"
  local data="$home/.local/share/quorvel"
  (export HOME="$home" && unset XDG_DATA_HOME && cd &&
    "$bin/quorvel-demo-year" --year=2026 --dir="${XDG_DATA_HOME:-$HOME/.local/share}/quorvel") >/dev/null ||
    fail "$bin/quorvel-demo-year exited with $?"
  [ -f "$data/26.txt" ] || fail "quorvel-demo-year ($where) wrote no $data/26.txt"
  local out
  out=$(export HOME="$home" && unset XDG_DATA_HOME && cd && "$bin/quorvel-text" --date=2026-01-01) ||
    fail "$bin/quorvel-text exited with $? on the demo year"
  [[ $out == "Quorvel for Thursday, January 01"* ]] || fail "$bin/quorvel-text printed an unexpected caption: ${out%%$'\n'*}"
  [ -f "$data/26.qvi" ] && [ ! -e "$home/26.qvi" ] || fail "the index is not beside the text in $data"
  pass "quorvel-demo-year and quorvel-text ($where): a demo year in ~/.local/share/quorvel, shown from the home folder"
}

# Starts the window program in an empty folder; a modal dialog never ends
# under the offscreen platform, so the time-out's 124 means it ran.
check_window_starts() {
  local program=$1 where=$2
  local folder="$work/empty-$where"
  mkdir -p "$folder"
  local status=0
  (cd "$folder" && QT_QPA_PLATFORM=offscreen timeout 3 "$program" >/dev/null 2>&1) || status=$?
  [ "$status" -eq 124 ] || [ "$status" -eq 0 ] || fail "$program exited with $status instead of running"
  pass "quorvel ($where) starts under the offscreen platform"
}

echo "Building the package in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_WERROR=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
has_window=
if [ -x "$build/ui/quorvel" ]; then
  has_window=yes
fi

tree="$work/root"
DESTDIR="$tree" cmake --install "$build" --prefix /usr >/dev/null
programs=(quorvel-text quorvel-demo-year)
if [ -n "$has_window" ]; then
  programs+=(quorvel)
fi
for program in "${programs[@]}"; do
  [ -x "$tree/usr/bin/$program" ] || fail "usr/bin/$program is not in the install tree"
done
pass "install tree: usr/bin/ holds ${programs[*]}"

desktop="$tree/usr/share/applications/$app_id.desktop"
[ -f "$desktop" ] || fail "usr/share/applications/$app_id.desktop is missing"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $app_id.desktop"
grep -qx 'Exec=quorvel' "$desktop" || fail "the desktop entry does not say Exec=quorvel"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not say Icon=$app_id"
grep -qx "StartupWMClass=quorvel" "$desktop" || fail "the desktop entry does not name the window's class, quorvel"
! grep -q '^Path=' "$desktop" || fail "the desktop entry sets Path, which is the user's to choose"
pass "desktop entry: desktop-file-validate, Exec=quorvel, Icon=$app_id, StartupWMClass=quorvel, no Path"

doc="$tree/usr/share/doc/quorvel"
[ "$(head -n1 "$doc/copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "usr/share/doc/quorvel/copyright is not in the machine-readable format"
grep -q "^License: Expat$" "$doc/copyright" && grep -q "^ Permission is hereby granted" "$doc/copyright" ||
  fail "the copyright does not carry the licence"
cmp -s "$doc/README.md" README.md || fail "usr/share/doc/quorvel/README.md is not the README"
pass "documents: the machine-readable copyright with the licence, the README"

for program in "${programs[@]}"; do
  ! readelf -S "$tree/usr/bin/$program" | grep -q '\.comment' || fail "usr/bin/$program keeps its .comment section"
done
pass "programs: no .comment section"

for program in "${programs[@]}"; do
  page="$tree/usr/share/man/man1/$program.1.gz"
  [ -f "$page" ] || fail "usr/share/man/man1/$program.1.gz is missing"
  zcat "$page" | LC_ALL=C.UTF-8 groff -man -ww -z >"$work/groff.log" 2>&1 || fail "groff cannot render $program.1"
  [ ! -s "$work/groff.log" ] || {
    cat "$work/groff.log" >&2
    fail "groff warns on $program.1"
  }
done
pass "manual pages: ${programs[*]} in man1, rendered by groff -man -ww without a warning"

metainfo="$tree/usr/share/metainfo/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "usr/share/metainfo/$app_id.metainfo.xml is missing"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 || {
  cat "$work/appstream.log" >&2
  fail "appstreamcli rejects $app_id.metainfo.xml"
}
pass "AppStream metadata: appstreamcli validate --no-net"

for size in "${icon_sizes[@]}"; do
  icon="$tree/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$icon" ] || fail "the ${size}x${size} icon is missing"
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the ${size}x${size} icon is not a PNG file"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon measures $(png_size "$icon")"
done
scalable="$tree/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
[ -f "$scalable" ] || fail "the scalable icon is missing"
grep -q '<svg ' "$scalable" || fail "the scalable icon is not an SVG drawing"
pass "icons: PNG files at ${icon_sizes[*]} and the scalable drawing in the hicolor theme"

check_first_day "$tree/usr/bin" "install tree"

rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$build/package") >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  fail "cpack -G DEB failed"
}
debs=("$build"/package/quorvel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack did not make exactly one package"
deb=${debs[0]}
[ "$(dpkg-deb -f "$deb" Package)" = quorvel ] || fail "the package is not named quorvel"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libc6* && $depends == *libstdc++6* ]] || fail "the package does not depend on its runtime libraries: $depends"
if [ -n "$has_window" ]; then
  [[ $depends == *libqt6widgets6* ]] || fail "the package does not depend on Qt's widgets library: $depends"
fi
diff <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./|/|' | sort) \
     <(cd "$tree" && find . -type f -o -type l | sed 's|^\./|/|' | sort) >"$work/contents.diff" || {
  cat "$work/contents.diff" >&2
  fail "the package's files differ from the install tree"
}
pass "package $(basename "$deb"): Depends: $depends; same files as the install tree"

# Every tag fails the check, the informational and pedantic ones too. Lintian
# warns of running as root, which is no finding about the package.
lintian --display-info --pedantic --info --fail-on error,warning,info,pedantic --tag-display-limit 0 "$deb" \
  >"$work/lintian.log" 2>&1 || {
  cat "$work/lintian.log" >&2
  fail "lintian finds something in $(basename "$deb")"
}
! grep -E '^[EWIPX]: ' "$work/lintian.log" || fail "lintian finds something in $(basename "$deb")"
pass "lintian --pedantic --display-info: nothing"

if [ -n "$install_real" ]; then
  if dpkg-query -W -f='${Status}' quorvel 2>/dev/null | grep -q "install ok installed"; then
    echo "quorvel was installed before the check: it is upgraded and left installed"
  else
    we_installed=yes
  fi
  quorvel_apt install -y -qq "$deb" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log" >&2
    fail "apt-get install $deb failed"
  }
  pass "apt-get install ./$(basename "$deb")"
  check_first_day /usr/bin "installed"
  if [ -n "$has_window" ]; then
    ! ldd /usr/bin/quorvel | grep -q 'not found' || fail "the installed quorvel misses libraries"
    check_window_starts /usr/bin/quorvel "installed"
  fi
elif [ -n "$has_window" ]; then
  check_window_starts "$tree/usr/bin/quorvel" "install tree"
fi

echo "Package checks passed:"
printf '  %s\n' "${checked[@]}"
if [ -z "$has_window" ]; then
  echo "  (the window program quorvel is not built in this tree: its checks were skipped)"
fi
if [ -z "$install_real" ]; then
  echo "  (not installed into this system: pass --install, or set CI, to do that)"
fi
