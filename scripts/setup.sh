#!/usr/bin/env bash
# Installs the Debian packages Velmar needs to build, test and run; does nothing when all are there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n libqt6svg6
  libfreetype-dev libfontconfig-dev fonts-liberation2
  zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libuemf-dev
  libsvgpp-dev libxml2-dev libdxflib-dev python3-ezdxf
  librsvg2-bin emf2svg inkscape
  xvfb xauth
  clang libclang-rt-14-dev clang-format
  python3 binutils
  qpdf ghostscript libpng-dev poppler-utils libcairo2-dev
  desktop-file-utils appstream shared-mime-info libglib2.0-bin
  dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
