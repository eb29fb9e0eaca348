#!/usr/bin/env bash
# Proves that an ordinary user without any group membership can use Korvane: as root, makes
# the user korvane-ci, copies this tree into its home, and runs the main job and the tests
# of the database engine, the writers and the command line there as that user.
# Usage (as root): scripts/test-as-user.sh [user]
set -euo pipefail
cd "$(dirname "$0")/.."
user="${1:-korvane-ci}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Run this as root; as an ordinary user, scripts/demo.sh and scripts/test.sh are the same test." >&2
  exit 2
fi
bash scripts/install-deps.sh
# A fresh user every time, so that nothing an earlier run left behind helps.
if id "$user" >/dev/null 2>&1; then userdel --remove "$user" 2>/dev/null || true; fi
useradd --create-home --shell /bin/bash "$user"
home="$(getent passwd "$user" | cut -d: -f6)"
tree="$home/korvane"
rm -rf "$tree"
mkdir -p "$tree"
git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$tree"
chown -R "$user:" "$tree"

# A login-like environment: nothing of root's, no runtime folder (the cache folder is used).
runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" PATH=/usr/local/bin:/usr/bin:/bin \
  LANG=C.UTF-8 bash -c 'set -euo pipefail
    cd "$HOME/korvane"
    echo "== as $(id -un) (uid $(id -u), groups: $(id -Gn)): the main job"
    bash scripts/demo.sh
    echo "== as $(id -un): the engine, writer, command-line and configuration-store tests"
    bash scripts/test.sh -L "interbase|datawriters|commandline|config"'
