#!/usr/bin/env bash
# checkinstall.sh <build folder> <application id>: installs the build into a temporary prefix and
# checks the installed tree: every file in its place, and the desktop entry and the metainfo clean
# for their validators (any remark fails, not only errors).
set -euo pipefail
build=$1
app_id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/ContasReceber \
            "share/applications/$app_id.desktop" \
            "share/icons/hicolor/scalable/apps/$app_id.svg" \
            "share/icons/hicolor/32x32/apps/$app_id.png" \
            "share/metainfo/$app_id.metainfo.xml"; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
[ -x "$prefix/bin/ContasReceber" ] || { echo "bin/ContasReceber is not executable"; exit 1; }

remarks=$(desktop-file-validate "$prefix/share/applications/$app_id.desktop" 2>&1) || { echo "$remarks"; exit 1; }
[ -z "$remarks" ] || { echo "$remarks"; exit 1; }
appstreamcli validate --no-net --strict "$prefix/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate-tree --no-net --strict "$prefix"
echo "installed tree under a temporary prefix: complete and valid"
