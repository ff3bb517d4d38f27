# Precompiled headers. Nearly every file reads the standard containers and nlohmann/json (through
# the engine's component header) and every test reads GoogleTest: parsing them once per library
# instead of once per file is most of a clean build's time saved.
#
# One prefix (cmake/pch/common.h) is compiled once, for the engine, and reused by the libraries
# above it: they share the engine's language, optimisation and debug flags, which is what a
# precompiled header must match (their own -D definitions and warning flags may differ). The
# programs' prefix (programs.h) adds what they know of their build, and the tests' (tests.h)
# GoogleTest and where the test data is (cmake/build_info.cmake).
#
# The browser build's unity batches already read the shared headers once per batch, so it goes
# without (scripts/web); the clang check (scripts/build-clang) goes without too, so a file that
# forgets an include it needs fails there rather than compiling only behind the prefix.
option(NUMBERRUN_PCH "Precompile the heavy, stable headers (cmake/pch/)" ON)
if(EMSCRIPTEN)
  set(NUMBERRUN_PCH OFF)
endif()

set(NUMBERRUN_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

# numberrun_pch_headers(file out): the headers a prefix file names, following its "..." includes
# of the other prefixes in cmake/pch/; the project's own headers stay quoted, found on the
# include path.
function(numberrun_pch_headers file out)
  get_filename_component(dir ${file} DIRECTORY)
  file(STRINGS ${file} lines REGEX "^#include ")
  set(headers)
  foreach(line ${lines})
    if(line MATCHES "^#include (<[^>]+>)")
      list(APPEND headers "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^#include \"([^\"]+)\"")
      set(name "${CMAKE_MATCH_1}")
      if(EXISTS ${dir}/${name})
        numberrun_pch_headers(${dir}/${name} nested)
        list(APPEND headers ${nested})
      else()
        list(APPEND headers "\"${name}\"")
      endif()
    endif()
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# numberrun_precompile(OWNER target HEADER file [REUSERS targets...])
# OWNER compiles HEADER (a file in cmake/pch/); each REUSERS target that exists uses its result.
function(numberrun_precompile)
  cmake_parse_arguments(P "" "OWNER;HEADER" "REUSERS" ${ARGN})
  if(NOT NUMBERRUN_PCH OR NOT TARGET ${P_OWNER})
    return()
  endif()
  # The prefix is given as the system headers it names, not as its file: the generated prefix
  # then holds no path of this checkout, so another clone's build is served from the cache.
  numberrun_pch_headers(${NUMBERRUN_PCH_DIR}/${P_HEADER} headers)
  target_precompile_headers(${P_OWNER} PRIVATE ${headers})
  # A time stamp in clang's header would make every use of it new to ccache.
  target_compile_options(${P_OWNER} PRIVATE $<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>)
  foreach(reuser ${P_REUSERS})
    if(TARGET ${reuser})
      target_precompile_headers(${reuser} REUSE_FROM ${P_OWNER})
    endif()
  endforeach()
endfunction()
