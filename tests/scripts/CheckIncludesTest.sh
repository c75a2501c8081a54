#!/usr/bin/env bash
# scripts/check-includes on a small tree of its own.
#   CheckIncludesTest.sh SCRIPT Clean      every allowed direction passes
#   CheckIncludesTest.sh SCRIPT Planted    each planted include is named with its two layers, and only those
set -euo pipefail
script=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

put() {  # put FILE INCLUDED...
  local file=$tmp/$1; shift
  mkdir -p "$(dirname "$file")"
  : >"$file"
  for inc in "$@"; do echo "#include \"$inc\"" >>"$file"; done
}

# Allowed: each layer on itself and below, the game layers on engine/platform/wire.
put engine/A.h
put engine/B.cpp engine/A.h "A.h"
put platform/P.h engine/A.h
put wire/W.h
put server/S.cpp wire/W.h server/S2.h
put server/S2.h
put core/state/R.h engine/A.h
put core/tools/T.h core/state/R.h
put core/state/R2.h core/tools/T.h
put tables/C.h core/state/R.h wire/W.h platform/P.h
put core/view/V.h tables/C.h
put core/net/N.h core/view/V.h
put core/loop/L.h core/net/N.h
put core/scenes/Sc.h core/loop/L.h
put minigames/M.h core/scenes/Sc.h
put panels/Pa.h minigames/M.h
put game/G.cpp panels/Pa.h
put app/main.cpp game/G.cpp server/S2.h
put tables/Angle.h
echo '#include <core/loop/L.h>' >>"$tmp/tables/Angle.h"  # system includes are not ours to judge

case $2 in
  Clean)
    out=$(python3 "$script" "$tmp") || fail "a clean tree failed: $out"
    ;;
  Planted)
    put tables/Bad.cpp core/loop/L.h
    put tables/Rel.cpp ../core/view/V.h
    put engine/Bad.h core/state/R.h
    put platform/Bad.h tables/C.h
    put wire/Bad.h engine/A.h
    put server/Bad.cpp core/net/N.h
    put core/view/Bad.h core/net/N.h
    put minigames/Bad.h panels/Pa.h
    set +e
    out=$(python3 "$script" "$tmp")
    rc=$?
    set -e
    [ "$rc" -eq 1 ] || fail "exit $rc, expected 1: $out"
    expected=(
      "tables/Bad.cpp -> core/loop/L.h  (tables may not include core/loop)"
      "tables/Rel.cpp -> ../core/view/V.h  (tables may not include core/view)"
      "engine/Bad.h -> core/state/R.h  (engine may not include core/tools+core/state)"
      "platform/Bad.h -> tables/C.h  (platform may not include tables)"
      "wire/Bad.h -> engine/A.h  (wire may not include engine)"
      "server/Bad.cpp -> core/net/N.h  (server may not include core/net)"
      "core/view/Bad.h -> core/net/N.h  (core/view may not include core/net)"
      "minigames/Bad.h -> panels/Pa.h  (minigames may not include panels)"
    )
    for line in "${expected[@]}"; do
      grep -qF "  $line" <<<"$out" || fail "not named: $line; got: $out"
    done
    [ "$(grep -c ' -> ' <<<"$out")" -eq "${#expected[@]}" ] || fail "more than the planted includes: $out"
    ;;
  *) fail "unknown case $2" ;;
esac
