#!/usr/bin/env bash
# Fails when a room includes one that is not below it, or a third-party header that it may not.
set -euo pipefail
cd "$(dirname "$0")/../src"

# Lowest first. Rooms of one rank stand side by side and do not know each other.
declare -A rank=(
  [platform/os]=1 [platform/geometry]=2 [platform/data]=3 [platform/forms]=4 [platform/app]=5
  [util]=6 [framework]=7 [transform]=8 [metadata]=8 [plotlayout]=9 [transfer]=9 [waypoints]=9
  [framework/commands]=10 [host]=11
)

set_room_of() {
  room=${1%/*}
  until [ -n "${rank[$room]-}" ] || [[ $room != */* ]]; do room=${room%/*}; done
}

status=0
while IFS=: read -r file line; do
  header=${line#*[\"<]} && header=${header%%[\">]*}
  set_room_of "$file" && own=$room
  if [[ $line == *'"'* ]]; then
    set_room_of "$header"
    [ "$room" = "$own" ] || [ "${rank[$room]}" -lt "${rank[$own]}" ] && continue
  else
    [[ $header =~ ^[a-z_]+$ || $own == platform/* || $own == host ]] && continue
  fi
  echo "$file may not include $header"
  status=1
done < <(grep -r '^#include' -- */)
exit $status
