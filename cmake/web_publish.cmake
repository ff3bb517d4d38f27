# cmake -DOUT=build-web/app/web -DWEB=web -P web_publish.cmake, after every browser build:
# - puts the manifest and the icons beside the page;
# - writes the service worker with this build's name (a hash of the files it keeps), so a
#   changed build replaces the stored one;
# - compresses each served file beside itself (NAME.gz with gzip -9; NAME.br where Debian's
#   brotli is installed), which scripts/web --serve and the phone test's server send;
# - writes download_sizes.md, the table bench/README.md shows (scripts/web copies it there).
file(COPY ${WEB}/manifest.webmanifest ${WEB}/icons/icon-192.png ${WEB}/icons/icon-512.png DESTINATION ${OUT})

set(kept numberrun.html numberrun.js numberrun.wasm numberrun.data manifest.webmanifest icon-192.png icon-512.png)
set(hashes "")
foreach(name ${kept})
  file(SHA256 ${OUT}/${name} hash)
  string(APPEND hashes "${hash}")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING "${build}" 0 16 build)
file(READ ${WEB}/service_worker.js worker)
string(REPLACE "@BUILD@" "${build}" worker "${worker}")
file(WRITE ${OUT}/service_worker.js "${worker}")

find_program(BROTLI brotli)
set(served numberrun.html numberrun.js numberrun.wasm numberrun.data manifest.webmanifest service_worker.js)
set(rows "")
set(total 0)
set(total_gz 0)
set(total_br 0)
foreach(name ${served})
  file(REMOVE ${OUT}/${name}.gz)
  file(ARCHIVE_CREATE OUTPUT ${OUT}/${name}.gz PATHS ${OUT}/${name} FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)
  file(SIZE ${OUT}/${name} size)
  file(SIZE ${OUT}/${name}.gz size_gz)
  math(EXPR total "${total} + ${size}")
  math(EXPR total_gz "${total_gz} + ${size_gz}")
  set(br_cell "")
  if(BROTLI)
    execute_process(COMMAND ${BROTLI} -f -q 11 -o ${OUT}/${name}.br ${OUT}/${name})
    file(SIZE ${OUT}/${name}.br size_br)
    math(EXPR total_br "${total_br} + ${size_br}")
    set(br_cell " ${size_br} |")
  endif()
  string(APPEND rows "| `${name}` | ${size} | ${size_gz} |${br_cell}\n")
endforeach()
if(BROTLI)
  set(head "| file | size | gzip -9 | brotli -q 11 |\n|---|---|---|---|\n")
  set(br_total " ${total_br} |")
else()
  set(head "| file | size | gzip -9 |\n|---|---|---|\n")
  set(br_total "")
endif()
math(EXPR total_kib "${total_gz} / 1024")
file(WRITE ${OUT}/download_sizes.md
     "${head}${rows}| total | ${total} | ${total_gz} (${total_kib} KiB) |${br_total}\n")
