# Compiler and linker settings that make a build faster without changing what it builds.

# g++ collects its garbage whenever its heap has grown by a third; most of this project's files
# parse the same large headers, so letting the heap grow further before collecting saves about a
# tenth of each file's time for about a sixth more memory.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:--param=ggc-min-expand=100>
                    $<$<CXX_COMPILER_ID:GNU>:--param=ggc-min-heapsize=393216>)

# LLVM's linker links the tests and programs, with their debug information, several times faster
# than the default one; where it is missing the default links as before.
if(NOT EMSCRIPTEN)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld NUMBERRUN_HAS_LLD)
  if(NUMBERRUN_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
