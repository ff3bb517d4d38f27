# Compile through ccache when it is installed, with settings that let any clone of the project,
# in any folder, reuse the objects another clone compiled:
# - paths under the checkout are hashed relative to it (CCACHE_BASEDIR), and the debug
#   information names them relative to it too, so the folder itself is left out of the hash
#   (CCACHE_NOHASHDIR);
# - files compiled against the precompiled headers may be served from the cache: ccache cannot
#   see the macros and time stamps hidden in the header, and the header is always new when the
#   files using it compile. The prefix names only headers on the include path
#   (cmake/precompiled_headers.cmake), and a header made again is made afresh
#   (compile_through_cache.sh), so its key, and then its bytes, are the same in every clone.
# The settings go with the launcher, so every configure gets them, whichever script or preset
# made it. -DNUMBERRUN_CCACHE=OFF compiles without the cache.
option(NUMBERRUN_CCACHE "Compile through ccache when it is installed" ON)
# A build folder configured by the earlier scripts holds a bare "ccache" launcher: it gets these.
if(NUMBERRUN_CCACHE AND (NOT CMAKE_CXX_COMPILER_LAUNCHER OR CMAKE_CXX_COMPILER_LAUNCHER STREQUAL "ccache"))
  find_program(NUMBERRUN_CCACHE_PROGRAM ccache)
  if(NUMBERRUN_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=true
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        ${CMAKE_CURRENT_LIST_DIR}/compile_through_cache.sh ${NUMBERRUN_CCACHE_PROGRAM})
  endif()
endif()
# Debug information names the sources relative to the checkout, so it is the same in every clone.
add_compile_options("-fdebug-prefix-map=${CMAKE_SOURCE_DIR}/=")
