#!/usr/bin/env bash
# The newest entries of the release history and of the AppStream metadata
# are the project's version, so a version raised in CMake is not shipped
# with a stale history. Arguments: version, changelog, metainfo.
set -euo pipefail
command -v xmllint >/dev/null || { echo "xmllint is not installed"; exit 77; }
version=$1
top=$(sed -n '1s/^lambrika (\([^)]*\)).*/\1/p' "$2")
[ "$top" = "$version" ] || { echo "the changelog's newest entry is '$top', the project is $version"; exit 1; }
release=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$3")
[ "$release" = "$version" ] || { echo "the metainfo's newest release is '$release', the project is $version"; exit 1; }
