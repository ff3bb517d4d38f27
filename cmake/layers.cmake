# The layers and the folders each one may include.
#
# A layer's include root (build/include-roots/<target>/) holds links to the layer's own folders
# and is passed on to the layers that use it, so a layer's files see exactly their own folders
# and those of the layers below. Its fence (build/include-fences/<target>/), seen by the layer's
# own files only, holds a stand-in for every header of the other folders whose one line is an
# #error naming the rule: a wrong-way include fails the build with "<layer> may not include <header>".
# Every library also compiles one file that includes all of its headers, so a header that is
# never included by its own layer's sources is held to the same rule.

# The order, bottom up: engine; platform and services over it; then the game folders, each over
# the ones before it: game, analytics, player, cameras, crowds, ui, scenery, track, economy, ads; app (and
# render, tests, bench) over everything. CMakeLists.txt builds the game folders in that order.
set(NUMBERRUN_LAYER_FOLDERS
    engine platform services game player scenery track crowds cameras economy ads analytics ui render app tests bench)

function(numberrun_layer_roots target)
  cmake_parse_arguments(L "" "LABEL" "DIRS;USES" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  file(MAKE_DIRECTORY ${root})
  file(GLOB entries LIST_DIRECTORIES true ${root}/*)
  foreach(entry ${entries})
    get_filename_component(entry_name ${entry} NAME)
    if(IS_SYMLINK ${entry} AND NOT entry_name IN_LIST L_DIRS)
      file(REMOVE ${entry})
    endif()
  endforeach()
  foreach(dir ${L_DIRS})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir} AND NOT IS_SYMLINK ${root}/${dir})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})

  set(visible ${L_DIRS})
  foreach(use ${L_USES})
    get_property(used GLOBAL PROPERTY NUMBERRUN_VISIBLE_${use})
    list(APPEND visible ${used})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_property(GLOBAL PROPERTY NUMBERRUN_VISIBLE_${target} ${visible})

  set(allowed)
  foreach(dir ${visible})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir})
      list(APPEND allowed "${dir}/")
    endif()
  endforeach()
  list(JOIN allowed " " allowed)
  set(fence ${CMAKE_BINARY_DIR}/include-fences/${target})
  file(REMOVE_RECURSE ${fence})
  foreach(dir ${NUMBERRUN_LAYER_FOLDERS})
    if(dir IN_LIST visible OR NOT EXISTS ${CMAKE_SOURCE_DIR}/${dir})
      continue()
    endif()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    foreach(header ${headers})
      file(WRITE ${fence}/${header}
           "#error \"${L_LABEL} may not include ${header} (${L_LABEL} may include only ${allowed})\"\n")
    endforeach()
  endforeach()
  file(MAKE_DIRECTORY ${fence})
  target_include_directories(${target} PRIVATE ${fence})
endfunction()

# numberrun_layer(target LABEL text DIRS folders... [USES layers...] [EXCLUDE regex] [OBJECT])
# EXCLUDE leaves matching sources and headers (paths from the source root) out of the layer.
# OBJECT builds the layer's objects only; numberrun_layer_bundle puts such layers in one library.
function(numberrun_layer target)
  cmake_parse_arguments(L "OBJECT" "LABEL;EXCLUDE" "DIRS;USES" ${ARGN})
  set(sources)
  set(all_headers "// Generated: every header of ${L_LABEL}, held to the layer's include rule.\n")
  foreach(dir ${L_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    if(L_EXCLUDE)
      list(FILTER headers EXCLUDE REGEX "${L_EXCLUDE}")
    endif()
    foreach(header ${headers})
      string(APPEND all_headers "#include \"${header}\"\n")
    endforeach()
  endforeach()
  if(L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  set(headers_file ${CMAKE_BINARY_DIR}/layer-headers/${target}.cpp)
  file(CONFIGURE OUTPUT ${headers_file} CONTENT "${all_headers}" @ONLY)
  if(L_OBJECT)
    add_library(${target} OBJECT ${sources} ${headers_file})
  else()
    add_library(${target} STATIC ${sources} ${headers_file})
  endif()
  if(L_USES)
    target_link_libraries(${target} PUBLIC ${L_USES})
  endif()
  numberrun_layer_roots(${target} LABEL "${L_LABEL}" DIRS ${L_DIRS} USES ${L_USES})
endfunction()

# numberrun_layer_bundle(target LAYERS object-layers...): one library of the layers' objects, that
# passes on their include roots. The game's folders link as one piece, so a record of a lower
# folder may declare an operation a higher folder defines (the game manager's player requests,
# defined beside the player); their includes still only point down.
function(numberrun_layer_bundle target)
  cmake_parse_arguments(B "" "" "LAYERS" ${ARGN})
  add_library(${target} STATIC)
  set(visible)
  foreach(layer ${B_LAYERS})
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${layer}>)
    target_link_libraries(${target} PUBLIC ${layer})
    get_property(used GLOBAL PROPERTY NUMBERRUN_VISIBLE_${layer})
    list(APPEND visible ${used})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_property(GLOBAL PROPERTY NUMBERRUN_VISIBLE_${target} ${visible})
endfunction()

# Shows that the rule holds: each fixture under tests/data/layering/ is compiled as a source of
# the named layer; the wrong-way ones must fail with the rule's message.
function(numberrun_layering_case name layer fixture expected)
  set(fixture_path ${CMAKE_SOURCE_DIR}/tests/data/layering/${fixture})
  add_test(NAME layering.${name}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only
                   "-I$<JOIN:$<TARGET_PROPERTY:${layer},INCLUDE_DIRECTORIES>,;-I>" ${fixture_path}
           COMMAND_EXPAND_LISTS)
  # A compiler run each: seconds, not the fast set (cmake/test_labels.cmake).
  set_tests_properties(layering.${name} PROPERTIES LABELS slow)
  if(expected)
    set_tests_properties(layering.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
  endif()
endfunction()

function(numberrun_layering_tests)
  numberrun_layering_case(engine_may_include_engine nr_engine engine_includes_engine.cpp "")
  numberrun_layering_case(engine_may_not_include_game nr_engine engine_includes_game.cpp
                          "engine may not include game/manager/game_manager.h")
  numberrun_layering_case(engine_may_not_include_services nr_engine engine_includes_services.cpp
                          "engine may not include services/ad_requests.h")
  numberrun_layering_case(platform_may_not_include_services nr_platform platform_includes_services.cpp
                          "platform may not include services/ad_platform.h")
  numberrun_layering_case(services_may_not_include_ads nr_services services_includes_ads.cpp
                          "services may not include ads/ad_controller.h")
  numberrun_layering_case(game_may_not_include_platform nr_game_ads game_includes_platform.cpp
                          "ads may not include platform/store/sqlite_store.h")
  numberrun_layering_case(game_may_not_include_app nr_game_ads game_includes_app.cpp
                          "ads may not include app/sim/game_host.h")
  numberrun_layering_case(game_may_not_include_player nr_game_core game_includes_player.cpp
                          "game may not include player/number.h")
  numberrun_layering_case(player_may_not_include_track nr_game_player player_includes_track.cpp
                          "player may not include track/floating_label.h")
  numberrun_layering_case(crowds_may_not_include_track nr_game_crowds crowds_includes_track.cpp
                          "crowds may not include track/gate_controller.h")
  numberrun_layering_case(economy_may_not_include_ads nr_game_economy economy_includes_ads.cpp
                          "economy may not include ads/ad_controller.h")
  numberrun_layering_case(ads_may_include_every_game_folder nr_game_ads ads_includes_everything_below.cpp "")
endfunction()
