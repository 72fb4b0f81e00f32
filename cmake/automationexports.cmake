# automationexports.cmake - writes an automation library's public C header, its export thunks,
# its ordinal table and its linker version script from its export table TABLE into OUT_DIR. Run
# by vyr_automation_library at build time.
#
# Table lines (# starts a comment):
#   library <name> <prefix>                     the library and the prefix of its exports
#   interface <dual interface> <header>         the component's dual interface and its header
#   binding <class id> <event interface id>     constants of that header
#   record <name> <kind>:<field>...             a data record: d double, f flag byte, fl flag as a
#                                               32-bit integer, l long
#   export <ordinal> <operation> <member> <form> <kind>:<parameter>...
# Forms: init, close, callback, lasterror (the exports that work through COM itself), call (one
# method of the dual interface, member), array:<record> (the records of an array method) and
# floatarray (an array method's values, one float per item).
# Parameter kinds: s short, l long, d double, t text, f flag (in); so, lo, do (out, or in/out:
# the pointer reaches the component); fo flag out into a short, flo into a long; fio flag in/out;
# fto flag in/out asked as set whatever it holds (1 back only for VARIANT_TRUE); tout the pair
# bufferSize, buffer of a text out.
#
# Besides, <name>_handleprobe.inc calls every export with the handle 0, for tests: each line
# MEASAPI_PROBE(call, expected result) takes its outputs from a struct probe (s, l, d, text,
# records) that the including test defines.

cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/tablewords.cmake)

# The kind and the name of a word "<kind>:<name>".
function(kind_and_name word kind_out name_out)
  string(REPLACE ":" ";" word "${word}")
  list(GET word 0 kind)
  list(GET word 1 name)
  set(${kind_out} ${kind} PARENT_SCOPE)
  set(${name_out} ${name} PARENT_SCOPE)
endfunction()

function(c_type kind out)
  set(types s int16_t l int32_t d double t "const char*" f int16_t so int16_t* lo int32_t* do double*
    fo int16_t* flo int32_t* fio int16_t* fto int16_t*)
  list(FIND types ${kind} at)
  if(at LESS 0 OR kind STREQUAL "tout")
    message(FATAL_ERROR "${TABLE}: unknown parameter kind ${kind}")
  endif()
  math(EXPR at "${at} + 1")
  list(GET types ${at} type)
  set(${out} "${type}" PARENT_SCOPE)
endfunction()

# The C type and the array reader's kind of a record field.
function(record_field kind type_out field_kind_out)
  if(NOT kind MATCHES "^(d|f|fl|l)$")
    message(FATAL_ERROR "${TABLE}: unknown record field kind ${kind}")
  endif()
  set(d_type double)
  set(d_kind kDouble)
  set(f_type uint8_t)
  set(f_kind kFlagByte)
  set(fl_type int32_t)
  set(fl_kind kFlagLong)
  set(l_type int32_t)
  set(l_kind kLong)
  set(${type_out} ${${kind}_type} PARENT_SCOPE)
  set(${field_kind_out} ${${kind}_kind} PARENT_SCOPE)
endfunction()

function(probe_argument kind out)
  set(arguments s 0 l 0 d 0 t "\"\"" f 0 so &probe.s lo &probe.l do &probe.d fo &probe.s flo &probe.l
    fio &probe.s fto &probe.s tout "sizeof probe.text, probe.text")
  list(FIND arguments ${kind} at)
  math(EXPR at "${at} + 1")
  list(GET arguments ${at} argument)
  set(${out} "${argument}" PARENT_SCOPE)
endfunction()

function(adapter kind name out)
  if(kind MATCHES "^[sld]$")
    set(text "measapi::In(${name})")
  elseif(kind STREQUAL "t")
    set(text "measapi::TextIn(${name})")
  elseif(kind STREQUAL "f")
    set(text "measapi::FlagIn(${name})")
  elseif(kind MATCHES "^[sld]o$")
    set(text "measapi::Out(${name})")
  elseif(kind MATCHES "^fl?o$")
    set(text "measapi::FlagOut(${name})")
  elseif(kind STREQUAL "fio")
    set(text "measapi::FlagInOut(${name})")
  elseif(kind STREQUAL "fto")
    set(text "measapi::FlagAskedSet(${name})")
  elseif(kind STREQUAL "tout")
    set(text "measapi::TextOut(bufferSize, buffer)")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The parameters of the array forms before their output, and the outputs of their probe.
set(array_parameters "int32_t handle, int16_t portId, int16_t termId, int32_t startItem, int32_t itemCount, int32_t* itemsReturned")
set(array_probe "0, 0, 0, 0, 1, &probe.l, (void*)probe.records")

