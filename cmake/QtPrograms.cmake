# The folders whose programs use Qt, and on Windows what those programs need to run from the
# build tree:
#
#   orvanta_add_qt_subdirectories(FOLDER...)
#
# adds each FOLDER as add_subdirectory does. On Windows Qt's DLLs use MinGW's C++ runtime as
# DLLs (libstdc++, libgcc, winpthread), and the programs on Qt use the same ones rather than a
# static copy of their own, so a process has one C++ runtime; the programs without Qt stay
# linked statically (the toolchain's -static). Each folder that has programs gets the DLLs of
# Qt's modules they use (Core, Gui, Widgets, and Test for the tests), the runtime DLLs and the
# windows and offscreen platform plug-ins copied beside them (a target of its own, built with
# all), so that they start on Windows or under Wine as they are.
macro(orvanta_add_qt_subdirectories)
  set(orvanta_static_exe_flags "${CMAKE_EXE_LINKER_FLAGS}")
  if(WIN32)
    separate_arguments(orvanta_exe_flags NATIVE_COMMAND "${CMAKE_EXE_LINKER_FLAGS}")
    list(REMOVE_ITEM orvanta_exe_flags -static)
    list(JOIN orvanta_exe_flags " " CMAKE_EXE_LINKER_FLAGS)
  endif()
  foreach(orvanta_folder IN ITEMS ${ARGN})
    add_subdirectory(${orvanta_folder})
    if(WIN32)
      orvanta_copy_qt_runtime(${orvanta_folder})
    endif()
  endforeach()
  set(CMAKE_EXE_LINKER_FLAGS "${orvanta_static_exe_flags}")
endmacro()

# The DLLs outside Qt that Qt's DLLs import: MinGW's C++ runtime, where the compiler finds it.
function(orvanta_mingw_runtime_dlls variable)
  set(dlls)
  foreach(name IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not find ${name}")
    endif()
    list(APPEND dlls "${path}")
  endforeach()
  set(${variable} ${dlls} PARENT_SCOPE)
endfunction()

function(orvanta_copy_qt_runtime folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  set(programs)
  set(modules Core Gui Widgets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND programs ${target})
      get_target_property(links ${target} LINK_LIBRARIES)
      if("Qt6::Test" IN_LIST links)
        set(modules Core Gui Widgets Test)
      endif()
    endif()
  endforeach()
  if(NOT programs)
    return()
  endif()
  get_property(binary_dir DIRECTORY ${folder} PROPERTY BINARY_DIR)
  orvanta_mingw_runtime_dlls(runtime)
  set(dlls ${runtime})
  foreach(module IN LISTS modules)
    list(APPEND dlls $<TARGET_FILE:Qt6::${module}>)
  endforeach()
  set(plugins $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
              $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>)
  set(stamp ${binary_dir}/qt-runtime.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dlls} ${binary_dir}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${binary_dir}/platforms
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${plugins} ${binary_dir}/platforms
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${dlls} ${plugins}
    COMMENT "Copying Qt's and MinGW's DLLs beside the programs of ${folder}"
    VERBATIM)
  file(RELATIVE_PATH name ${CMAKE_BINARY_DIR} ${binary_dir})
  string(MAKE_C_IDENTIFIER "${name}" name)
  add_custom_target(qt_runtime_${name} ALL DEPENDS ${stamp})
  # The programs are built after it, so that none is started without them.
  foreach(program IN LISTS programs)
    add_dependencies(${program} qt_runtime_${name})
  endforeach()
endfunction()
