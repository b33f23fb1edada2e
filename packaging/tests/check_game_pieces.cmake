# cmake -DGAME=NAME -DSOURCE_DIR=DIR -P check_game_pieces.cmake
# Fails unless a listed game has every piece it needs outside its own folder
# (add_game() checks the folder), naming each one it lacks.
set(missing)
# need(FILE REGEX WHAT): FILE must hold a line that matches REGEX.
function(need file regex what)
  set(lines)
  if(EXISTS ${SOURCE_DIR}/${file})
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "${regex}")
  endif()
  if(NOT lines)
    set(missing "${missing}\n  ${what}: ${file} has no line that matches \"${regex}\"" PARENT_SCOPE)
  endif()
endfunction()

need(debian/control "^Package: ${GAME}$" "its Debian package's stanza")
# Allegro's message boxes are xmessage windows, and x11-utils brings xmessage.
if(EXISTS ${SOURCE_DIR}/debian/control)
  file(READ ${SOURCE_DIR}/debian/control control)
  if(NOT control MATCHES "\nPackage: ${GAME}\n([^\n]+\n)*Depends: [^\n]*x11-utils")
    set(missing "${missing}\n  xmessage for its message boxes: its stanza in debian/control has no x11-utils in Depends")
  endif()
endif()
need(debian/tests/control "^Test-Command: debian/tests/play ${GAME}( |$)" "its as-installed test")
need(debian/changelog "(^|[^a-z])${GAME}([^a-z]|$)" "its mention in the changelog")
need(README.md "^### ${GAME}$" "its section in the README")
if(NOT EXISTS ${SOURCE_DIR}/docs/screenshots/${GAME}.png)
  set(missing "${missing}\n  its screenshot: docs/screenshots/${GAME}.png is missing (copy it from the build's \
packaging/images/${GAME}.png)")
endif()

if(missing)
  message(FATAL_ERROR "game ${GAME} is in packaging/games.txt, but it lacks:${missing}")
endif()
