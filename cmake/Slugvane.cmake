# Shared helpers: every folder of code is one static library named after it, holding all the
# .cpp files of that folder; every test folder is one GoogleTest program.

set(SLUGVANE_DATA_DIR ${CMAKE_SOURCE_DIR}/data)

# sv_library(NAME [DEPS lib...])
function(sv_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# sv_test(NAME [DEPS lib...]): a test program from every .cpp of the current folder.
function(sv_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")
endfunction()

# sv_subdirs(dir...): add the listed folders that exist and carry a CMakeLists.
function(sv_subdirs)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/CheckRoomIncludes.cmake)

# sv_rooms(room...): the current folder as rooms whose includes and links run one way, each room
# seeing itself and the rooms listed before it; rooms joined by "|" stand side by side and do not
# see each other. Adds the rooms' folders. The rooms' libraries carry the folder's include path
# as their name (baseball/foundation/save: sv_baseball_foundation_save, and any name after it).
# Configuring fails on a room's library linking a library of a room it may not see, and every
# build of a room's library first checks the rooms' includes. The check's command stays in the
# global property <prefix>_ROOM_CHECK and the order in <prefix>_ROOM_ORDER, for the tests.
function(sv_rooms)
  file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "sv_${path}")
  list(JOIN ARGN "," order)
  set(check ${CMAKE_COMMAND} -DDIR=${CMAKE_CURRENT_SOURCE_DIR} -DPREFIX=${path} -DROOMS=${order}
      -P ${SV_ROOM_CHECK})
  set_property(GLOBAL PROPERTY ${prefix}_ROOM_CHECK ${check})
  set_property(GLOBAL PROPERTY ${prefix}_ROOM_ORDER ${order})
  add_custom_target(${prefix}_rooms COMMAND ${check} VERBATIM
    COMMENT "Checking that the includes of ${path} follow its room order")
  string(REPLACE "|" ";" rooms "${ARGN}")
  sv_subdirs(${rooms})
  foreach(room ${rooms})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/CMakeLists.txt)
      continue()
    endif()
    sv_room_sees("${order}" ${room} seen)
    sv_targets_below(${CMAKE_CURRENT_SOURCE_DIR}/${room} targets)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(NOT type STREQUAL "STATIC_LIBRARY")
        continue()
      endif()
      add_dependencies(${target} ${prefix}_rooms)
      get_target_property(deps ${target} LINK_LIBRARIES)
      foreach(dep ${deps})
        if(NOT dep MATCHES "^${prefix}(_|$)")
          continue()
        endif()
        string(REGEX REPLACE "^${prefix}_?([^_]*).*$" "\\1" depRoom "${dep}")
        if(NOT depRoom IN_LIST seen)
          message(FATAL_ERROR "${target} (room ${room}) links ${dep}, against the room order ${order}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
set(SV_ROOM_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckRoomIncludes.cmake)

# sv_targets_below(dir out): the targets of a folder and of every folder it adds.
function(sv_targets_below dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    sv_targets_below(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# sv_room_tests(<name> <path> NAMED <regex> CLEAR <regex> [ROOMS <order>]): the include check of
# the rooms of <path> as two tests: <name>.tree_keeps_the_order runs it on the tree, and
# <name>.upward_includes_are_named on the folder rooms_fixture beside the calling CMakeLists,
# whose includes break <path>'s room order (or the one given): its output must match NAMED (the
# faults, in the order the check names them) and nothing CLEAR (the includes that keep it).
function(sv_room_tests name path)
  cmake_parse_arguments(ARG "" "NAMED;CLEAR;ROOMS" "" ${ARGN})
  string(REPLACE "/" "_" prefix "sv_${path}")
  get_property(check GLOBAL PROPERTY ${prefix}_ROOM_CHECK)
  get_property(order GLOBAL PROPERTY ${prefix}_ROOM_ORDER)
  if(ARG_ROOMS)
    set(order ${ARG_ROOMS})
  endif()
  add_test(NAME ${name}.tree_keeps_the_order COMMAND ${check})
  add_test(NAME ${name}.upward_includes_are_named COMMAND ${CMAKE_COMMAND}
    -DDIR=${CMAKE_CURRENT_SOURCE_DIR}/rooms_fixture -DPREFIX=${path} -DROOMS=${order}
    -P ${SV_ROOM_CHECK})
  set_tests_properties(${name}.upward_includes_are_named PROPERTIES
    PASS_REGULAR_EXPRESSION "${ARG_NAMED}" FAIL_REGULAR_EXPRESSION "${ARG_CLEAR}")
endfunction()
