#!/bin/sh
# The compiler cache's launcher (cmake/compiler_cache.cmake): compile_through_cache.sh CCACHE
# COMPILER ARGS... A precompiled header about to be made again is removed first: ccache would
# otherwise hash the old one, whose bytes are this folder's own, into the new one's key, and no
# other clone would share the new header or any file compiled against it.
cache="$1"
shift
previous=""
for arg in "$@"; do
  if [ "$previous" = "-o" ]; then
    case "$arg" in *.gch) rm -f "$arg" ;; esac
  fi
  previous="$arg"
done
exec "$cache" "$@"
