#!/usr/bin/env bash
# Sets up the machine, builds Velmar and starts the editor with an example drawing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
drawing="${1:-examples/isobox.velMar}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Start the editor in a virtual display instead:" >&2
  echo "  xvfb-run -s '-screen 0 1600x1000x24' build/velmar $drawing" >&2
  exit 1
fi
exec build/velmar "$drawing"
