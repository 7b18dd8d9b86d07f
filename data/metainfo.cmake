# The metainfo from its template, with the addresses a packager names and
# without those left empty (AppStream makes them all optional), and the
# releases from NEWS. Included by data/CMakeLists.txt; the tests run it as a
# script:
#
#   cmake -D OUTPUT=file [-D NEWS=file] [-D HOMEPAGE=url]
#         [-D SCREENSHOT_BASE_URL=url]
#         [-D BUGTRACKER=url] -P metainfo.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/news.cmake)

function(brawlvex_write_metainfo output news homepage screenshot_base_url bugtracker)
  brawlvex_read_news("${news}" "" "")
  set(releases "${BRAWLVEX_RELEASES_XML}")
  foreach(value IN ITEMS homepage screenshot_base_url bugtracker)
    string(REPLACE "&" "&amp;" ${value} "${${value}}")
    string(REPLACE "<" "&lt;" ${value} "${${value}}")
  endforeach()
  set(urls "")
  if(homepage)
    string(APPEND urls "\n  <url type=\"homepage\">${homepage}</url>")
  endif()
  if(bugtracker)
    string(APPEND urls "\n  <url type=\"bugtracker\">${bugtracker}</url>")
  endif()
  set(screenshots "")
  if(screenshot_base_url)
    string(REGEX REPLACE "/+$" "" screenshot_base_url "${screenshot_base_url}")
    string(CONCAT screenshots "\n  <screenshots>"
      "\n    <screenshot type=\"default\">"
      "\n      <caption>The main window after two attacks</caption>"
      "\n      <image>${screenshot_base_url}/docs/main-window.png</image>"
      "\n    </screenshot>"
      "\n  </screenshots>")
  endif()
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/org.brawlvex.Brawlvex.metainfo.xml.in
    ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT NEWS)
    set(NEWS ${CMAKE_CURRENT_LIST_DIR}/../NEWS)
  endif()
  brawlvex_write_metainfo("${OUTPUT}" "${NEWS}" "${HOMEPAGE}" "${SCREENSHOT_BASE_URL}" "${BUGTRACKER}")
endif()
