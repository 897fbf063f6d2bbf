# As x86_64-w64-mingw32.cmake, with the Qt for MinGW that packaging/build-qt-mingw.sh builds
# from Debian's qt6-base source: the window program and its tests as well. Qt's DLLs are found
# in ORVANTA_QT_MINGW (as for the script: the environment variable, or by default
# /var/tmp/orvanta-qt-mingw-<version of the machine's Qt tools>); its tools (moc, rcc, uic) are
# the machine's own, of the same version.
include(${CMAKE_CURRENT_LIST_DIR}/x86_64-w64-mingw32.cmake)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR "/usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake")

if(NOT ORVANTA_QT_MINGW)
  if(DEFINED ENV{ORVANTA_QT_MINGW})
    set(ORVANTA_QT_MINGW "$ENV{ORVANTA_QT_MINGW}")
  else()
    file(STRINGS "${QT_HOST_PATH_CMAKE_DIR}/Qt6/Qt6ConfigVersionImpl.cmake" version_line
         REGEX "^set\\(PACKAGE_VERSION \"[0-9.]+\"\\)$")
    string(REGEX MATCH "[0-9.]+" host_qt_version "${version_line}")
    set(ORVANTA_QT_MINGW "/var/tmp/orvanta-qt-mingw-${host_qt_version}")
  endif()
endif()
set(ORVANTA_QT_MINGW "${ORVANTA_QT_MINGW}" CACHE PATH
    "Qt for MinGW, as packaging/build-qt-mingw.sh installs it")
if(NOT EXISTS "${ORVANTA_QT_MINGW}/orvanta-qt-complete.txt")
  message(FATAL_ERROR "There is no complete Qt for MinGW in ${ORVANTA_QT_MINGW}: "
                      "packaging/build-qt-mingw.sh builds it (once; it takes a while)")
endif()

# The Qt folder is a root of the target's own, beside MinGW's.
list(APPEND CMAKE_FIND_ROOT_PATH "${ORVANTA_QT_MINGW}")
list(APPEND CMAKE_PREFIX_PATH "${ORVANTA_QT_MINGW}")
