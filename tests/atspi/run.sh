#!/usr/bin/env bash
# Runs readwindow.py in a private D-Bus session, so the accessibility bus it starts is its own.
# Skips (exit 77, with the reason) where the virtual display or the accessibility bus cannot be had.
set -euo pipefail
skip() { echo "SKIPPED: $*"; exit 77; }
command -v Xvfb >/dev/null || skip "Xvfb is not installed (scripts/setup installs it)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (scripts/setup installs it)"
command -v xdotool >/dev/null && command -v xdpyinfo >/dev/null || skip "xdotool or xdpyinfo is not installed (scripts/setup installs them)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed (scripts/setup installs it)"
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/readwindow.py" "$1"
