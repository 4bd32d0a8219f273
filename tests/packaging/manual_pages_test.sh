#!/usr/bin/env bash
# The manual pages format without a warning, and quillet-cli's names every
# command of the program.
#   manual_pages_test.sh QUILLET_CLI MAN_DIR
set -euo pipefail
program=$(realpath "$1")
man_dir=$(realpath "$2")
status=0
for page in "$man_dir"/*.1.gz; do
  warnings=$(cd "$man_dir/.." && MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || true
  if [[ -n $warnings ]]; then
    echo "$page: $warnings"
    status=1
  fi
done
text=$(MANWIDTH=200 man -l "$man_dir/quillet-cli.1.gz" 2>/dev/null)
for command in $("$program" --help | sed -n 's/^  \([a-z][a-z0-9-]*\) .*/\1/p'); do
  grep -q -- "$command" <<<"$text" || { echo "quillet-cli.1 does not name $command"; status=1; }
done
exit $status
