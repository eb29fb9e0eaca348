# Sourced by the scripts that start Firebird's own tools: the embedded engine's lock folder,
# chosen as korvane chooses it. The engine's own (/tmp/firebird) belongs to the firebird
# group; an ordinary user gets a private folder instead, unless the engine is set up to share
# database files between processes (Classic, SuperClassic), which needs the common folder.
if [ -z "${FIREBIRD_LOCK:-}" ] && ! { [ -d /tmp/firebird ] && [ -w /tmp/firebird ] && [ -x /tmp/firebird ]; } &&
  ! grep -Eiq '^[[:space:]]*ServerMode[[:space:]]*=[[:space:]]*(Classic|SuperClassic|ThreadedShared|MultiProcess)' \
    "${FIREBIRD:-/etc/firebird/3.0}/firebird.conf" 2>/dev/null; then
  if [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] && [ -w "$XDG_RUNTIME_DIR" ]; then
    FIREBIRD_LOCK="$XDG_RUNTIME_DIR/korvane/firebird-lock"
  elif [ -n "${KORVANE_HOME:-}" ]; then
    FIREBIRD_LOCK="$KORVANE_HOME/.cache/korvane/firebird-lock"
  else
    FIREBIRD_LOCK="${XDG_CACHE_HOME:-$HOME/.cache}/korvane/firebird-lock"
  fi
  mkdir -p "$FIREBIRD_LOCK"
  chmod 0700 "$FIREBIRD_LOCK"
  export FIREBIRD_LOCK
fi
