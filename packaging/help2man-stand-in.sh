#!/bin/sh
# Stands in for quillet-cli when help2man makes its manual page: the program's
# own output, with the help in the form help2man reads best (further usage
# lines as "or:" lines, each command's summary on its synopsis line after two
# blanks). The build fills in the program's path.
program='$<TARGET_FILE:quillet-cli>'
if [ "$1" = --help ]; then
  "$program" --help | sed -e 's/^       \(quillet-cli \)/  or:  \1/' \
    -e '/^Commands:/,/^$/{/^  [a-z]/{N;s/\n */  /;}}'
else
  exec "$program" "$@"
fi
