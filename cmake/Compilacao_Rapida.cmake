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

# Precompiled headers for the large headers many files of a target include (Qt, the option parser,
# JSON, GoogleTest): parsed once per target instead of once per file.
option(ORVALIS_PCH "Precompile the large headers" ON)
function(orvalis_precompilar alvo)
  if(ORVALIS_PCH AND TARGET ${alvo})
    target_precompile_headers(${alvo} PRIVATE ${ARGN})
  endif()
endfunction()

# The default build keeps line tables only (-g1): backtraces and a debugger still name the file
# and line, and the build takes some 40 % less time than with the full debugging information.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
