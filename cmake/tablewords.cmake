# tablewords.cmake - the words of one line of a data table for the build's generators: what
# stands before "#" split at blanks and tabs; empty for a blank or comment line.
function(table_words line out)
  string(REGEX REPLACE "#.*$" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "[ \t]+" ";" words "${line}")
  set(${out} "${words}" PARENT_SCOPE)
endfunction()
