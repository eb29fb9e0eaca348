# Sourced by the scripts that prove Korvane works for an ordinary user (run as root).
# fresh_user NAME: deletes the user and its home if they are there and makes them anew, so that
# nothing an earlier run left behind helps; prints the home folder.
fresh_user() {
  remove_user "$1"
  useradd --create-home --shell /bin/bash "$1"
  getent passwd "$1" | cut -d: -f6
}

remove_user() {
  if id "$1" >/dev/null 2>&1; then userdel --remove "$1" 2>/dev/null || true; fi
}

# as_user NAME SCRIPT: runs the bash script as that user in a login-like environment with
# nothing of root's and no runtime folder.
as_user() {
  local home
  home="$(getent passwd "$1" | cut -d: -f6)"
  runuser -u "$1" -- env -i HOME="$home" USER="$1" LOGNAME="$1" PATH=/usr/local/bin:/usr/bin:/bin \
    LANG=C.UTF-8 bash -c "set -euo pipefail; $2"
}
