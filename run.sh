#!/usr/bin/env bash
# Installs what is missing, builds the map window and starts it with the given arguments.
set -euo pipefail
checkout=$(dirname "$(readlink -f "$0")")

# In a shell of its own, so that relative arguments still mean the caller's folder.
(
  cd "$checkout"
  source scripts/common.sh
  install_packages
  build build vantorel
) >&2

exec "$checkout/build/vantorel" "$@"
