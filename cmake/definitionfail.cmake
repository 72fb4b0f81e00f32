# definitionfail.cmake - fail(text) and expect_words(count usage): the build's definition
# generators report a fault of the definition file DEFINITION at its line line_number and stop.

# Indented, the report stays on one line (CMake wraps plain paragraphs).
function(fail text)
  message(FATAL_ERROR "  ${DEFINITION}:${line_number}: ${text}")
endfunction()

# Fails with the line's usage unless it has count words after its keyword.
macro(expect_words count usage)
  if(NOT word_count EQUAL ${count})
    fail("${usage}")
  endif()
endmacro()
