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
source scripts/fresh-user.sh
home="$(fresh_user "$user")"
tree="$home/korvane"
mkdir -p "$tree"
git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$tree"
chown -R "$user:" "$tree"

as_user "$user" '
    cd "$HOME/korvane"
    echo "== as $(id -un) (uid $(id -u), groups: $(id -Gn)): the main job"
    bash scripts/demo.sh
    echo "== as $(id -un): the engine, writer, command-line and configuration-store tests"
    bash scripts/test.sh -L "interbase|datawriters|commandline|config"'
