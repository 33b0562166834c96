# Faster builds for everyone: compilations go through ccache when it is installed. The cache is
# keyed on paths relative to the source folder and ignores the build folder's absolute path, so two
# clones (or a clean clone and a developer's tree) share what they compiled.
option(ORVALIS_CCACHE "Compile through ccache when it is installed" ON)
if(ORVALIS_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(ORVALIS_CCACHE_PROGRAMA ccache)
  if(ORVALIS_CCACHE_PROGRAMA)
    set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${ORVALIS_CCACHE_PROGRAMA})
    message(STATUS "ccache: ${ORVALIS_CCACHE_PROGRAMA}")
  endif()
endif()
