#!/usr/bin/env bash
# Installs what is missing, builds the map window and starts it with the given arguments.
# Without any, it opens the user's own copy of the sample forest.
set -euo pipefail
checkout=$(dirname "$(readlink -f "$0")")
sample=$HOME/vantorel-sample

# In a shell of its own, so that relative arguments still mean the caller's folder.
(
  cd "$checkout"
  source scripts/common.sh
  install_packages
  build build vantorel
) >&2

if [ $# -eq 0 ]; then
  # Copied once only: the folder then holds the user's work.
  [ -e "$sample" ] || cp -R "$checkout/examples" "$sample"
  echo "The sample forest is in $sample" >&2
  set -- "$sample/Forest.vmap"
fi

exec "$checkout/build/vantorel" "$@"