file(STRINGS ${TABLE} lines)
set(header_records "")
set(header_exports "")
set(thunks "")
set(layouts "")
set(ordinals "")
set(globals "")
set(probes "")
foreach(line IN LISTS lines)
  table_words("${line}" words)
  if(NOT words)
    continue()
  endif()
  list(POP_FRONT words keyword)
  if(keyword STREQUAL "library")
    list(GET words 0 library)
    list(GET words 1 prefix)
  elseif(keyword STREQUAL "interface")
    list(GET words 0 dual)
    list(GET words 1 dual_header)
  elseif(keyword STREQUAL "binding")
    list(GET words 0 clsid)
    list(GET words 1 events)
  elseif(keyword STREQUAL "record")
    list(POP_FRONT words record)
    set(fields "")
    set(entries "")
    list(LENGTH words count)
    foreach(field IN LISTS words)
      kind_and_name(${field} kind name)
      record_field(${kind} type field_kind)
      string(APPEND fields "  ${type} ${name};\n")
      string(APPEND entries "{offsetof(${record}, ${name}), measapi::FieldKind::${field_kind}}, ")
    endforeach()
    string(APPEND header_records "typedef struct ${record} {\n${fields}} ${record};\n\n")
    string(APPEND layouts "const measapi::RecordField k${record}Fields[] = {${entries}};\n"
      "const measapi::RecordLayout k${record}{sizeof(${record}), k${record}Fields, ${count}};\n")
  elseif(keyword STREQUAL "export")
    list(POP_FRONT words ordinal operation member form)
    set(export "${prefix}${operation}")
    set(c_parameters "int32_t handle")
    set(arguments "")
    set(probe_arguments "0")
    foreach(parameter IN LISTS words)
      kind_and_name(${parameter} kind name)
      if(kind STREQUAL "tout")
        string(APPEND c_parameters ", int32_t bufferSize, char* buffer")
      else()
        c_type(${kind} type)
        string(APPEND c_parameters ", ${type} ${name}")
      endif()
      adapter(${kind} ${name} argument)
      probe_argument(${kind} probe)
      string(APPEND probe_arguments ", ${probe}")
      string(APPEND arguments ", ${argument}")
    endforeach()
    set(probe_result MEASAPI_E_HANDLE)
    if(form STREQUAL "init")
      set(c_parameters "int32_t* handle")
      set(body "library.InitMeasurement(handle)")
      set(probe_result "")
    elseif(form STREQUAL "close")
      set(body "library.CloseMeasurement(handle)")
      set(probe_result MEASAPI_E_FAIL)
    elseif(form STREQUAL "callback")
      set(c_parameters "int32_t handle, MeasEventsCallback callback, int32_t userValue")
      set(body "library.SetMeasEventsCallback(handle, callback, userValue)")
      set(probe_arguments "0, 0, 0")
      set(probe_result MEASAPI_E_FAIL)
    elseif(form STREQUAL "lasterror")
      set(c_parameters "int32_t handle, int32_t* errorCode, char* buffer, int32_t bufferSize")
      set(body "library.GetLastMeasError(handle, errorCode, buffer, bufferSize)")
      set(probe_arguments "0, &probe.l, probe.text, sizeof probe.text")
      set(probe_result 0)
    elseif(form STREQUAL "call")
      set(body "measapi::CallMethod<${dual}>(library, handle, &${dual}::${member}${arguments})")
    elseif(form MATCHES "^array:(.+)$")
      set(record ${CMAKE_MATCH_1})
      set(c_parameters "${array_parameters}, ${record}* records")
      set(probe_arguments "${array_probe}")
      set(body "measapi::ReadArray<${dual}>(library, handle, &${dual}::${member}, portId, termId, startItem, itemCount, itemsReturned, records, k${record})")
    elseif(form STREQUAL "floatarray")
      set(c_parameters "${array_parameters}, float* values")
      set(probe_arguments "${array_probe}")
      set(body "measapi::ReadFloatArray<${dual}>(library, handle, &${dual}::${member}, portId, termId, startItem, itemCount, itemsReturned, values)")
    else()
      message(FATAL_ERROR "${TABLE}: unknown form ${form} of ${export}")
    endif()
    string(APPEND header_exports "int32_t ${export}(${c_parameters});\n")
    string(APPEND thunks "int32_t ${export}(${c_parameters}) {\n  return ${body};\n}\n\n")
    string(APPEND ordinals "{${ordinal}, \"${export}\"},\n")
    string(APPEND globals "    ${export};\n")
    if(NOT probe_result STREQUAL "")
      string(APPEND probes "MEASAPI_PROBE(${export}(${probe_arguments}), ${probe_result})\n")
    endif()
  endif()
endforeach()

string(TOUPPER "${library}" guard)
file(WRITE ${OUT_DIR}/include/${library}/${library}.h.tmp
"/* ${library}.h - the C interface of the automation library ${library}, generated from its export
 * table. Every export returns a result in HRESULT form (negative is failure). */
#ifndef ${guard}_H
#define ${guard}_H

#include <stdint.h>

#include \"measapi/measapi.h\"

#ifdef __cplusplus
extern \"C\" {
#endif

${header_records}${header_exports}
#ifdef __cplusplus
}
#endif

#endif
")
file(WRITE ${OUT_DIR}/${library}_thunks.cpp.tmp
"// ${library}_thunks.cpp - the exports of ${library}, generated from its export table: each serves
// its wrapper form over one method of the component's dual interface
#include <cstddef>

#include \"${dual_header}\"
#include \"${library}/${library}.h\"
#include \"measapi/arrayread.h\"
#include \"measapi/measurementlibrary.h\"
#include \"measapi/wrapperforms.h\"

namespace {

// Made when the library is loaded, closing what is still open when it is unloaded.
measapi::MeasurementLibrary library({${clsid}, ${dual}::Iid(), ${events}});

${layouts}
}  // namespace

extern \"C\" {

${thunks}}
")
file(WRITE ${OUT_DIR}/${library}_ordinals.inc.tmp "${ordinals}")
file(WRITE ${OUT_DIR}/${library}_handleprobe.inc.tmp "${probes}")
file(WRITE ${OUT_DIR}/${library}.map.tmp "{\n  global:\n${globals}  local: *;\n};\n")
foreach(file include/${library}/${library}.h ${library}_thunks.cpp ${library}_ordinals.inc
    ${library}_handleprobe.inc ${library}.map)
  file(COPY_FILE ${OUT_DIR}/${file}.tmp ${OUT_DIR}/${file} ONLY_IF_DIFFERENT)
  file(REMOVE ${OUT_DIR}/${file}.tmp)
endforeach()
