#!/usr/bin/env bash
# ./play as a user starts it, with the programs already built (no install, no build).
#   PlayTest.sh BUILD_DIR PortTaken      another server (another configuration) holds the port:
#                                        ./play stops, names the port and how to choose another
#   PlayTest.sh BUILD_DIR CallerPaths    a relative --screenshot lands in the caller's folder
set -euo pipefail
bin=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
other_pid=""
cleanup() {
  if [ -n "$other_pid" ]; then kill "$other_pid" 2>/dev/null || true; wait "$other_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
fail() { echo "FAIL: $*" >&2; exit 1; }
free_port() {
  local p
  for _ in $(seq 50); do
    # Below the kernel's ephemeral range (32768 up), where the other tests' servers bind.
    p=$((20000 + RANDOM % 12000))
    if ! listening "$p"; then echo "$p"; return; fi
  done
  fail "no free port"
}
# ./play from `dir`, with its own configuration folder and the given port.
play_in() {
  local dir=$1 port=$2
  shift 2
  XDG_CONFIG_HOME=$tmp/mine "$bin/wrenfell-server" init --port "$port" >/dev/null
  (cd "$dir" && WF_PLAY_BUILD_DIR=$bin XDG_CONFIG_HOME=$tmp/mine timeout 60 "$root/play" "$@")
}

port=$(free_port)
case "$2" in
  PortTaken)
    "$bin/wrenfell-server" init --config "$tmp/other/server.json" --game-settings "$tmp/other/settings.json" \
      --port "$port" >/dev/null
    "$bin/wrenfell-server" serve --config "$tmp/other/server.json" 2>/dev/null &
    other_pid=$!
    for _ in $(seq 100); do listening "$port" && break; sleep 0.05; done
    listening "$port" || fail "the other server did not start"
    set +e
    output=$(play_in "$tmp" "$port" --headless --frames 1 2>&1)
    code=$?
    set -e
    echo "$output"
    [ "$code" -eq 1 ] || fail "exit code $code, wanted 1"
    grep -q "play: port $port is taken" <<<"$output" || fail "the port is not named"
    grep -q "wrenfell-server init --port N" <<<"$output" || fail "no way to choose another port"
    ;;
  CallerPaths)
    mkdir -p "$tmp/here"
    play_in "$tmp/here" "$port" --headless --frames 2 --screenshot shot.png --log game.log
    [ -s "$tmp/here/shot.png" ] || fail "no screenshot in the caller's folder"
    # Fresh settings open on the description screen, which writes no log line yet.
    [ -e "$tmp/here/game.log" ] || fail "no log in the caller's folder"
    [ ! -e "$root/shot.png" ] || fail "the screenshot went into the checkout"
    ;;
  *) fail "unknown case $2" ;;
esac
echo "PASS: $2"
