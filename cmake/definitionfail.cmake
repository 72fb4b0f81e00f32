# definitionfail.cmake - fail(text): the build's definition generators report a fault of the
# definition file DEFINITION at its line line_number and stop.

# Indented, the report stays on one line (CMake wraps plain paragraphs).
function(fail text)
  message(FATAL_ERROR "  ${DEFINITION}:${line_number}: ${text}")
endfunction()
