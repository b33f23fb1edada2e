# What a game is, as the build sees it: a folder of the game's name, listed in
# packaging/games.txt, that holds
#   descriptor.txt         name=, title= (its window title), description=
#                          (its one line, as ./play and debian/control say it)
#                          and a key=KEYS: WHAT line for each of its own keys
#                          (its --help and the Windows README.txt list them),
#                          and touch= for its web page (packaging/web/player.js)
#   showcase.cpp           GAME::showcase(), the frame of its screenshot
#   icon_drawing.cpp       GAME::drawIcon(), its icon drawn for each size
#   main.cpp               the program
#   package/GAME.desktop, package/GAME.6, package/GAME.metainfo.xml
#   tests/CMakeLists.txt   its tests
#   benchmarks/*.cpp       if it has any: GAME_benchmark, run by hand
# and calls add_game() from its CMakeLists.txt.

# read_game_descriptor(GAME DIR): sets GAME_TITLE, GAME_DESCRIPTION and
# GAME_KEYS_HELP (the keys as --help lists them, a C string's inside) in the
# caller from DIR/descriptor.txt, or ends the configure naming what is missing.
function(read_game_descriptor game dir)
  set(descriptor ${dir}/descriptor.txt)
  if(NOT EXISTS ${descriptor})
    message(FATAL_ERROR "game ${game}: its descriptor ${descriptor} is missing")
  endif()
  file(STRINGS ${descriptor} lines REGEX "^[a-z]+=")
  foreach(key name title description)
    set(value_${key})
    foreach(line IN LISTS lines)
      if(line MATCHES "^${key}=(.+)$")
        set(value_${key} "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    if(NOT value_${key})
      message(FATAL_ERROR "game ${game}: ${descriptor} has no ${key}= line")
    endif()
  endforeach()
  if(NOT value_name STREQUAL game)
    message(FATAL_ERROR "game ${game}: ${descriptor} names it ${value_name}")
  endif()
  set(keys_help)
  foreach(line IN LISTS lines)
    if(line MATCHES "^key=([^:]+): (.+)$")
      string(LENGTH "${CMAKE_MATCH_1}" keys_length)
      math(EXPR padding "14 - ${keys_length}")
      string(REPEAT " " ${padding} spaces)
      string(APPEND keys_help "  ${CMAKE_MATCH_1}${spaces}${CMAKE_MATCH_2}\\n")
    endif()
  endforeach()
  if(NOT keys_help)
    message(FATAL_ERROR "game ${game}: ${descriptor} has no key= line")
  endif()
  set(GAME_TITLE "${value_title}" PARENT_SCOPE)
  set(GAME_DESCRIPTION "${value_description}" PARENT_SCOPE)
  set(GAME_KEYS_HELP "${keys_help}" PARENT_SCOPE)
endfunction()

# add_game(SOURCES... [LIBRARIES...] [MOVES_WHILE_IDLE] [SOUND_BOXES N]), in
# the game's folder: GAME_descriptor,
# which brings game_descriptor.h (GAME::kGameTitle); GAME_game, the library
# of its rules, drawing and showcase that tests drive without a window; the
# program GAME, which adds the window and what the desktop knows it by; its
# tests and its benchmark. MOVES_WHILE_IDLE says that its frame changes while
# no key is pressed, so that the tests over every game compare no pictures of
# it at rest. SOUND_BOXES says that it opens N message boxes at its start
# where it finds no sound device, for the tests that look at boxes.
function(add_game)
  cmake_parse_arguments(ARG "MOVES_WHILE_IDLE" "SOUND_BOXES" "SOURCES;LIBRARIES" ${ARGN})
  get_filename_component(game ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  read_game_descriptor(${game} ${dir})
  foreach(piece
          "showcase.cpp;its showcase"
          "icon_drawing.cpp;its icon"
          "main.cpp;its program"
          "package/${game}.desktop;its menu entry"
          "package/${game}.6;its manual page"
          "package/${game}.metainfo.xml;its metainfo"
          "tests/CMakeLists.txt;its tests")
    list(GET piece 0 file)
    list(GET piece 1 what)
    if(NOT EXISTS ${dir}/${file})
      message(FATAL_ERROR "game ${game}: ${what}, ${dir}/${file}, is missing")
    endif()
  endforeach()

  if(ARG_MOVES_WHILE_IDLE)
    set_property(GLOBAL APPEND PROPERTY GAMES_MOVING_WHILE_IDLE ${game})
  endif()
  if(ARG_SOUND_BOXES)
    set_property(GLOBAL PROPERTY ${game}_SOUND_BOXES ${ARG_SOUND_BOXES})
  endif()

  set(descriptor_dir ${CMAKE_CURRENT_BINARY_DIR}/descriptor)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/game_descriptor.h.in ${descriptor_dir}/game_descriptor.h
                 @ONLY)
  add_library(${game}_descriptor INTERFACE)
  target_include_directories(${game}_descriptor INTERFACE ${descriptor_dir})

  add_library(${game}_game STATIC ${ARG_SOURCES} showcase.cpp icon_drawing.cpp)
  target_include_directories(${game}_game PUBLIC ${dir})
  target_link_libraries(${game}_game PUBLIC ${game}_descriptor PkgConfig::ALLEGRO game_frame icon_canvas
                        ${ARG_LIBRARIES})

  add_executable(${game} main.cpp)
  target_link_libraries(${game} PRIVATE ${game}_game desktop_presentation window_identity)

  if(BUILD_TESTING)
    add_subdirectory(tests)
  endif()

  file(GLOB benchmarks CONFIGURE_DEPENDS ${dir}/benchmarks/*.cpp)
  if(benchmarks AND benchmark_FOUND)
    add_executable(${game}_benchmark ${benchmarks})
    target_link_libraries(${game}_benchmark PRIVATE ${game}_game headless_allegro benchmark::benchmark)
  endif()
endfunction()
