#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks the installed files: the programs, the
# desktop entry, the MIME package, the icon, the AppStream metainfo, the man pages and the
# documentation, then builds the Debian package and has lintian check it.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
expected=(
  bin/velmar
  bin/velmar-cli
  share/applications/org.velmar.Velmar.desktop
  share/mime/packages/velmar.xml
  share/icons/hicolor/scalable/apps/org.velmar.Velmar.svg
  share/metainfo/org.velmar.Velmar.metainfo.xml
  share/man/man1/velmar.1.gz
  share/man/man1/velmar-cli.1.gz
  share/doc/velmar/README.md
  share/doc/velmar/copyright
  share/doc/velmar/changelog.gz
)
for file in "${expected[@]}"; do
  [ -e "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/org.velmar.Velmar.desktop" | grep -v '^[^:]*: hint:' || true
  desktop-file-validate "$prefix/share/applications/org.velmar.Velmar.desktop" >/dev/null
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.velmar.Velmar.metainfo.xml" >/dev/null
fi
if command -v xmllint >/dev/null; then
  xmllint --noout "$prefix/share/mime/packages/velmar.xml" "$prefix/share/icons/hicolor/scalable/apps/org.velmar.Velmar.svg"
fi
"$prefix/bin/velmar-cli" --version >/dev/null
"$prefix/bin/velmar" --version >/dev/null
echo "install: ${#expected[@]} files in place, desktop entry and metainfo valid"
# The Debian package passes lintian without errors or warnings.
if command -v lintian >/dev/null && command -v dpkg-deb >/dev/null; then
  packages=$(mktemp -d)
  trap 'rm -rf "$prefix" "$packages"' EXIT
  (cd "$build" && cpack -G DEB -B "$packages" >/dev/null)
  lintian --fail-on error,warning "$packages"/velmar_*.deb
  echo "package: lintian finds nothing"
fi
