# The launcher entry and the metainfo in every language that po/LINGUAS names,
# with gettext's tools: xgettext takes their texts into po/brawlvex.pot, each
# language has its po/LANG.po, and msgfmt writes the translations into the
# files that are installed, at build time. Included by data/CMakeLists.txt;
# run as a script, it writes a fresh POT (the tests compare the catalogues
# with one) and, with MERGE, refreshes every catalogue from it:
#
#   cmake -D POT=po/brawlvex.pot [-D MERGE=ON] -P data/translations.cmake
#
# (The build runs it with XML_LANG_IN and XML_LANG_OUT on the metainfo.)

get_filename_component(brawlvex_source_dir ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(BRAWLVEX_PO_DIR ${brawlvex_source_dir}/po)
file(STRINGS ${BRAWLVEX_PO_DIR}/LINGUAS BRAWLVEX_LANGUAGES REGEX "^[^#]")

function(brawlvex_write_pot pot)
  find_program(XGETTEXT xgettext REQUIRED)
  # Run from the sources, so that the POT's references are the same in every
  # checkout; an empty copyright holder puts the POT in the public domain, as
  # the catalogues made from it are CC0.
  set(common --from-code=UTF-8 --package-name=Brawlvex --copyright-holder=
    --add-location=file --output=${pot})
  execute_process(
    COMMAND ${XGETTEXT} ${common} --language=Desktop --add-comments=Translators:
      -k -kName -kGenericName -kComment -kKeywords data/org.brawlvex.Brawlvex.desktop.in
    COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${brawlvex_source_dir})
  execute_process(
    COMMAND ${XGETTEXT} ${common} --join-existing --its=po/metainfo.its
      data/org.brawlvex.Brawlvex.metainfo.xml.in
    COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${brawlvex_source_dir})
endfunction()

# The translated copy of TEMPLATE at OUTPUT, made by a target named TARGET
# that is part of every build; MODE is msgfmt's --desktop, or --xml for the
# metainfo. Without gettext the files are installed untranslated, so that a
# build with only a compiler, CMake and Qt still makes the whole game.
function(brawlvex_translate target mode template output)
  find_program(MSGFMT msgfmt)
  if(NOT MSGFMT)
    message(STATUS "${template} installed untranslated: msgfmt (gettext) not found")
    configure_file(${template} ${output} COPYONLY)
    add_custom_target(${target})
    return()
  endif()
  set(catalogues ${BRAWLVEX_PO_DIR}/LINGUAS)
  foreach(language IN LISTS BRAWLVEX_LANGUAGES)
    list(APPEND catalogues ${BRAWLVEX_PO_DIR}/${language}.po)
  endforeach()
  set(msgfmt ${MSGFMT} ${mode})
  if(mode STREQUAL "--xml")
    # The metainfo is translated with the rules xgettext reads, po/metainfo.its,
    # not with those the system has (AppStream's, which before 1.0 do not know
    # the <developer> block): msgfmt looks for an XML format's rules in the its/
    # folder of each GETTEXTDATADIRS folder, and -L names the project's.
    set(rules ${CMAKE_CURRENT_BINARY_DIR}/gettext/its)
    configure_file(${BRAWLVEX_PO_DIR}/metainfo.its ${rules}/brawlvex-metainfo.its COPYONLY)
    file(CONFIGURE OUTPUT ${rules}/brawlvex-metainfo.loc CONTENT [[<?xml version="1.0"?>
<locatingRules>
  <locatingRule name="BrawlvexMetainfo" pattern="*.metainfo.xml">
    <documentRule localName="component" target="brawlvex-metainfo.its"/>
  </locatingRule>
</locatingRules>
]])
    set(msgfmt ${CMAKE_COMMAND} -E env GETTEXTDATADIRS=${CMAKE_CURRENT_BINARY_DIR}/gettext
      ${msgfmt} -L BrawlvexMetainfo)
    list(APPEND catalogues ${rules}/brawlvex-metainfo.its ${rules}/brawlvex-metainfo.loc)
    # Then the languages' tags as AppStream looks them up (below).
    set(then_tags COMMAND ${CMAKE_COMMAND} -D XML_LANG_IN=${output}.msgfmt -D XML_LANG_OUT=${output}
      -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
    set(msgfmt_output ${output}.msgfmt)
  else()
    set(then_tags "")
    set(msgfmt_output ${output})
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${msgfmt} --template=${template} -d ${BRAWLVEX_PO_DIR} -o ${msgfmt_output}
    ${then_tags}
    DEPENDS ${template} ${catalogues} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Translating ${template}")
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()

# The metainfo IN that msgfmt wrote, at OUT with each catalogue's xml:lang as
# the AppStream of the same release looks it up. AppStream 1.0 and later make
# a BCP 47 tag of the desktop's language by its POSIX name (pt_BR as pt-BR,
# zh_CN as zh-CN) and look for that tag, or the language alone. The msgfmt of
# Debian 13 and later writes BCP 47 tags, but with the script that the country
# implies (zh-Hans-CN for zh_CN), which AppStream then does not find: the
# script goes where the catalogue's name has none. gettext 0.21 (Debian 12)
# writes the catalogues' names, as AppStream 0.16 looks them up: they stay.
function(brawlvex_appstream_language_tags in out)
  file(READ ${in} xml)
  foreach(language IN LISTS BRAWLVEX_LANGUAGES)
    if(language MATCHES "^([a-z]+)_([A-Z][A-Z])$")
      set(tag ${CMAKE_MATCH_1}-${CMAKE_MATCH_2})
      string(REGEX REPLACE "xml:lang=\"${CMAKE_MATCH_1}-[A-Z][a-z][a-z][a-z]-${CMAKE_MATCH_2}\""
        "xml:lang=\"${tag}\"" xml "${xml}")
    elseif(language MATCHES "^[a-z]+$")
      string(REGEX REPLACE "xml:lang=\"${language}-[A-Z][a-z][a-z][a-z]\""
        "xml:lang=\"${language}\"" xml "${xml}")
    endif()
  endforeach()
  file(WRITE ${out} "${xml}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED XML_LANG_IN)
  brawlvex_appstream_language_tags(${XML_LANG_IN} ${XML_LANG_OUT})
elseif(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  brawlvex_write_pot(${POT})
  if(MERGE)
    find_program(MSGMERGE msgmerge REQUIRED)
    foreach(language IN LISTS BRAWLVEX_LANGUAGES)
      execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --previous
          ${BRAWLVEX_PO_DIR}/${language}.po ${POT}
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
else()
  # A language added to LINGUAS is built without a fresh configure.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BRAWLVEX_PO_DIR}/LINGUAS)
endif()
