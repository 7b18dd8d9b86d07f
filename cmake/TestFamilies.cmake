# The tests beyond the rules and windows need tools of their own: an X server,
# a window manager, a Wayland compositor, the accessibility bus, Debian's
# checkers. A packager with only a compiler, CMake, Qt and GoogleTest still
# gets the unit tests; each other family is registered only where its tools
# are found, and the configure says which tool switched it off. CTest has no
# notion of a test's prerequisites beyond fixtures, so this keeps the list.
option(BRAWLVEX_REQUIRE_ALL_TESTS
  "Fail the configure when a test family is switched off for a missing tool (CI sets it)" OFF)

# Sets <variable> ON when every program is found (on PATH, or where Debian
# keeps the accessibility bus's launcher) and every file exists; otherwise OFF,
# with a configure message naming what is missing.
function(brawlvex_test_family variable family)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PROGRAMS;FILES;NEEDS")
  set(missing ${arg_NEEDS})
  foreach(program IN LISTS arg_PROGRAMS)
    string(MAKE_C_IDENTIFIER "BRAWLVEX_TOOL_${program}" found)
    find_program(${found} ${program} PATHS /usr/libexec /usr/lib/at-spi2-core)
    if(NOT ${found})
      list(APPEND missing ${program})
    endif()
  endforeach()
  foreach(file IN LISTS arg_FILES)
    if(NOT EXISTS ${file})
      list(APPEND missing ${file})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    set(note "${family} tests switched off: ${missing} not found")
    message(STATUS "${note}")
    set_property(GLOBAL APPEND PROPERTY BRAWLVEX_TESTS_OFF "${note}")
    set(${variable} OFF PARENT_SCOPE)
  else()
    set(${variable} ON PARENT_SCOPE)
  endif()
endfunction()

# The accessibility tests' interpreter: the first python3 on PATH that has
# pyatspi and python-xlib, which Debian packages for its own interpreter only
# (an earlier python3 on PATH, a pyenv one say, may not see them).
function(brawlvex_python_with_test_modules result candidate)
  execute_process(COMMAND ${candidate} -c "import pyatspi, Xlib"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
find_program(BRAWLVEX_TEST_PYTHON NAMES python3 python
  VALIDATOR brawlvex_python_with_test_modules
  DOC "Python with pyatspi and python-xlib, for the accessibility tests")
if(BRAWLVEX_TEST_PYTHON)
  set(BRAWLVEX_PYTHON_MISSING "")
else()
  set(BRAWLVEX_PYTHON_MISSING "a python3 with pyatspi and python-xlib")
endif()

# At the end of the tests' configure: CI and the README's test command run
# every test, so there a switched-off family is an error.
function(brawlvex_check_test_families)
  get_property(switched_off GLOBAL PROPERTY BRAWLVEX_TESTS_OFF)
  if(switched_off AND BRAWLVEX_REQUIRE_ALL_TESTS)
    list(JOIN switched_off "\n  " switched_off)
    message(FATAL_ERROR "BRAWLVEX_REQUIRE_ALL_TESTS is on, and test families are switched off:\n  ${switched_off}\n"
      "bash scripts/deps.sh --tests installs their tools on Debian.")
  endif()
endfunction()
