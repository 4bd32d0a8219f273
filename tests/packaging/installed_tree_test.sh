#!/usr/bin/env bash
# `cmake --install` into a folder of its own: the installed quillet-cli finds
# the codec library in its private folder (through its RUNPATH, wherever the
# tree is), and without the library it says which file is missing.
#   installed_tree_test.sh BUILD_DIR MAKE_DEMO_PACK
set -euo pipefail
build=$(realpath "$1")
make_demo_pack=$(realpath "$2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

cmake --install "$build" --prefix "$work/first" >/dev/null
# Moved after installing: nothing in it may depend on where it was put.
mv "$work/first" "$work/tree"
"$make_demo_pack" "$work/demo" >/dev/null

cli=$work/tree/bin/quillet-cli
[[ -x $cli ]] || fail "no bin/quillet-cli"
codec=$(find "$work/tree" -name libvrakcodec.so)
[[ -n $codec && $(dirname "$codec") != "$work/tree/bin" && $(basename "$(dirname "$codec")") == quillet ]] ||
  fail "the codec library is not in a private quillet folder: ${codec:-missing}"
"$cli" info "$work/demo/demo.bin" >"$work/info.txt" || fail "the installed quillet-cli cannot read the demo pack"
# A block made and read back goes through the codec library both ways.
printf 'quillet quillet quillet quillet' >"$work/plain"
"$cli" block encode "$work/plain" "$work/block" || fail "the installed quillet-cli cannot make a block"
"$cli" block decode "$work/block" "$work/decoded" || fail "the installed quillet-cli cannot read a block"
cmp -s "$work/plain" "$work/decoded" || fail "a block made and read back differs"
[[ -f $work/tree/share/doc/quillet/README.md ]] || fail "no share/doc/quillet/README.md"
if [[ -x $build/bin/quillet ]]; then
  [[ -f $work/tree/share/quillet/translations/quillet_ru.qm ]] || fail "no share/quillet/translations/quillet_ru.qm"
fi

rm "$codec"
status=0
"$cli" block encode "$work/plain" "$work/block2" >/dev/null 2>"$work/error.txt" || status=$?
[[ $status -eq 1 ]] || fail "without the codec library: exit status $status, not 1"
grep -q 'libvrakcodec\.so' "$work/error.txt" || fail "the message does not name libvrakcodec.so: $(cat "$work/error.txt")"
echo "the installed tree works where it was moved, and names the missing library"
