# pageset.cmake - writes a measurement component's page set header HEADER from its definition
# file DEFINITION: the class id constants of its six property pages and the QzComponentPageSet
# over them. Run by qz_component_page_set at build time.
#
# Definition lines (# starts a comment), each but connect once:
#   namespace <name>                  the namespace of the constants and of the set kPages
#   name <words>                      the component's name, which begins each page's description
#   help <file> <context>             the help file and the System page's help context
#   connect <word>                    the Connection page's word in its description
#                                     (without the line: Connection)
# and one line per page in QzPage order (System, Ports, Parameters, PassFail, View, Connect):
#   page <constant> <class id> <width> <height> [<class>]
#                                     the class id's constant, the class id (8-4-4-4-12
#                                     hexadecimal digits) and the page's size in dialog units
#                                     (0 0 takes the size of the page's dialog); a System, Ports
#                                     or Connect page that is the framework's page as it stands
#                                     names its class, declared as an alias of its QzStockPages

cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/tablewords.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/definitionfail.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/guidinitialiser.cmake)

set(identifier "^[A-Za-z_][A-Za-z0-9_]*$")
get_filename_component(definition_name ${DEFINITION} NAME)
get_filename_component(header_name ${HEADER} NAME)
file(STRINGS ${DEFINITION} lines)
# What the lines fill in starts empty.
foreach(variable namespace name help_file connect_word constants pointers sizes stock_classes)
  set(${variable} "")
endforeach()
set(page_count 0)
set(page_kinds System Ports Parameters PassFail View Connect)
set(line_number 0)
foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  table_words("${line}" words)
  if(NOT words)
    continue()
  endif()
  list(POP_FRONT words keyword)
  list(LENGTH words word_count)
  if(keyword MATCHES "^(namespace|name|help|connect)$" AND NOT "${${keyword}_seen}" STREQUAL "")
    fail("a second ${keyword} line")
  endif()
  set(${keyword}_seen ${line_number})
  if(keyword STREQUAL "namespace")
    if(NOT word_count EQUAL 1 OR NOT words MATCHES "${identifier}")
      fail("namespace <name>")
    endif()
    set(namespace "${words}")
  elseif(keyword STREQUAL "name")
    if(word_count EQUAL 0)
      fail("name <words>")
    endif()
    list(JOIN words " " name)
  elseif(keyword STREQUAL "help")
    expect_words(2 "help <file> <context>")
    list(GET words 0 help_file)
    list(GET words 1 help_context)
    if(NOT help_context MATCHES "^[0-9]+$")
      fail("the help context ${help_context} is no number")
    endif()
  elseif(keyword STREQUAL "connect")
    expect_words(1 "connect <word>")
    set(connect_word ", u\"${words}\"")
  elseif(keyword STREQUAL "page")
    if(NOT word_count EQUAL 4 AND NOT word_count EQUAL 5)
      fail("page <constant> <class id> <width> <height> [<class>]")
    endif()
    list(GET words 0 constant)
    list(GET words 1 clsid)
    list(GET words 2 width)
    list(GET words 3 height)
    if(NOT constant MATCHES "${identifier}")
      fail("${constant} is no constant's name")
    endif()
    guid_initialiser("${clsid}" "class id" clsid)
    if(NOT width MATCHES "^[0-9]+$" OR NOT height MATCHES "^[0-9]+$")
      fail("the size ${width} ${height} is no two numbers")
    endif()
    if(namespace STREQUAL "")
      fail("a page before the namespace line")
    elseif(page_count EQUAL 6)
      fail("a seventh page")
    endif()
    list(GET page_kinds ${page_count} kind)
    math(EXPR page_count "${page_count} + 1")
    if(word_count EQUAL 5)
      list(GET words 4 class)
      if(NOT kind MATCHES "^(System|Ports|Connect)$")
        fail("the ${kind} page is no page of the framework's to name a class of")
      elseif(NOT class MATCHES "${identifier}")
        fail("${class} is no class name")
      endif()
      string(APPEND stock_classes "using ${class} = QzStockPages<${namespace}::kPages>::${kind};\n")
    endif()
    string(APPEND constants "inline constexpr CLSID ${constant} = ${clsid};\n")
    list(APPEND pointers "&${constant}")
    list(APPEND sizes "{${width}, ${height}}")
  else()
    fail("unknown line ${keyword}")
  endif()
endforeach()
set(line_number 0)
foreach(keyword namespace name help)
  if("${${keyword}_seen}" STREQUAL "")
    fail("no ${keyword} line")
  endif()
endforeach()
if(NOT page_count EQUAL 6)
  fail("${page_count} pages, not six")
endif()

set(includes "#include \"qzframework/pages/qzComponentPage.h\"\n")
if(NOT stock_classes STREQUAL "")
  set(includes "${includes}#include \"qzframework/pages/qzComponentStockPages.h\"\n")
  set(stock_classes "\n// The framework's pages under this component's page set.\n${stock_classes}")
endif()
list(JOIN pointers ", " pointers)
list(JOIN sizes ", " sizes)
file(WRITE ${HEADER} "// ${header_name} - generated from ${definition_name} (edit that): the class ids of
// the component's six property pages, their page set kPages and the framework's pages under it
#pragma once

${includes}
namespace ${namespace} {
${constants}// The six pages' texts, help and sizes.
inline constexpr QzComponentPageSet kPages = {u\"${name}\", u\"${help_file}\", ${help_context},
    {${pointers}},
    {{${sizes}}}${connect_word}};
}  // namespace ${namespace}
${stock_classes}")
