# sharedlibraries.cmake - the shared libraries and plug-in modules that the build makes, wherever
# their targets put them.

# Writes the files of every shared and module library of the build, one a line, to file, and
# makes target depend on the libraries, so that its test finds each of them built.
function(vyr_list_shared_libraries target file)
  vyr_targets_below(${CMAKE_SOURCE_DIR} targets)
  set(libraries "")
  foreach(candidate IN LISTS targets)
    get_target_property(type ${candidate} TYPE)
    if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
      list(APPEND libraries ${candidate})
    endif()
  endforeach()
  list(TRANSFORM libraries REPLACE "(.+)" "$<TARGET_FILE:\\1>" OUTPUT_VARIABLE files)
  list(JOIN files "\n" content)
  file(GENERATE OUTPUT ${file} CONTENT "${content}\n")
  add_dependencies(${target} ${libraries})
endfunction()
