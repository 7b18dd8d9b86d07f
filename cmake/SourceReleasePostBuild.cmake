# Run by cpack after it has written the source release. CMake 3.25's archive
# generator adds the entries in the order the file system lists them, which
# differs between file systems, and gives them the packing user's owner; GNU
# tar, which the release's git clone has beside it, packs the same folder again
# in name order as root's, with the times and modes CPack gave it. Then the
# SHA-256 that the release announces.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(folder "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
  get_filename_component(top "${CPACK_TEMPORARY_DIRECTORY}" NAME)
  execute_process(
    COMMAND tar --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
      "--mtime=@$ENV{SOURCE_DATE_EPOCH}" --mode=u+w,go-w,a+rX -C "${folder}" "${top}"
    COMMAND xz --threads=1 --stdout
    OUTPUT_FILE "${package}.sorted"
    RESULTS_VARIABLE results)
  if(NOT results STREQUAL "0;0")
    message(FATAL_ERROR "tar | xz of ${CPACK_TEMPORARY_DIRECTORY}: ${results}")
  endif()
  file(RENAME "${package}.sorted" "${package}")
  file(SHA256 "${package}" sum)
  get_filename_component(name "${package}" NAME)
  message(STATUS "SHA-256 ${sum}  ${name}")
endforeach()
