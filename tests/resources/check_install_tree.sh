#!/usr/bin/env bash
# What `cmake --install` puts under the prefix, which is what the package
# holds: exactly these files, the man pages compressed, the icon a 32 × 32
# PNG. Arguments: build folder, desktop id.
set -euo pipefail
build=$1
id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
fail() { echo "$*"; exit 1; }

expected=$(sort <<EOF_LIST
usr/bin/lambrika
usr/bin/lambrika-solve
usr/share/applications/$id.desktop
usr/share/doc/lambrika/changelog.gz
usr/share/doc/lambrika/copyright
usr/share/icons/hicolor/32x32/apps/lambrika.png
usr/share/icons/hicolor/scalable/apps/lambrika.svg
usr/share/man/man1/lambrika-solve.1.gz
usr/share/man/man1/lambrika.1.gz
usr/share/metainfo/$id.metainfo.xml
usr/share/mime/packages/lambrika.xml
EOF_LIST
)
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") || true
  fail "the installed files differ from the list above (< expected, > installed)"
fi

for page in "$root"/usr/share/man/man1/*.gz "$root"/usr/share/doc/lambrika/changelog.gz; do
  gzip -t "$page" || fail "$page is not a gzip file"
done
[ -x "$root/usr/bin/lambrika" ] && [ -x "$root/usr/bin/lambrika-solve" ] || fail "a program is not executable"

# PNG signature, then the IHDR chunk's width and height (big-endian).
icon=$root/usr/share/icons/hicolor/32x32/apps/lambrika.png
[ "$(od -An -tx1 -N8 "$icon" | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the icon is not a PNG"
[ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = "0000002000000020" ] || fail "the icon is not 32 x 32"
