# Precompiled headers. Nearly every file reads the standard containers and nlohmann/json (through
# the engine's component header) and every test reads GoogleTest: parsing them once per library
# instead of once per file is most of a clean build's time saved.
#
# One prefix (cmake/pch/common.h) is compiled once, for the engine, and reused by the libraries
# and programs above it: they share the engine's language, optimisation and debug flags, which is
# what a precompiled header must match (their own -D definitions and warning flags may differ).
# The tests compile a prefix of their own that adds GoogleTest.
#
# The browser build's unity batches already read the shared headers once per batch, so it goes
# without (scripts/web); the clang check (scripts/build-clang) goes without too, so a file that
# forgets an include it needs fails there rather than compiling only behind the prefix.
option(NUMBERRUN_PCH "Precompile the heavy, stable headers (cmake/pch/)" ON)
if(EMSCRIPTEN)
  set(NUMBERRUN_PCH OFF)
endif()

set(NUMBERRUN_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

# ccache serves files compiled against a precompiled header only when it is told it may: it
# cannot see the macros and time stamps hidden in the header, and the header is always new when
# the files using it compile. The settings go with the launcher, so every configure of the
# project gets them, whichever script or command line made it.
if(NUMBERRUN_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# numberrun_precompile(OWNER target HEADER file [REUSERS targets...])
# OWNER compiles HEADER (a file in cmake/pch/); each REUSERS target that exists uses its result.
function(numberrun_precompile)
  cmake_parse_arguments(P "" "OWNER;HEADER" "REUSERS" ${ARGN})
  if(NOT NUMBERRUN_PCH OR NOT TARGET ${P_OWNER})
    return()
  endif()
  target_precompile_headers(${P_OWNER} PRIVATE ${NUMBERRUN_PCH_DIR}/${P_HEADER})
  # A time stamp in clang's header would make every use of it new to ccache.
  target_compile_options(${P_OWNER} PRIVATE $<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>)
  foreach(reuser ${P_REUSERS})
    if(TARGET ${reuser})
      target_precompile_headers(${reuser} REUSE_FROM ${P_OWNER})
    endif()
  endforeach()
endfunction()
