#!/usr/bin/env bash
# Holds this machine busy the way a person's laptop is while they try Pelko's tests: stress-ng
# CPU and memory workers, 2.5 of them per core by default, beside a second X display (Xvfb)
# running Pelko on a home of its own. Runs until interrupted (Ctrl+C, SIGTERM), then stops all it
# started. Installs stress-ng (a Debian package) when it is missing.
#   tools/busy-machine.sh                 until interrupted
#   tools/busy-machine.sh --seconds 600   for ten minutes
#   PELKO_BUSY_FACTOR=4 tools/busy-machine.sh   four workers per core
# Meanwhile, in another terminal: ./test.sh (or ctest), with PELKO_TEST_TIME_SCALE to stretch
# the tests' deadlines further if the machine is slower still.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=0
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="${2:?--seconds takes a number}"; shift 2 ;;
    -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "busy-machine: unknown argument $1" >&2; exit 2 ;;
  esac
done

if ! command -v stress-ng >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "busy-machine: installing stress-ng"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq stress-ng
fi
for tool in Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "busy-machine: $tool is missing (tools/setup.sh installs it)" >&2; exit 1; }
done

cores=$(nproc)
factor="${PELKO_BUSY_FACTOR:-2.5}"
workers=$(awk -v c="$cores" -v f="$factor" 'BEGIN { n = int(c * f + 0.5); print (n < 2 ? 2 : n) }')
# Half the workers spin on the processors, half walk through memory (a quarter of it, shared).
cpu=$(( (workers + 1) / 2 ))
vm=$(( workers - cpu ))

scratch=$(mktemp -d)
pids=()
stop() {
  trap - EXIT INT TERM
  echo "busy-machine: stopping"
  for pid in "${pids[@]}"; do
    kill -TERM "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

echo "busy-machine: $workers workers on $cores cores ($cpu processor, $vm memory)"
stress-ng --cpu "$cpu" --vm "$vm" --vm-bytes 25% --timeout 0 --quiet &
pids+=($!)

pelko="$root/build/pelko"
if [ -x "$pelko" ]; then
  # -displayfd: the server takes a free display and writes its number.
  mkfifo "$scratch/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
  pids+=($!)
  read -r -t 60 display <"$scratch/display" || { echo "busy-machine: Xvfb did not start" >&2; exit 1; }
  mkdir -p "$scratch/home"
  # Pelko on that display, on a home of its own, with a session bus of its own.
  HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/config" XDG_DATA_HOME="$scratch/home/data" \
    XDG_CACHE_HOME="$scratch/home/cache" XDG_STATE_HOME="$scratch/home/state" DISPLAY=":$display" \
    QT_QPA_PLATFORM=xcb PELKO_SAMPLE_DATA=1 \
    dbus-run-session -- "$pelko" >"$scratch/pelko.log" 2>&1 &
  pids+=($!)
  echo "busy-machine: Pelko runs on display :$display"
else
  echo "busy-machine: $pelko is not built: the load runs without Pelko's second display"
fi

if [ "$seconds" -gt 0 ]; then
  echo "busy-machine: busy for $seconds s, or until interrupted"
  sleep "$seconds" &
  pids+=($!)
  wait "$!" || true
else
  echo "busy-machine: busy until interrupted"
  wait "${pids[0]}" || true
fi
