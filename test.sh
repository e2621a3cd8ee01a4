#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages
find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format --dry-run -Werror
build build all
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error
