#!/usr/bin/env bash
# Compiler launcher for CI: runs one compile under GNU time and appends
# "<peak KB> <user s> <system s> <source>" to the file named by its first argument, so that the build can
# name its heaviest unit (what caps the job count by memory). A compile that ccache serves
# shows ccache's own small figures.
stats=$1
shift
[ -x /usr/bin/time ] || exec "$@"
src=""
prev=""
for arg in "$@"; do
  [ "$prev" = "-c" ] && src=$arg
  prev=$arg
done
exec /usr/bin/time -a -o "$stats" -f "%M %U %S ${src:-?}" "$@"
