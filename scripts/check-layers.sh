#!/usr/bin/env bash
# Fails when a Qt header is included outside the Qt layer (qt/, tests/gui, gui/main.cpp, cli).
set -euo pipefail
cd "$(dirname "$0")/.."
offenders=$(grep -rlE '^\s*#\s*include\s*[<"]Q[A-Za-z]+' --include='*.h' --include='*.hpp' --include='*.cpp' \
    encoding core platform model geometry nodes raster draw support text nativeformat output exchange transforms generators editing properties app \
    tests bench fuzz 2>/dev/null |
  grep -vE '^(qt/|tests/gui/|gui/main\.cpp$)' || true)
if [ -n "$offenders" ]; then
  echo "Qt headers outside the Qt layer:"
  echo "$offenders"
  exit 1
fi
echo "layers: no Qt header outside the Qt layer"
# velmar-cli parses its arguments with Qt Core and paints through qt/paint: no Qt GUI or
# widget header of its own.
cli_offenders=$(grep -rnE '^\s*#\s*include\s*<Q[A-Za-z]+>' cli 2>/dev/null |
  grep -vE '<(QCommandLineParser|QCommandLineOption|QStringList|QString|QByteArray|QCoreApplication)>' || true)
if [ -n "$cli_offenders" ]; then
  echo "Qt headers beyond Qt Core in cli/:"
  echo "$cli_offenders"
  exit 1
fi
echo "layers: cli/ includes Qt Core only"
