#!/usr/bin/env bash
# The set-up script fails at once, saying why, when another install holds the package manager's lock.
# Runs scripts/setup.sh against stand-ins for dpkg-query (every package missing), sudo and apt-get
# (which, like the real one, waits for the lock unless told not to).
set -u
script="$1"
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat >"$stubs/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/bin/sh
for a in "$@"; do
  if [ "$a" = "DPkg::Lock::Timeout=0" ]; then
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
    exit 100
  fi
done
# Without the option the lock is waited for: far longer than this test lets it run.
sleep 60
exit 100
STUB
chmod +x "$stubs"/*
out=$(PATH="$stubs:$PATH" timeout 20 bash "$script" 2>&1)
status=$?
if [ "$status" -eq 124 ]; then
  echo "setup.sh waited for the lock instead of failing" >&2
  exit 1
fi
if [ "$status" -eq 0 ]; then
  echo "setup.sh succeeded although the lock is held" >&2
  exit 1
fi
case "$out" in
  *"package manager is busy"*) ;;
  *) echo "setup.sh did not say the package manager is busy:" >&2; echo "$out" >&2; exit 1 ;;
esac
echo "setup.sh failed at once with: $out"
