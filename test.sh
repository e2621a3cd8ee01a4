#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs the tests.
# With --sanitize it then runs them again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

run_tests() {
  ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error
}

case "${1-}" in "" | --sanitize) ;; *) echo "Usage: $0 [--sanitize]" >&2 && exit 2 ;; esac

install_packages
find src tests bench docs -name '*.h' -o -name '*.cpp' | xargs clang-format --dry-run -Werror
build build all
run_tests build

if [ "${1-}" = --sanitize ]; then
  build build-sanitize all -DVANTOREL_SANITIZE=ON -DCMAKE_CXX_FLAGS_RELEASE=-O1
  run_tests build-sanitize
fi
