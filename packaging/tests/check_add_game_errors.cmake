# cmake -DSCRATCH=DIR -DADD_GAME=cmake/add_game.cmake -P check_add_game_errors.cmake
# For each piece of a game's folder, configures a scratch project whose one
# game lacks only that piece, and fails unless the configure fails with an
# error that names it.
cmake_minimum_required(VERSION 3.18)
set(pieces
  "descriptor.txt|name=demo\ntitle=Demo\ndescription=a game for the check\nkey=Space: jump\n|its descriptor"
  "showcase.cpp||its showcase"
  "icon_drawing.cpp||its icon"
  "main.cpp||its program"
  "package/demo.desktop||its menu entry"
  "package/demo.6||its manual page"
  "package/demo.metainfo.xml||its metainfo"
  "tests/CMakeLists.txt||its tests")

# write_game(DIR [LEFT_OUT]): a scratch project with the game demo, without LEFT_OUT.
function(write_game dir left_out)
  file(REMOVE_RECURSE ${dir})
  file(WRITE ${dir}/CMakeLists.txt
       "cmake_minimum_required(VERSION 3.18)\nproject(add_game_check LANGUAGES NONE)\n"
       "include(${ADD_GAME})\nadd_subdirectory(demo)\n")
  file(WRITE ${dir}/demo/CMakeLists.txt "add_game(SOURCES rules.cpp)\n")
  foreach(piece IN LISTS pieces)
    string(REPLACE "|" ";" piece "${piece}")
    list(GET piece 0 file)
    list(GET piece 1 text)
    if(NOT file STREQUAL left_out)
      file(WRITE ${dir}/demo/${file} "${text}")
    endif()
  endforeach()
endfunction()

# configure_demo(STATUS OUTPUT): configures the scratch project; OUTPUT holds
# what it said on one line, since CMake wraps a long message (a deep build
# path) across lines.
function(configure_demo status_var output_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SCRATCH} -B ${SCRATCH}/build
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX REPLACE "[ \n]+" " " output "${output}")
  set(${status_var} ${status} PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

set(failures)
foreach(piece IN LISTS pieces)
  string(REPLACE "|" ";" piece "${piece}")
  list(GET piece 0 file)
  list(GET piece 2 what)
  write_game(${SCRATCH} ${file})
  configure_demo(status output)
  if(status EQUAL 0 OR NOT output MATCHES "game demo: ${what}.*${file}")
    string(APPEND failures "\n  without ${file}: status ${status}, ${output}")
  endif()
endforeach()

# A descriptor must give each of its three words and at least one key.
foreach(case "description=|name=demo\ntitle=Demo\nkey=Space: jump\n"
             "key=|name=demo\ntitle=Demo\ndescription=a game for the check\n")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 missing)
  list(GET parts 1 text)
  write_game(${SCRATCH} "")
  file(WRITE ${SCRATCH}/demo/descriptor.txt "${text}")
  configure_demo(status output)
  if(status EQUAL 0 OR NOT output MATCHES "has no ${missing} line")
    string(APPEND failures "\n  without ${missing}: status ${status}, ${output}")
  endif()
endforeach()

file(REMOVE_RECURSE ${SCRATCH})
if(failures)
  message(FATAL_ERROR "add_game() did not name what was missing:${failures}")
endif()
