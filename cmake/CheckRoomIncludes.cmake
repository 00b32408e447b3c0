# The room order of a folder of rooms: includes run one way, each room seeing only itself and the
# rooms before it. Rooms joined by "|" stand side by side: each sees what comes before them, but
# not the other.
#   sv_room_sees(<order> <room> <out>): the rooms <room> may include, itself last; none when the
#   order holds no such room. <order> is a list (or a comma-separated text) of rooms or groups.
# Run as a script, it fails naming every include of a source file of one room that points at a
# room it may not see, or at a folder that is no room:
#   cmake -DDIR=<folder of the rooms> -DPREFIX=<include path of that folder> -DROOMS=a,b,c|d -P this
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

function(sv_room_sees order room out)
  string(REPLACE "," ";" groups "${order}")
  set(seen "")
  foreach(group ${groups})
    string(REPLACE "|" ";" members "${group}")
    if(room IN_LIST members)
      list(APPEND seen ${room})
      set(${out} ${seen} PARENT_SCOPE)
      return()
    endif()
    list(APPEND seen ${members})
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE)
  return()
endif()

get_filename_component(DIR "${DIR}" ABSOLUTE)
string(REPLACE "," ";" groups "${ROOMS}")
string(REPLACE "|" ";" rooms "${groups}")
set(faults "")
foreach(room ${rooms})
  sv_room_sees("${ROOMS}" ${room} seen)
  file(GLOB_RECURSE files RELATIVE ${DIR} ${DIR}/${room}/*.h ${DIR}/${room}/*.cpp)
  list(SORT files)
  foreach(file ${files})
    file(STRINGS ${DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"${PREFIX}/")
    foreach(line ${lines})
      string(REGEX REPLACE ".*\"${PREFIX}/([^/\"]*)/?.*\".*" "\\1" target "${line}")
      if(NOT target IN_LIST seen)
        string(STRIP "${line}" line)
        list(JOIN seen " " shown)
        string(APPEND faults "\n  ${PREFIX}/${file}: ${line} (${room} may include only: ${shown})")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes against the room order ${ROOMS}:${faults}")
endif()
