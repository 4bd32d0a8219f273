#!/usr/bin/env bash
# quillet-cli's bash completion, driven as bash drives it: one row per command
# line (the cursor at its end), with the words that must be offered.
#   bash_completion_test.sh QUILLET_CLI COMPLETION_FILE
set -uo pipefail
program=$(realpath "$1")
completion=$(realpath "$2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program is found on the PATH under its own name, as when installed.
mkdir "$work/bin" "$work/files"
ln -s "$program" "$work/bin/quillet-cli"
PATH=$work/bin:$PATH
cd "$work/files" || exit 1
touch pack.bin OLD.BIN FRONT.BUN GlobalB.lzc logo.dds rings.bmp photo.png notes.txt
mkdir out

source /usr/share/bash-completion/bash_completion
source "$completion"

# The words offered for LINE, sorted, on one line.
offered() {
  local line=$1
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *' ' ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  _quillet_cli quillet-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

# Every command of --help is offered first.
commands=$(quillet-cli --help | sed -n 's/^  \([a-z][a-z0-9-]*\) .*/\1/p' | sort | tr '\n' ' ')
cases=(
  # line | offered
  "quillet-cli |--help --version ${commands% }"
  "quillet-cli fix|fix-palette"
  "quillet-cli --v|--version"
  "quillet-cli info |FRONT.BUN GlobalB.lzc OLD.BIN out pack.bin"
  "quillet-cli info pack.bin --|--help --json --pack"
  "quillet-cli pack out -o pack.bin --into |FRONT.BUN GlobalB.lzc OLD.BIN out pack.bin"
  "quillet-cli export pack.bin |out"
  "quillet-cli export-dds pack.bin |"
  "quillet-cli export-dds pack.bin 0 |logo.dds out"
  "quillet-cli export-bmp pack.bin 3 |out rings.bmp"
  "quillet-cli fix-palette pack.bin 17 -o |OLD.BIN out pack.bin"
  "quillet-cli save pack.bin --d|--decode-all"
  "quillet-cli save pack.bin -o OLD.BIN |"
  "quillet-cli fix-palette pack.bin -o OLD.BIN |"
  "quillet-cli block |decode encode"
  "quillet-cli block encode |FRONT.BUN GlobalB.lzc OLD.BIN logo.dds notes.txt out pack.bin photo.png rings.bmp"
  "quillet-cli block decode notes.txt |FRONT.BUN GlobalB.lzc OLD.BIN logo.dds notes.txt out pack.bin photo.png rings.bmp"
  "quillet-cli block encode notes.txt out --s|--stored"
  "quillet-cli add pack.bin |out photo.png rings.bmp"
  "quillet-cli new-pack --like |FRONT.BUN GlobalB.lzc OLD.BIN out pack.bin"
  "quillet-cli new-pack --like pack.bin |out photo.png rings.bmp"
  "quillet-cli add pack.bin photo.png --|--compress --fast --format --hash --help --like --name --pack --resize"
  "quillet-cli save pack.bin -o out --compress |best default fast reference"
  "quillet-cli block encode notes.txt out --level |best default fast"
  "quillet-cli copy OLD.BIN 0 --into |FRONT.BUN GlobalB.lzc OLD.BIN out pack.bin"
  "quillet-cli remove pack.bin 0 1 -o |OLD.BIN out pack.bin"
  "quillet-cli unknown |"
)

failed=0
for row in "${cases[@]}"; do
  line=${row%%|*}
  expected=${row#*|}
  actual=$(offered "$line")
  if [[ $actual != "$expected" ]]; then
    echo "FAILED: '$line'"
    echo "  expected: $expected"
    echo "  offered:  $actual"
    failed=1
  fi
done
[[ $failed -eq 0 ]] && echo "all ${#cases[@]} completion cases passed"
exit $failed
