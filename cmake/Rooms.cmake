# A folder split into rooms by purpose, in the order they build on each other. Each room is one
# static library, sv_<folder>_<room> (the folder's include path with "_" for "/"), that links and
# includes only itself and the rooms before it; the folder's own library, sv_<folder>, is the
# last room. A lower room that needs something of a higher one declares a small interface the
# higher one fills in.

# sv_rooms(<folder's include path> <room>...), called from the folder's CMakeLists: adds the
# rooms, checks at configure time that their links follow the order, and makes every build of a
# room first check the folder's includes (CheckRoomIncludes.cmake). sv_room_tests registers the
# same check as tests.
function(sv_rooms prefix)
  set(rooms ${ARGN})
  string(REPLACE "/" "_" lib "sv_${prefix}")
  list(JOIN rooms "," order)
  set(check ${CMAKE_COMMAND} -DDIR=${CMAKE_CURRENT_SOURCE_DIR} -DPREFIX=${prefix} -DROOMS=${order}
      -P ${CMAKE_SOURCE_DIR}/cmake/CheckRoomIncludes.cmake)
  set_property(GLOBAL PROPERTY ${lib}_ROOM_CHECK ${check})
  set_property(GLOBAL PROPERTY ${lib}_ROOMS ${rooms})
  set_property(GLOBAL PROPERTY ${lib}_ROOM_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  add_custom_target(${lib}_rooms COMMAND ${check}
    COMMENT "Checking that the includes of ${prefix} follow its room order")
  sv_subdirs(${rooms})
  foreach(room ${rooms})
    add_dependencies(${lib}_${room} ${lib}_rooms)
    list(FIND rooms ${room} rank)
    get_target_property(deps ${lib}_${room} LINK_LIBRARIES)
    foreach(dep ${deps})
      string(REGEX MATCH "^${lib}_?(.*)$" linked "${dep}")
      list(FIND rooms "${CMAKE_MATCH_1}" depRank)
      if(linked AND (depRank EQUAL -1 OR NOT depRank LESS rank))
        message(FATAL_ERROR "${lib}_${room} links ${dep}, against the room order ${order}")
      endif()
    endforeach()
  endforeach()
  list(GET rooms -1 top)
  add_library(${lib} INTERFACE)
  target_link_libraries(${lib} INTERFACE ${lib}_${top})
endfunction()

# sv_room_tests(<folder's include path> <name>), from the folder's tests: the room order of a
# folder made with sv_rooms as two tests. <name>_rooms.tree_keeps_the_order runs the check on
# the tree; <name>_rooms.planted_includes_are_named runs it on a copy of the rooms with an
# include planted in each room of the room after it (and one of a folder that is no room), and
# passes only when the check fails naming every planted include and nothing else.
function(sv_room_tests prefix name)
  string(REPLACE "/" "_" lib "sv_${prefix}")
  get_property(check GLOBAL PROPERTY ${lib}_ROOM_CHECK)
  get_property(rooms GLOBAL PROPERTY ${lib}_ROOMS)
  get_property(dir GLOBAL PROPERTY ${lib}_ROOM_DIR)
  if(NOT check)
    message(FATAL_ERROR "sv_room_tests(${prefix}): no sv_rooms for that folder")
  endif()
  list(JOIN rooms "," order)
  add_test(NAME ${name}_rooms.tree_keeps_the_order COMMAND ${check})
  add_test(NAME ${name}_rooms.planted_includes_are_named COMMAND ${CMAKE_COMMAND}
    -DDIR=${dir} -DPREFIX=${prefix} -DROOMS=${order} -DCOPY=${CMAKE_CURRENT_BINARY_DIR}/${name}_rooms_planted
    -P ${CMAKE_SOURCE_DIR}/cmake/PlantRoomIncludes.cmake)
endfunction()
