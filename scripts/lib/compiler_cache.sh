# Sourced by the build scripts: compile through ccache when it is there. Paths are hashed
# relative to the checkout, so another clone of the project (CI's) reuses the same objects.
# What ccache must allow to serve files compiled against the precompiled headers goes with the
# launcher (cmake/precompiled_headers.cmake), so a configure by hand gets it as well.
# Sets `cache_launcher` to the CMake arguments for it (empty without ccache).
cache_launcher=()
if command -v ccache >/dev/null; then
  cache_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
fi
