# The launcher entry and the metainfo in every language that po/LINGUAS names,
# with gettext's tools: xgettext takes their texts into po/brawlvex.pot, each
# language has its po/LANG.po, and msgfmt writes the translations into the
# files that are installed, at build time. Included by data/CMakeLists.txt;
# run as a script, it writes a fresh POT (the tests compare the catalogues
# with one) and, with MERGE, refreshes every catalogue from it:
#
#   cmake -D POT=po/brawlvex.pot [-D MERGE=ON] -P data/translations.cmake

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
# that is part of every build; MODE is msgfmt's --desktop or --xml. msgfmt
# finds the metainfo's ITS rules by the template's name (*.metainfo.xml).
# Without gettext the files are installed untranslated, so that a build with
# only a compiler, CMake and Qt still makes the whole game.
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
  add_custom_command(OUTPUT ${output}
    COMMAND ${MSGFMT} ${mode} --template=${template} -d ${BRAWLVEX_PO_DIR} -o ${output}
    DEPENDS ${template} ${catalogues}
    COMMENT "Translating ${template}")
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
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
