#!/usr/bin/env bash
# Runs bench_server with its comparison against nginx serving the same bytes on
# loopback. Installs nginx through apt when it is missing (for this benchmark
# only: the build never needs it), without letting the package start its own
# service. Arguments go to bench_server, e.g. --benchmark_filter=Downloads.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ ! -x /usr/sbin/nginx ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "run-server-bench: installing nginx for the comparison"
  guard=""
  if [ ! -e /usr/sbin/policy-rc.d ]; then
    # Debian's way to keep a package from starting its service on install.
    printf '#!/bin/sh\nexit 101\n' | $sudo tee /usr/sbin/policy-rc.d >/dev/null
    $sudo chmod 755 /usr/sbin/policy-rc.d
    guard=/usr/sbin/policy-rc.d
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends nginx-light >/dev/null || \
    $sudo apt-get install -y -qq --no-install-recommends nginx >/dev/null
  if [ -n "$guard" ]; then $sudo rm -f "$guard"; fi
fi

cmake --build --preset default --target bench_server >/dev/null
exec build/default/bench_server "$@"
