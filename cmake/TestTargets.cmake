# One way to register a test program, GoogleTest or Qt Test:
#
#   orvanta_test(TARGET GTEST|QTEST SOURCES file... [LINK target...] [PREFIX prefix]
#                [LABELS label...] [ENVIRONMENT VAR=value...] [TIMEOUT seconds]
#                [ARITHMETIC] [QT_APPLICATION] [SERIAL])
#
# GTEST programs run GoogleTest's own main and CTest lists their cases one by one (PREFIX goes
# before each name); ARITHMETIC sets the engine's arithmetic environment before the first case,
# QT_APPLICATION runs the cases under a QApplication. QTEST programs have their own QTEST_MAIN
# and are one CTest test named PREFIX + TARGET. SERIAL runs each test with no other test beside
# it. Every program that uses Qt runs on the offscreen platform, set here and nowhere else; the
# ENVIRONMENT goes on top.
function(orvanta_test target kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "ARITHMETIC;QT_APPLICATION;SERIAL" "PREFIX;TIMEOUT"
                        "SOURCES;LINK;LABELS;ENVIRONMENT")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LINK})
  orvanta_warnings(${target})

  set(environment ${arg_ENVIRONMENT})
  if(kind STREQUAL "QTEST" OR arg_QT_APPLICATION)
    list(PREPEND environment QT_QPA_PLATFORM=offscreen)
  endif()
  if(kind STREQUAL "QTEST" AND WIN32)
    # Qt's offscreen platform on Windows draws the faces of one folder (tests/CMakeLists.txt).
    # Qt Test and Qt's messages write to the debugger's output there unless told to write to
    # the standard streams, where CTest reads them.
    list(APPEND environment QT_QPA_FONTDIR=${ORVANTA_TEST_FONTS} QT_FORCE_STDERR_LOGGING=1)
  endif()

  if(kind STREQUAL "GTEST")
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
    if(arg_ARITHMETIC)
      target_link_libraries(${target} PRIVATE orvanta_test_arithmetic)
    endif()
    if(arg_QT_APPLICATION)
      target_link_libraries(${target} PRIVATE orvanta_test_qt_application)
    endif()
    # gtest_discover_tests splits a list at its semicolons wherever it passes PROPERTIES on,
    # so a GoogleTest program takes one environment entry at most.
    list(LENGTH environment entries)
    if(entries GREATER 1)
      message(FATAL_ERROR "orvanta_test(${target}): a GTEST program takes one ENVIRONMENT entry")
    endif()
    set(properties)
    if(environment)
      list(APPEND properties ENVIRONMENT "${environment}")
    endif()
    if(arg_LABELS)
      list(APPEND properties LABELS "${arg_LABELS}")
    endif()
    if(arg_TIMEOUT)
      list(APPEND properties TIMEOUT ${arg_TIMEOUT})
    endif()
    if(arg_SERIAL)
      list(APPEND properties RUN_SERIAL TRUE)
    endif()
    # The cases are listed as the program is built, but a Windows build's first program under
    # Wine sets up the Wine prefix first, which a busy build can slow past the timeout; there
    # they are listed when CTest starts.
    set(discovery POST_BUILD)
    if(WIN32)
      set(discovery PRE_TEST)
    endif()
    gtest_discover_tests(${target}
      TEST_PREFIX "${arg_PREFIX}"
      NO_PRETTY_VALUES
      DISCOVERY_MODE ${discovery}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ${properties})
  elseif(kind STREQUAL "QTEST")
    target_link_libraries(${target} PRIVATE Qt6::Test)
    set(name ${arg_PREFIX}${target})
    add_test(NAME ${name} COMMAND ${target})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    if(arg_LABELS)
      set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}")
    endif()
    if(arg_TIMEOUT)
      set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endif()
    if(arg_SERIAL)
      set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    endif()
  else()
    message(FATAL_ERROR "orvanta_test(${target}): kind must be GTEST or QTEST, not ${kind}")
  endif()
endfunction()

# The path under which a test script or another test program starts a program of the build:
#
#   orvanta_program_path(TARGET VARIABLE)
#
# Natively that is the program's file. The host cannot start a cross build's programs itself,
# so there it is a launcher, generated as emulated/TARGET in the build tree, that runs the
# program under CMAKE_CROSSCOMPILING_EMULATOR. (CTest does the same by itself for a test whose
# command is a target.)
function(orvanta_program_path target variable)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(${variable} $<TARGET_FILE:${target}> PARENT_SCOPE)
    return()
  endif()
  set(words)
  foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR ITEMS $<TARGET_FILE:${target}>)
    string(APPEND words " '${word}'")
  endforeach()
  set(launcher ${CMAKE_BINARY_DIR}/emulated/${target})
  file(GENERATE OUTPUT ${launcher}
       CONTENT "#!/bin/sh\nexec${words} \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                        WORLD_READ WORLD_EXECUTE)
  set(${variable} ${launcher} PARENT_SCOPE)
endfunction()
