#!/usr/bin/env bash
# Shows that the one dispatch on the object kind stays checked: it compiles as it is, and fails
# to compile when a default label swallows a kind or when a kind is added without a case. Also
# fails when code switches on the kind anywhere but model/Visit.h.
# Usage: check-kind-dispatch.sh C++-COMPILER [FLAG...]
set -euo pipefail
cd "$(dirname "$0")/.."
compiler="$1"
shift
source_dir="$PWD"

switches=$(grep -rnE 'switch \(.*(GetKind|Kind)\(\)\)' --include='*.h' --include='*.cpp' \
    encoding core platform model geometry nodes text raster draw editing transforms generators properties \
    nativeformat output exchange app qt gui cli support 2>/dev/null | grep -v '^model/Visit.h:' || true)
if [ -n "$switches" ]; then
  echo "switches on the object kind outside model/Visit.h (write an overload set for Visit):"
  echo "$switches"
  exit 1
fi
if grep -n 'default:' model/Visit.h; then
  echo "model/Visit.h: the kind dispatch has a default label"
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/model"
# A visit with one overload per class, as the layers above the model write them.
cat >"$work/probe.cpp" <<'PROBE'
#include "model/Visit.h"
#include "text/TextObject.h"

int Probe(velmar::GraphicObject& object) {
    using namespace velmar;
    return Visit(
        object, [](PathObject&) { return 1; }, [](TextObject&) { return 2; }, [](Hotspot&) { return 4; },
        [](Group&) { return 14; });
}
PROBE
compile() {
  "$compiler" -std=c++20 -Wall -Wextra -Werror "$@" -fsyntax-only -I"$work" -I"$source_dir" "$work/probe.cpp"
}

compile "$@"
echo "kind dispatch: compiles as it is"

sed 's/^\(\s*\)case ObjectKind::Hotspot:/\1default:/' model/Visit.h >"$work/model/Visit.h"
grep -q 'default:' "$work/model/Visit.h"
if compile "$@" 2>"$work/errors"; then
  echo "kind dispatch: a default label in place of a kind still compiles"
  exit 1
fi
grep -q 'Hotspot' "$work/errors"
echo "kind dispatch: a planted default label fails the build"
rm "$work/model/Visit.h"

sed 's/^\(\s*\)Hotspot = 4,/&\n\1Bitmap = 3,/' model/ObjectKind.h >"$work/model/ObjectKind.h"
grep -q 'Bitmap' "$work/model/ObjectKind.h"
if compile "$@" 2>"$work/errors"; then
  echo "kind dispatch: a kind without a case still compiles"
  exit 1
fi
grep -q 'Bitmap' "$work/errors"
echo "kind dispatch: a kind without a case fails the build"
