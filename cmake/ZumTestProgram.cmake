# Test programs: one call registers a GoogleTest program, its links, how it gets an X
# server and its time limit.
#
#   zum_add_test_program(<name> SOURCES <file>... [LINKS <target>...] [XVFB] [QT] [UMOCKDEV]
#                        TIMEOUT <seconds> [LABELS <label>...] [ENVIRONMENT <var=value>...]
#                        [INCLUDES <folder>...] [DEFINITIONS <name=value>...]
#                        [DEPENDS <target>...])
#
# XVFB: every case starts itself on a private Xvfb (the main of zum_xvfb_gtest_main).
# QT:   the cases run in one Qt application on Qt's offscreen platform (the main of
#       zum_qt_tests_main); with XVFB as well, on Qt's X platform, each case on a private
#       Xvfb (zum_qt_x11_tests_main).
# Neither: GoogleTest's own main; no X server.
# UMOCKDEV: the program runs under umockdev-wrapper (its emulated devices), the listing of
#       its cases too.
# The cases are listed when the tests run (PRE_TEST), so that a build never starts them.
include(GoogleTest)
find_package(GTest REQUIRED)
if(NOT ZUM_FUZZ)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  find_package(X11 REQUIRED COMPONENTS Xtst Xss)
endif()

function(zum_add_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "XVFB;QT;UMOCKDEV" "TIMEOUT"
                        "SOURCES;LINKS;LABELS;ENVIRONMENT;INCLUDES;DEFINITIONS;DEPENDS")
  if(NOT arg_SOURCES OR NOT arg_TIMEOUT)
    message(FATAL_ERROR "zum_add_test_program(${name}): SOURCES and TIMEOUT are required")
  endif()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zum_add_test_program(${name}): unknown ${arg_UNPARSED_ARGUMENTS}")
  endif()

  add_executable(${name} ${arg_SOURCES})
  if(arg_QT AND arg_XVFB)
    set(main zum_qt_x11_tests_main)
  elseif(arg_QT)
    set(main zum_qt_tests_main)
  elseif(arg_XVFB)
    set(main zum_xvfb_gtest_main)
  else()
    set(main GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${arg_LINKS} ${main})
  if(arg_INCLUDES)
    target_include_directories(${name} PRIVATE ${arg_INCLUDES})
  endif()
  if(arg_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${arg_DEFINITIONS})
  endif()
  if(arg_DEPENDS)
    add_dependencies(${name} ${arg_DEPENDS})
  endif()

  if(arg_UMOCKDEV)
    target_link_libraries(${name} PRIVATE zum_emulated_pad)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${ZUM_UMOCKDEV_RUN}")
  endif()

  set(properties TIMEOUT ${arg_TIMEOUT})
  if(arg_LABELS)
    list(APPEND properties LABELS "${arg_LABELS}")
  endif()
  if(arg_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
endfunction()
