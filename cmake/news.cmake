# Reads the release history in NEWS, in AppStream's plain-text NEWS format
# (what `appstreamcli news-to-metainfo` reads; it ends a note at a "(", so
# the notes have none), of which the game uses the
# "Notes:" section only: one paragraph per bullet. appstreamcli is no build
# tool of the game (a packager building it needs only a compiler, CMake and
# Qt) and rewrites the whole metainfo file rather than filling a template, so
# CMake reads the file itself; the test install.news checks that both agree.
#
#   brawlvex_read_news(NEWS_FILE VERSION MAINTAINER)
#
# sets in the caller's scope:
#   BRAWLVEX_RELEASE_DATE      the date of VERSION's entry (YYYY-MM-DD), which
#                              must stand first in NEWS; VERSION empty: the
#                              first entry's date
#   BRAWLVEX_RELEASES_XML      the metainfo's <release> elements, newest first
#   BRAWLVEX_DEBIAN_CHANGELOG  the same history as a Debian changelog signed
#                              by MAINTAINER

# "Sun, 13 Dec 2026": the day of the week by Sakamoto's method.
function(_brawlvex_rfc2822_day date out)
  string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" _ "${date}")
  set(y ${CMAKE_MATCH_1})
  set(m ${CMAKE_MATCH_2})
  set(d ${CMAKE_MATCH_3})
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${m} - 1")
  list(GET offsets ${index} offset)
  if(m LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${d}) % 7")
  set(days Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET days ${weekday} day_name)
  list(GET months ${index} month_name)
  string(REGEX MATCH "^[0-9]+" year "${date}")
  string(REGEX MATCH "[0-9][0-9]$" day "${date}")
  set(${out} "${day_name}, ${day} ${month_name} ${year}" PARENT_SCOPE)
endfunction()

# Ends the paragraph in progress: one <p> of the metainfo.
macro(_brawlvex_end_paragraph)
  if(paragraph)
    string(REPLACE "&" "&amp;" paragraph "${paragraph}")
    string(REPLACE "<" "&lt;" paragraph "${paragraph}")
    string(REPLACE ">" "&gt;" paragraph "${paragraph}")
    string(APPEND paragraphs "\n        <p>${paragraph}</p>")
    set(paragraph "")
  endif()
endmacro()

function(brawlvex_read_news news version maintainer)
  file(READ "${news}" text)
  # One list item a line; a semicolon in the text would split an item.
  string(ASCII 1 semicolon)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  # A last "Version" line ends the last release.
  list(APPEND lines "Version")

  set(xml "")
  set(changelog "")
  set(first_version "")
  set(first_date "")
  set(release "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    set(where "${news}:${number}")
    if(line MATCHES "^Version( (.*))?$")
      set(next "${CMAKE_MATCH_2}")
      _brawlvex_end_paragraph()
      if(release)
        if(NOT date)
          message(FATAL_ERROR "${where}: release ${release} has no \"Released: YYYY-MM-DD\" line")
        endif()
        if(NOT paragraphs)
          message(FATAL_ERROR "${where}: release ${release} has no notes")
        endif()
        string(APPEND xml "\n    <release type=\"stable\" version=\"${release}\" date=\"${date}\">"
          "\n      <description>${paragraphs}\n      </description>\n    </release>")
        _brawlvex_rfc2822_day(${date} day)
        if(changelog)
          string(APPEND changelog "\n")
        endif()
        string(APPEND changelog "brawlvex (${release}) unstable; urgency=medium\n\n"
          "${bullets}\n -- ${maintainer}  ${day} 00:00:00 +0000\n")
      endif()
      set(release "${next}")
      if(NOT first_version)
        set(first_version "${release}")
      endif()
      set(date "")
      set(section "")
      set(paragraphs "")
      set(bullets "")
    elseif(NOT release)
      message(FATAL_ERROR "${where}: NEWS starts with \"Version X.Y\", not \"${line}\"")
    elseif(line MATCHES "^~+$")
    elseif(line MATCHES "^Released: ([0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9])$")
      set(date "${CMAKE_MATCH_1}")
      if(release STREQUAL first_version)
        set(first_date "${date}")
      endif()
    elseif(line STREQUAL "Notes:")
      set(section notes)
    elseif(line MATCHES "^[A-Za-z ]+:$")
      message(FATAL_ERROR "${where}: only a \"Notes:\" section is read, not \"${line}\"")
    elseif(section STREQUAL "notes" AND line MATCHES "^ \\* (.+)$")
      _brawlvex_end_paragraph()
      set(paragraph "${CMAKE_MATCH_1}")
      string(APPEND bullets "  * ${CMAKE_MATCH_1}\n")
    elseif(paragraph AND line MATCHES "^   ([^ ].*)$")
      string(APPEND paragraph " ${CMAKE_MATCH_1}")
      string(APPEND bullets "    ${CMAKE_MATCH_1}\n")
    elseif(line STREQUAL "")
      _brawlvex_end_paragraph()
    else()
      message(FATAL_ERROR "${where}: a line of no known form: \"${line}\"")
    endif()
  endforeach()

  if(NOT first_version)
    message(FATAL_ERROR "${news}: no release")
  endif()
  if(version AND NOT version STREQUAL first_version)
    message(FATAL_ERROR "${news}: the newest release is ${first_version}, not ${version}: "
      "give the release a NEWS entry at the top")
  endif()
  string(REPLACE "${semicolon}" ";" xml "${xml}")
  string(REPLACE "${semicolon}" ";" changelog "${changelog}")
  set(BRAWLVEX_RELEASE_DATE "${first_date}" PARENT_SCOPE)
  set(BRAWLVEX_RELEASES_XML "${xml}" PARENT_SCOPE)
  set(BRAWLVEX_DEBIAN_CHANGELOG "${changelog}" PARENT_SCOPE)
endfunction()
