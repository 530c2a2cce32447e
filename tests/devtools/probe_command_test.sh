#!/usr/bin/env bash
# Runs every probe through the driver's `probe NAME` command, against the command's own loopback server.
# Usage: probe_command_test.sh path/to/velmora-drive
set -uo pipefail
drive=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL $1"
  sed 's/^/  | /' "$scratch/out"
  ((failures++))
}

for name in serialization request assets image appearance json rotate crowd; do
  timeout 120 "$drive" probe "$name" >"$scratch/out" 2>&1 </dev/null
  status=$?
  if ((status != 0)); then
    fail "$name: exit status $status"
  elif grep -q '^error: ' "$scratch/out"; then
    fail "$name: an error was logged"
  else
    echo "ok   $name"
  fi
done

# The request reaches the command's server and prints its answer.
timeout 120 "$drive" probe request >"$scratch/out" 2>&1 </dev/null
grep -qxF 'Received: {"profiles": []}' "$scratch/out" || fail "request: no answer printed"

# An unknown name is one line and a failure.
timeout 120 "$drive" probe nothing >"$scratch/out" 2>&1 </dev/null
status=$?
if ((status == 0)) || [[ $(wc -l <"$scratch/out") != 1 ]]; then fail "an unknown probe: exit status $status"; fi

exit $((failures > 0))
