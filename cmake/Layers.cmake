# The libraries of engine/ and game/: one per folder, each naming the libraries it depends on. A
# library's build starts by checking that every "engine/..." and "game/..." include of its files
# names a file of its own or of a library it depends on, directly or through others. A library may
# only name libraries defined before it, so no circle can be written, and an include that would
# close one fails the build with a line naming both files.
set(QEL_LAYER_DIR ${PROJECT_BINARY_DIR}/layers)
set(QEL_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckLayer.cmake)

# qel_layer(<name> [FOLDERS <folder>...] [FILES <file>...] [EXCEPT <path>...] [DEPENDS <library>...]
#           [LINKS <target>...])
# FOLDERS: folders under the current source folder (the folder itself when none is given); the
# library holds their files, subfolders included. FILES: only these files of the first folder (names
# without extension): a small library of its own for a class whose needs sit above the rest of its
# folder. EXCEPT: files (as in FILES) and subfolders that other libraries hold. DEPENDS: the
# libraries of this kind it uses. LINKS: the other targets it links (third-party libraries).
function(qel_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;FILES;EXCEPT;DEPENDS;LINKS")
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS .)
  endif()
  set(dirs)
  foreach(folder ${arg_FOLDERS})
    if(folder STREQUAL ".")
      list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR})
    else()
      list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endif()
  endforeach()
  set(files)
  if(arg_FILES)
    list(GET dirs 0 dir)
    foreach(f ${arg_FILES})
      if(f MATCHES "\\.")
        file(GLOB found CONFIGURE_DEPENDS ${dir}/${f})
      else()
        file(GLOB found CONFIGURE_DEPENDS ${dir}/${f}.h ${dir}/${f}.cpp)
      endif()
      if(NOT found)
        message(FATAL_ERROR "${name}: no file ${dir}/${f}")
      endif()
      list(APPEND files ${found})
    endforeach()
  else()
    foreach(dir ${dirs})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp ${dir}/*.c)
      foreach(f ${arg_EXCEPT})
        list(FILTER found EXCLUDE REGEX "^${dir}/${f}(\\.[a-z]+|/.*)?$")
      endforeach()
      list(APPEND files ${found})
    endforeach()
  endif()

  set(own)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${f})
    list(APPEND own ${rel})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QEL_LAYERS ${name})
  set_property(GLOBAL PROPERTY QEL_LAYER_OWN_${name} ${own})
  set_property(GLOBAL PROPERTY QEL_LAYER_DEPENDS_${name} ${arg_DEPENDS})

  set(sources ${files})
  list(FILTER sources INCLUDE REGEX "\\.(cpp|c)$")
  qel_library(${name} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_DEPENDS} ${arg_LINKS})
  qel_warnings(${name})

  set(stamp ${QEL_LAYER_DIR}/${name}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${name} -DROOT=${PROJECT_SOURCE_DIR} -DLAYER_DIR=${QEL_LAYER_DIR}
      -P ${QEL_LAYER_CHECK}
    DEPENDS ${files} ${QEL_LAYER_DIR}/${name}.files ${QEL_LAYER_DIR}/${name}.allowed ${QEL_LAYER_CHECK}
    COMMENT "Checking the includes of ${name}" VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(${name} ${name}_includes)
endfunction()

# qel_layer_group(<name> <library>...): one target linking the given libraries, for the programs,
# tests and libraries that use a whole side (the engine, the game).
function(qel_layer_group name)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ARGN})
  set_property(GLOBAL APPEND PROPERTY QEL_LAYERS ${name})
  set_property(GLOBAL PROPERTY QEL_LAYER_OWN_${name} "")
  set_property(GLOBAL PROPERTY QEL_LAYER_DEPENDS_${name} ${ARGN})
endfunction()

# Called once every folder is read: writes each library's own files and the files it may include,
# and stops at a circle among the declared dependencies.
function(qel_layers_finish)
  get_property(layers GLOBAL PROPERTY QEL_LAYERS)
  foreach(name ${layers})
    set(reached)
    get_property(queue GLOBAL PROPERTY QEL_LAYER_DEPENDS_${name})
    while(queue)
      list(POP_FRONT queue dep)
      if(dep STREQUAL name)
        message(FATAL_ERROR "${name} depends on itself through its dependencies")
      endif()
      if(dep IN_LIST reached)
        continue()
      endif()
      if(NOT dep IN_LIST layers)
        message(FATAL_ERROR "${name} depends on ${dep}, which is no library of engine/ or game/")
      endif()
      list(APPEND reached ${dep})
      get_property(next GLOBAL PROPERTY QEL_LAYER_DEPENDS_${dep})
      list(APPEND queue ${next})
    endwhile()
    get_property(allowed GLOBAL PROPERTY QEL_LAYER_OWN_${name})
    foreach(dep ${reached})
      get_property(dep_own GLOBAL PROPERTY QEL_LAYER_OWN_${dep})
      list(APPEND allowed ${dep_own})
    endforeach()
    get_property(own GLOBAL PROPERTY QEL_LAYER_OWN_${name})
    list(JOIN own "\n" own_text)
    list(JOIN allowed "\n" allowed_text)
    file(CONFIGURE OUTPUT ${QEL_LAYER_DIR}/${name}.files CONTENT "${own_text}\n" @ONLY)
    file(CONFIGURE OUTPUT ${QEL_LAYER_DIR}/${name}.allowed CONTENT "${allowed_text}\n" @ONLY)
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL qel_layers_finish)
