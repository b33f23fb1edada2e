# cmake -DGAME=NAME -DGAME_DIR=DIR -DCONTROL=debian/control -P check_game_words.cmake
# Fails unless the game's package files say what its descriptor says, each in
# its own format: the menu entry's Name and Comment, the metainfo's name and
# summary, the manual page's NAME line and the Debian package's short
# description.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/add_game.cmake)
read_game_descriptor(${GAME} ${GAME_DIR})

# Menu entries and metainfo write the line as a sentence, with a capital.
string(SUBSTRING "${GAME_DESCRIPTION}" 0 1 first)
string(SUBSTRING "${GAME_DESCRIPTION}" 1 -1 rest)
string(TOUPPER "${first}" first)
set(sentence "${first}${rest}")

set(mismatches)
# check(FILE LINE): FILE must hold LINE, whole.
function(check file line)
  file(STRINGS ${file} lines)
  list(FIND lines "${line}" found)
  if(found EQUAL -1)
    set(mismatches "${mismatches}\n  ${file} has no line \"${line}\"" PARENT_SCOPE)
  endif()
endfunction()

set(package ${GAME_DIR}/package/${GAME})
check(${package}.desktop "Name=${GAME_TITLE}")
check(${package}.desktop "Comment=${sentence}")
check(${package}.metainfo.xml "  <name>${GAME_TITLE}</name>")
check(${package}.metainfo.xml "  <summary>${sentence}</summary>")
check(${package}.6 "${GAME} \\- ${GAME_DESCRIPTION}")

# The short description is the Description line of the game's own stanza.
file(READ ${CONTROL} control)
if(NOT control MATCHES "\nPackage: ${GAME}\n[^\n]*(\n[^\n]+)*\nDescription: ([^\n]*)")
  set(mismatches "${mismatches}\n  ${CONTROL} has no stanza with a Description for ${GAME}")
elseif(NOT CMAKE_MATCH_2 STREQUAL GAME_DESCRIPTION)
  set(mismatches "${mismatches}\n  ${CONTROL} describes ${GAME} as \"${CMAKE_MATCH_2}\"")
endif()

if(mismatches)
  message(FATAL_ERROR "${GAME}'s descriptor says title \"${GAME_TITLE}\", description "
                      "\"${GAME_DESCRIPTION}\", but:${mismatches}")
endif()
