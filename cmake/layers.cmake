# The program's layers are libraries, one per folder of src/, each depending only on the ones below
# it. A layer's headers are reached as "<folder>/<file>.h" through include roots in the build tree
# that hold links to exactly the headers a target lists. A target sees a layer's headers only by
# linking that layer, so a lower layer that includes a higher one's header does not compile, and
# neither does an include of a header that no target lists.

# Makes the headers among the given sources (paths relative to the current source folder) reachable
# as "<folder>/<source>" through the include root <name>, made afresh; sets <variable> to its path.
function(layer_include_root variable name folder)
  set(_root ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${_root})
  foreach(_file IN LISTS ARGN)
    if(_file MATCHES "\\.h$")
      get_filename_component(_directory ${_root}/${folder}/${_file} DIRECTORY)
      file(MAKE_DIRECTORY ${_directory})
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${_file} ${_root}/${folder}/${_file} SYMBOLIC)
    endif()
  endforeach()
  set(${variable} ${_root} PARENT_SCOPE)
endfunction()

# Stops the configuration when a source file of the current folder is in none of the given targets'
# lists: left out, a source would silently not be built and a header could not be included.
function(layer_check_lists)
  file(GLOB_RECURSE _present CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
  foreach(_target IN LISTS ARGN)
    get_target_property(_sources ${_target} SOURCES)
    list(REMOVE_ITEM _present ${_sources})
  endforeach()
  if(_present)
    list(JOIN _present ", " _missing)
    list(JOIN ARGN ", " _targets)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: ${_missing} in no file list (${_targets})")
  endif()
endfunction()

# A layer's static library of the given sources, its headers reached as "<folder>/<file>.h" through
# an include root of its own.
function(add_layer_library target folder)
  add_library(${target} STATIC ${ARGN})
  layer_include_root(_root ${target} ${folder} ${ARGN})
  target_include_directories(${target} PUBLIC ${_root})
endfunction()
