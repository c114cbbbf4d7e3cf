#!/usr/bin/env bash
# Installs the Debian package as a user would on a bare Debian 12 and runs
# it there: a minimal bookworm root made by debootstrap, `apt-get install
# ./lambrika_….deb` inside it, then the installed lambrika-solve (its JSON
# and bitmap must equal those of the build the package came from) and the
# installed lambrika, briefly, on Qt's offscreen platform. Needs root (it
# re-runs itself through sudo) and the Debian mirror; takes a few minutes.
# Argument: the package (default: the one scripts/package.sh built).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then exec sudo bash "$0" "$@"; fi

deb=${1:-}
if [ -z "$deb" ]; then
  debs=(build-package/lambrika_*_amd64.deb)
  deb=${debs[0]}
fi
[ -f "$deb" ] || { echo "no package: run scripts/package.sh first or name the .deb" >&2; exit 1; }
deb=$(realpath "$deb")
built=$(dirname "$deb")/cli/lambrika-solve  # the same program before packaging

missing=()
for p in debootstrap jq; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

root=$(mktemp -d "${TMPDIR:-/var/tmp}/lambrika-bookworm.XXXXXX")
cleanup() {
  for m in dev/pts dev proc; do
    if mountpoint -q "$root/$m"; then umount "$root/$m" || umount -l "$root/$m"; fi
  done
  # Never follows a mount that is somehow left into the host.
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "== debootstrap --variant=minbase bookworm $root"
debootstrap --variant=minbase bookworm "$root" "${DEBIAN_MIRROR:-http://deb.debian.org/debian}" >/dev/null
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "== apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$(basename "$deb")" | tail -n 3
in_root dpkg -s lambrika | grep -E '^(Version|Depends):'

echo "== installed files"
for f in /usr/bin/lambrika /usr/bin/lambrika-solve /usr/share/man/man1/lambrika.1.gz \
         /usr/share/man/man1/lambrika-solve.1.gz /usr/share/mime/packages/lambrika.xml; do
  [ -e "$root$f" ] || { echo "missing: $f"; exit 1; }
done
grep -q '^application/x-lambrika:\*\.lmb$' <(cut -d: -f2- "$root/usr/share/mime/globs2") \
  || { echo "*.lmb is not in the installed MIME database"; exit 1; }
echo "binaries, man pages and the MIME type are in place; *.lmb is application/x-lambrika"

echo "== lambrika-solve --angle 30"
in_root lambrika-solve --angle 30 --decimal-separator , > "$root/tmp/solve.json"
jq -e '.error == null and .FlowSolution.FreeStreamSpeed == 680' "$root/tmp/solve.json" >/dev/null \
  || { cat "$root/tmp/solve.json"; echo "unexpected JSON"; exit 1; }
jq -c '{ShockAngle: .FlowSolution.ShockAngle, ShockDetached: .FlowSolution.ShockDetached, labels}' \
  "$root/tmp/solve.json"
if [ -x "$built" ]; then
  cmp "$root/tmp/solve.json" <("$built" --angle 30 --decimal-separator ,) \
    && echo "the same JSON as the build the package came from"
fi

echo "== lambrika-solve --angle 30 --bmp (Qt offscreen, fonts)"
in_root lambrika-solve --angle 30 --decimal-separator , --bmp /tmp/diagram.bmp >/dev/null
ls -l "$root/tmp/diagram.bmp" | awk '{print $5 " bytes"}'
if [ -x "$built" ]; then
  "$built" --angle 30 --decimal-separator , --bmp "$root/tmp/built.bmp" >/dev/null
  cmp "$root/tmp/diagram.bmp" "$root/tmp/built.bmp" && echo "the same pixels as the build the package came from"
fi

echo "== lambrika, 5 s on the offscreen platform, with a parameter file"
printf '340\r\n140\r\n1000\r\n25\r\n' > "$root/tmp/exercise.lmb"
status=0
in_root env QT_QPA_PLATFORM=offscreen timeout 5 lambrika /tmp/exercise.lmb || status=$?
if [ "$status" -ne 124 ]; then
  echo "lambrika ended with status $status before it was stopped"
  exit 1
fi
echo "lambrika ran until it was stopped"
echo "== the package installs and runs on a bare Debian 12"
