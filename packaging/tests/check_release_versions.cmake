# cmake -DVERSION=V -DCHANGELOG=FILE -DMETAINFO="FILE;..." -P check_release_versions.cmake
# Fails unless debian/changelog's newest entry and every metainfo's release
# carry the project's version.
file(STRINGS ${CHANGELOG} top_line LIMIT_COUNT 1)
if(NOT top_line MATCHES "^[a-z0-9.+-]+ \\(${VERSION}\\) ")
  message(FATAL_ERROR "${CHANGELOG}: the newest entry is not ${VERSION}: ${top_line}")
endif()
foreach(metainfo ${METAINFO})
  file(READ ${metainfo} text)
  string(REGEX MATCHALL "<release [^>]*version=\"[^\"]*\"" releases "${text}")
  list(GET releases 0 newest)
  if(NOT newest MATCHES "version=\"${VERSION}\"")
    message(FATAL_ERROR "${metainfo}: the newest release is not ${VERSION}: ${newest}")
  endif()
endforeach()
