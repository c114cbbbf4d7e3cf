#!/usr/bin/env bash
# The desktop entry, the AppStream metadata and the MIME definition name one
# another consistently: the component is the desktop id the program is built
# with, it launches that entry, and the entry and the metadata name the type
# the MIME definition defines. Arguments: resources folder, desktop id.
set -euo pipefail
command -v xmllint >/dev/null || { echo "xmllint is not installed"; exit 77; }
dir=$1
id=$2
entry=$dir/$id.desktop
meta=$dir/$id.metainfo.xml
fail() { echo "$*"; exit 1; }
[ -f "$entry" ] || fail "no desktop entry $entry"
[ -f "$meta" ] || fail "no metadata $meta"

type=$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$dir/lambrika-mime.xml")
[ "$(xmllint --xpath 'string(/component/id)' "$meta")" = "$id" ] || fail "component id is not $id"
[ "$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$meta")" = "$id.desktop" ] \
  || fail "the metadata does not launch $id.desktop"
[ "$(xmllint --xpath 'string(/component/provides/mediatype)' "$meta")" = "$type" ] \
  || fail "the metadata does not provide $type"
grep -qx "MimeType=$type;" "$entry" || fail "the desktop entry does not name $type"
# The file manager hands over one local file name.
grep -qx 'Exec=lambrika %f' "$entry" || fail "the desktop entry does not pass the file"
