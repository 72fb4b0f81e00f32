# guidinitialiser.cmake - a GUID's text "8-4-4-4-12" as the braced initialiser of its struct, for
# the build's generators; a text that is none fails (definitionfail.cmake) where it stood.
# kind names the GUID in that report ("IID", "class id").
function(guid_initialiser text kind out)
  # CMake's expressions count no repetitions: the digits are spelt out.
  set(digit "[0-9A-Fa-f]")
  string(REPEAT "${digit}" 4 four)
  string(REPEAT "${digit}" 12 twelve)
  if(NOT text MATCHES "^(${four}${four})-(${four})-(${four})-(${four})-(${twelve})$")
    fail("${text} is no ${kind}")
  endif()
  set(bytes "${CMAKE_MATCH_4}${CMAKE_MATCH_5}")
  set(tail "")
  foreach(at RANGE 0 14 2)
    string(SUBSTRING "${bytes}" ${at} 2 byte)
    list(APPEND tail "0x${byte}")
  endforeach()
  list(JOIN tail ", " tail)
  set(${out} "{0x${CMAKE_MATCH_1}, 0x${CMAKE_MATCH_2}, 0x${CMAKE_MATCH_3}, {${tail}}}" PARENT_SCOPE)
endfunction()
