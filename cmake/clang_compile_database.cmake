# cmake -DIN=build/compile_commands.json -DOUT=build/clang-tools/compile_commands.json -P this:
# the compile database for clang-based tools (clangd, clang-tidy 14). g++'s own database names
# g++'s precompiled headers, which clang cannot read, and g++-only options; here each file
# reads the precompiled prefix as plain text instead, and the g++-only options are gone.
file(READ ${IN} text)
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})
string(REGEX MATCHALL "-include [^ \"]*/CMakeFiles/[^/ \"]+\\.dir/cmake_pch\\.hxx" prefixes "${text}")
list(REMOVE_DUPLICATES prefixes)
foreach(prefix ${prefixes})
  string(REGEX REPLACE "^-include " "" header "${prefix}")
  string(REGEX REPLACE ".*/CMakeFiles/([^/]+)\\.dir/cmake_pch\\.hxx$" "\\1" owner "${header}")
  # A copy without the .gch beside it, so clang parses the text.
  configure_file(${header} ${out_dir}/${owner}_prefix.h COPYONLY)
  string(REPLACE "${prefix}" "-include ${out_dir}/${owner}_prefix.h" text "${text}")
endforeach()
string(REPLACE " -Winvalid-pch" "" text "${text}")
string(REGEX REPLACE " --param=[a-z-]+=[0-9]+" "" text "${text}")
file(WRITE ${OUT}.new "${text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
