# interfacemembers.cmake - writes a dual interface's header (its types, DISPID constants, the
# interface struct and the override list of the members its control answers itself) and its
# IDispatch member table from its definition file DEFINITION into HEADER and SOURCE. Run by
# vyr_interface_definition at build time.
#
# Definition lines (# starts a comment; a line "// text" documents the line after it and is
# copied above what that line generates):
#   interface <name> <base> <IID>            the struct, the interface it extends, its IID
#                                            (8-4-4-4-12 hexadecimal digits)
#   include <header>                         a header the members' types need
#   dispids <namespace>                      a namespace of DISPID constants; the first one
#                                            takes the constants the members define
#   enum <name> <constant>=<value>...        a 32-bit enumeration the members use
#   alias <name> <type>                      another name of a type the members use
# and one line per member in interface (vtable) order:
#   property <owner> <name> <dispid> <type> <parameter>   get_<name>(type*), put_<name>(type)
#   putget <owner> <name> <dispid> <type> <parameter>     the same with put_ before get_
#   get <owner> <name> <dispid> <type> <parameter>        get_<name>(type*) only
#   units <owner> <name> <set dispid> <get dispid> <units type>
#                                            Set<name>(double value, units) and
#                                            Get<name>(double* value, units*)
#   method <owner> <name> <dispid> <form> <type>:<parameter>[:<dispatch name>]...
# and, where the interface is a component control's, the control's identity and failure codes:
#   coclass <name> "<full name>"             the struct <name>Names, from which the control class
#                                            takes its names: the coclass <name> (its short user
#                                            type name too), its events interface
#                                            _<interface>Events and its full user type name
#   clsid <constant> <GUID>                  the control's class
#   events <constant> <function> <GUID>      its events interface, as a constant and as the
#                                            function the control template takes
#   library <constant> <GUID> <name>         its type library, also in <name>Names with its name
#                                            and its id as the registry writes it (as spelt here)
#   progid <constant> <ProgID>               a ProgID it registers
#   server <progid constant> <page stem>     what its server library registers, in <name>Names:
#                                            the control under that ProgID, its pages as
#                                            <page stem>PropPage<page>
#   declaration <function> <base members>    the function that gives the interface as it answers
#                                            IDispatch: the members <base members>() gives (a
#                                            function an included header declares), then its own
#   codes <namespace> <first code> [ErrorText]
#                                            the failure codes from <first code> (0x and 8
#                                            hexadecimal digits) on, numbered in the order of
#                                            their lines, and <namespace>::Message, their texts;
#                                            with ErrorText also <namespace>::ErrorText, a text
#                                            with its detail
#   code <constant> "<text>"                 the next failure code, named by the constant (or -
#                                            where the code needs no name), and its text
# and, after the members, the enumerated properties the setup persists by DISPID as 32-bit numbers:
#   numbers <property>...                    k<interface>NumberProperties<Control>, the table of
#                                            the control class Control, which <name>Names gives
#                                            as NumberPropertiesOf<Control>()
# The lines whose names go into <name>Names (server, library, numbers) need the coclass line.
# The owner is own (the component's control declares the member: it is in the override list) or
# layer (the framework's layers answer it). A dispid is a constant's name (qzdispatch::kX), or
# "=<value>" or "[<namespace>::]<constant>=<value>", which defines k<member> (kSet<name> and
# kGet<name> for units) or that constant in the first DISPID namespace or the one named.
# VARIANT_BOOL parameters and results answer IDispatch as VT_BOOL. A method's form says how Invoke passes its pointer parameters: result (the last
# pointer is the result, the others are inputs), outputs (every pointer by reference) or
# outputs-result (by reference, but the last pointer is the result); every parameter but a
# result names its dispatch name.

cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/tablewords.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/definitionfail.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/guidinitialiser.cmake)

# The documentation gathered above the current line, for a declaration at namespace level.
function(top_level_documentation out)
  string(REPLACE "\n  //" "\n//" text "\n${documentation}")
  string(SUBSTRING "${text}" 1 -1 text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The DISPID expression of a member's dispid word; a defined constant goes into the namespace.
function(dispid_of word default_name out)
  if(word MATCHES "^(([A-Za-z_][A-Za-z0-9_]*)::)?([A-Za-z_][A-Za-z0-9_]*)?=(.+)$")
    set(namespace "${CMAKE_MATCH_2}")
    set(name "${CMAKE_MATCH_3}")
    set(value "${CMAKE_MATCH_4}")
    if(name STREQUAL "")
      set(name "${default_name}")
    endif()
    if(namespace STREQUAL "" AND namespaces)
      list(GET namespaces 0 namespace)
    endif()
    if(NOT namespace IN_LIST namespaces)
      fail("a DISPID defined in ${namespace}, which no dispids line names")
    endif()
    string(APPEND constants_${namespace} "constexpr DISPID ${name} = ${value};\n")
    set(constants_${namespace} "${constants_${namespace}}" PARENT_SCOPE)
    set(${out} "${namespace}::${name}" PARENT_SCOPE)
  elseif(word MATCHES "^[A-Za-z_][A-Za-z0-9_:]*$")
    set(${out} "${word}" PARENT_SCOPE)
  else()
    fail("${word} is no DISPID")
  endif()
endfunction()

# Appends to the struct the pure virtual <declaration> and, when owned, its override.
macro(declare_member declaration)
  string(APPEND members "${documentation}  virtual HRESULT ${declaration} = 0;\n")
  if(owner STREQUAL "own")
    string(APPEND overrides " \\\n  HRESULT ${declaration} override;")
  endif()
endmacro()

# A property's get and put in its table.
macro(table_property get put dispid)
  if(type STREQUAL "VARIANT_BOOL")
    set(helper FlagProperty)
  else()
    set(helper Property)
  endif()
  string(APPEND table "  qzdispatch::${helper}<&I::${get}, &I::${put}>(members, ${dispid}, u\"${name}\");\n")
endmacro()

# The property's get_ alone in its table.
macro(table_getter dispid)
  set(entry "com::Declare<&I::get_${name}>(${dispid}, u\"${name}\", INVOKE_PROPERTYGET)")
  if(type STREQUAL "VARIANT_BOOL")
    set(entry "com::Flags(${entry}, {}, true)")
  endif()
  string(APPEND table "  members.push_back(${entry});\n")
endmacro()

macro(check_owner)
  if(NOT owner MATCHES "^(own|layer)$")
    fail("the owner is own or layer, not ${owner}")
  endif()
endmacro()

macro(method_member)
  list(POP_FRONT words dispid_word form)
  if(NOT form MATCHES "^(result|outputs|outputs-result)$")
    fail("the form is result, outputs or outputs-result, not ${form}")
  endif()
  dispid_of("${dispid_word}" "k${name}" dispid)
  list(LENGTH words count)
  set(cpp_parameters "")
  set(dispatch_names "")
  set(flags "")
  set(result_flag false)
  set(position 0)
  set(index 0)
  foreach(parameter IN LISTS words)
    math(EXPR index "${index} + 1")
    string(REPLACE ":" ";" parts "${parameter}")
    list(LENGTH parts parts_count)
    if(parts_count LESS 2 OR parts_count GREATER 3)
      fail("${parameter} is no <type>:<name>[:<dispatch name>]")
    endif()
    list(GET parts 0 parameter_type)
    list(GET parts 1 parameter_name)
    list(APPEND cpp_parameters "${parameter_type} ${parameter_name}")
    set(is_result OFF)
    if(index EQUAL count AND parameter_type MATCHES "\\*$" AND NOT form STREQUAL "outputs")
      set(is_result ON)
    endif()
    if(is_result)
      if(parts_count EQUAL 3)
        fail("the result ${parameter_name} has no dispatch name")
      endif()
      if(parameter_type STREQUAL "VARIANT_BOOL*")
        set(result_flag true)
      endif()
    else()
      if(parts_count LESS 3)
        fail("${parameter} names no dispatch name")
      endif()
      list(GET parts 2 dispatch_name)
      list(APPEND dispatch_names "u\"${dispatch_name}\"")
      if(parameter_type MATCHES "^VARIANT_BOOL\\*?$")
        list(APPEND flags ${position})
      endif()
      math(EXPR position "${position} + 1")
    endif()
  endforeach()
  list(JOIN cpp_parameters ", " cpp_parameters)
  declare_member("${name}(${cpp_parameters})")
  if(form STREQUAL "result")
    set(declare "com::Declare<&I::${name}>")
  elseif(form STREQUAL "outputs")
    set(declare "com::DeclareWithOutputs<&I::${name}>")
  else()
    set(declare "com::DeclareWithOutputs<&I::${name}, true>")
  endif()
  set(entry "${declare}(${dispid}, u\"${name}\", INVOKE_FUNC")
  if(dispatch_names)
    list(JOIN dispatch_names ", " dispatch_names)
    string(APPEND entry ", {${dispatch_names}}")
  endif()
  string(APPEND entry ")")
  if(NOT flags STREQUAL "" OR result_flag)
    list(JOIN flags ", " flags)
    set(entry "com::Flags(${entry}, {${flags}}, ${result_flag})")
  endif()
  string(APPEND table "  members.push_back(${entry});\n")
endmacro()

# A text of the line that goes into a string literal as it stands: it holds no quote and no
# backslash.
function(check_text text)
  if(text MATCHES "[\"\\\\]")
    fail("${text} holds a quote or a backslash")
  endif()
endfunction()

# The next failure code: its constant unless it is "-", and its text.
macro(code_line)
  if(codes_namespace STREQUAL "")
    fail("a code before the codes line")
  endif()
  if(NOT line MATCHES "^[ \t]*code[ \t]+([A-Za-z_][A-Za-z0-9_]*|-)[ \t]+\"([^\"]*)\"[ \t]*(#.*)?$")
    fail("code <constant> \"<text>\"")
  endif()
  set(code_constant "${CMAKE_MATCH_1}")
  set(code_text "${CMAKE_MATCH_2}")
  check_text("${code_text}")
  math(EXPR code_value "${codes_first} + ${codes_count}" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR codes_count "${codes_count} + 1")
  string(SUBSTRING "${code_value}" 2 -1 code_digits)
  string(TOUPPER "${code_digits}" code_digits)
  if(NOT code_constant STREQUAL "-")
    string(APPEND codes_constants
      "${identity_documentation}constexpr HRESULT ${code_constant} = static_cast<HRESULT>(0x${code_digits}u);\n")
  endif()
  string(APPEND codes_texts "    \"${code_text}\",\n")
endmacro()

# The table of the number properties; each is a property defined above.
macro(number_properties)
  if(word_count EQUAL 0)
    fail("numbers <property>...")
  endif()
  foreach(property IN LISTS words)
    if(NOT DEFINED property_dispid_${property})
      fail("${property} is no property defined above")
    endif()
    list(APPEND numbers
      "    Control::template Number<&Control::get_${property}, &Control::put_${property}>(${property_dispid_${property}})")
  endforeach()
  top_level_documentation(numbers_documentation)
  names_line(numbers)
endmacro()

# The first line whose names go into <coclass>Names, which holds them only with a coclass line.
macro(names_line what)
  if(names_keyword STREQUAL "")
    set(names_keyword "${what}")
    set(names_line_number ${line_number})
  endif()
endmacro()

# A line of the control's identity or failure codes.
macro(identity_line)
  top_level_documentation(identity_documentation)
  if(keyword STREQUAL "code")
    code_line()
  elseif(keyword STREQUAL "coclass")
    if(NOT line MATCHES "^[ \t]*coclass[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]+\"([^\"]+)\"[ \t]*(#.*)?$")
      fail("coclass <name> \"<full name>\"")
    endif()
    set(coclass "${CMAKE_MATCH_1}")
    set(coclass_full_name "${CMAKE_MATCH_2}")
    check_text("${coclass_full_name}")
    set(coclass_documentation "${identity_documentation}")
  elseif(keyword STREQUAL "codes")
    if(NOT word_count EQUAL 2 AND NOT word_count EQUAL 3)
      fail("codes <namespace> <first code> [ErrorText]")
    endif()
    list(GET words 0 codes_namespace)
    list(GET words 1 codes_first)
    if(word_count EQUAL 3)
      list(GET words 2 codes_option)
      if(NOT codes_option STREQUAL "ErrorText")
        fail("codes <namespace> <first code> [ErrorText]")
      endif()
      set(codes_error_text TRUE)
    endif()
    if(NOT codes_first MATCHES "^0x[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]$")
      fail("${codes_first} is no code of 0x and 8 hexadecimal digits")
    endif()
    set(codes_documentation "${identity_documentation}")
    set(codes_line ${line_number})
  elseif(keyword STREQUAL "progid")
    expect_words(2 "progid <constant> <ProgID>")
    list(GET words 0 constant)
    list(GET words 1 progid)
    check_text("${progid}")
    string(APPEND identities "${identity_documentation}constexpr const char* ${constant} = \"${progid}\";\n")
    list(APPEND progid_constants "${constant}")
  elseif(keyword STREQUAL "server")
    expect_words(2 "server <progid constant> <page stem>")
    list(GET words 0 constant)
    list(GET words 1 page_stem)
    if(NOT constant IN_LIST progid_constants)
      fail("${constant} is no progid defined above")
    endif()
    names_line(server)
    string(APPEND server_names "  static constexpr const char* kProgId = ${constant};
  static constexpr const char* kPageStem = \"${page_stem}\";
")
  elseif(keyword STREQUAL "library")
    expect_words(3 "library <constant> <GUID> <name>")
    list(GET words 0 constant)
    list(GET words 1 guid)
    list(GET words 2 library_name)
    check_text("${library_name}")
    guid_initialiser("${guid}" GUID initialiser)
    names_line(library)
    string(APPEND identities "${identity_documentation}inline constexpr GUID ${constant} = ${initialiser};\n")
    string(APPEND server_names "  static constexpr const GUID& kTypeLibrary = ${constant};
  static constexpr const char* kTypeLibraryName = \"${library_name}\";
  static constexpr const char* kTypeLibraryText = \"{${guid}}\";
")
  elseif(keyword STREQUAL "declaration")
    expect_words(2 "declaration <function> <base members>")
    list(GET words 0 declaration_function)
    list(GET words 1 declaration_base)
    string(APPEND identities "${identity_documentation}const com::InterfaceDecl& ${declaration_function}();\n")
  elseif(keyword STREQUAL "events")
    expect_words(3 "events <constant> <function> <GUID>")
    list(GET words 0 constant)
    list(GET words 1 function)
    list(GET words 2 guid)
    guid_initialiser("${guid}" IID initialiser)
    string(APPEND identities "${identity_documentation}inline constexpr IID ${constant} = ${initialiser};\n"
      "const IID& ${function}();\n")
    string(APPEND identity_sources "\nconst IID& ${function}() { return ${constant}; }\n")
  else()
    expect_words(2 "${keyword} <constant> <GUID>")
    list(GET words 0 constant)
    list(GET words 1 guid)
    guid_initialiser("${guid}" "class id" initialiser)
    string(APPEND identities "${identity_documentation}inline constexpr CLSID ${constant} = ${initialiser};\n")
  endif()
endmacro()

get_filename_component(definition_name ${DEFINITION} NAME)
get_filename_component(header_name ${HEADER} NAME)
get_filename_component(source_name ${SOURCE} NAME)
file(STRINGS ${DEFINITION} lines)
set(interface "")
set(includes "")
set(enums "")
set(namespaces "")
set(interface_documentation "")
set(aliases "")
set(members "")
set(overrides "")
set(table "")
set(documentation "")
set(identities "")
set(identity_sources "")
set(declaration_function "")
set(coclass "")
set(server_names "")
set(names_keyword "")
set(progid_constants "")
set(numbers "")
set(codes_namespace "")
set(codes_count 0)
set(codes_error_text FALSE)
set(codes_constants "")
set(codes_texts "")
set(line_number 0)
foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  table_words("${line}" words)
  if(line MATCHES "^[ \t]*//(.*)$")
    string(APPEND documentation "  //${CMAKE_MATCH_1}\n")
    continue()
  elseif(NOT words)
    continue()
  endif()
  list(POP_FRONT words keyword)
  list(LENGTH words word_count)
  if(keyword STREQUAL "interface")
    expect_words(3 "interface <name> <base> <IID>")
    list(GET words 0 interface)
    list(GET words 1 base)
    list(GET words 2 iid)
    guid_initialiser("${iid}" IID iid)
    top_level_documentation(interface_documentation)
  elseif(keyword STREQUAL "include")
    string(APPEND includes "#include \"${words}\"\n")
  elseif(keyword STREQUAL "dispids")
    list(APPEND namespaces "${words}")
    top_level_documentation(documentation_${words})
    set(constants_${words} "")
  elseif(keyword STREQUAL "alias")
    expect_words(2 "alias <name> <type>")
    list(GET words 0 alias_name)
    list(GET words 1 alias_type)
    top_level_documentation(alias_documentation)
    string(APPEND aliases "${alias_documentation}using ${alias_name} = ${alias_type};\n")
  elseif(keyword STREQUAL "enum")
    list(POP_FRONT words enum_name)
    list(TRANSFORM words REPLACE "=" " = ")
    list(JOIN words ", " values)
    top_level_documentation(enum_documentation)
    string(APPEND enums "${enum_documentation}enum ${enum_name} : std::int32_t { ${values} };\n")
  elseif(keyword MATCHES "^(coclass|clsid|events|library|progid|server|declaration|codes|code)$")
    identity_line()
  elseif(keyword STREQUAL "numbers")
    number_properties()
  elseif(keyword MATCHES "^(property|putget|get|units|method)$")
    if(interface STREQUAL "")
      fail("a member before the interface line")
    endif()
    list(POP_FRONT words owner name)
    check_owner()
    if(keyword STREQUAL "method")
      method_member()
    elseif(keyword STREQUAL "units")
      expect_words(5 "units <owner> <name> <set dispid> <get dispid> <units type>")
      list(GET words 0 set_word)
      list(GET words 1 get_word)
      list(GET words 2 units_type)
      dispid_of("${set_word}" "kSet${name}" set_dispid)
      dispid_of("${get_word}" "kGet${name}" get_dispid)
      declare_member("Set${name}(double value, ${units_type} units)")
      set(documentation "")
      declare_member("Get${name}(double* value, ${units_type}* units)")
      string(APPEND table "  qzdispatch::ValueWithUnits<&I::Set${name}, &I::Get${name}>(members, ${set_dispid}, "
        "${get_dispid}, u\"${name}\");\n")
    else()
      expect_words(5 "${keyword} <owner> <name> <dispid> <type> <parameter>")
      list(GET words 0 dispid_word)
      list(GET words 1 type)
      list(GET words 2 parameter)
      dispid_of("${dispid_word}" "k${name}" dispid)
      if(NOT keyword STREQUAL "get")
        set(property_dispid_${name} "${dispid}")
      endif()
      set(get "get_${name}(${type}* ${parameter})")
      set(put "put_${name}(${type} ${parameter})")
      if(keyword STREQUAL "get")
        declare_member("${get}")
        table_getter(${dispid})
      elseif(keyword STREQUAL "property")
        declare_member("${get}")
        set(documentation "")
        declare_member("${put}")
        table_property(get_${name} put_${name} ${dispid})
      else()
        declare_member("${put}")
        set(documentation "")
        declare_member("${get}")
        table_property(get_${name} put_${name} ${dispid})
      endif()
    endif()
  else()
    fail("unknown line ${keyword}")
  endif()
  set(documentation "")
endforeach()
if(interface STREQUAL "")
  set(line_number 0)
  fail("no interface line")
endif()

string(TOUPPER "${interface}" macro)
set(dispids "")
foreach(namespace IN LISTS namespaces)
  string(APPEND dispids "\n${documentation_${namespace}}namespace ${namespace} {\n${constants_${namespace}}}  "
    "// namespace ${namespace}\n")
endforeach()
# The enumerations' underlying type, the number properties' view and the member tables.
set(standard_headers "")
if(NOT enums STREQUAL "")
  set(enums "\n${enums}")
  string(APPEND standard_headers "#include <cstdint>\n")
endif()
if(numbers)
  string(APPEND standard_headers "#include <span>\n")
endif()
if(codes_error_text)
  string(APPEND standard_headers "#include <string>\n")
endif()
string(APPEND standard_headers "#include <vector>\n")
if(NOT aliases STREQUAL "")
  set(aliases "\n${aliases}")
endif()
# The override list, where the control answers members itself.
set(own_members "")
set(own_description "")
if(NOT overrides STREQUAL "")
  set(own_members "\n#define ${macro}_OWN_MEMBERS${overrides}\n")
  set(own_description ",\n// and ${macro}_OWN_MEMBERS, the overrides of the members its control answers itself")
endif()
if(numbers)
  list(JOIN numbers ",\n" numbers)
  string(APPEND identities "${numbers_documentation}template <class Control>
inline constexpr typename Control::NumberProperty k${interface}NumberProperties[] = {
${numbers}};
")
  string(APPEND server_names "  // The enumerated properties the setup persists as numbers, for the control Control.
  template <class Control>
  static constexpr std::span<const typename Control::NumberProperty> NumberPropertiesOf() {
    return k${interface}NumberProperties<Control>;
  }
")
endif()
# The names the control class takes.
if(coclass STREQUAL "" AND NOT names_keyword STREQUAL "")
  set(line_number ${names_line_number})
  fail("a ${names_keyword} line without the coclass line whose names take it")
endif()
if(NOT coclass STREQUAL "")
  string(APPEND identities "${coclass_documentation}struct ${coclass}Names {
  static constexpr const char16_t* kCoClassName = u\"${coclass}\";
  static constexpr const char16_t* kEventsName = u\"_${interface}Events\";
  static constexpr const char16_t* kFullTypeName = u\"${coclass_full_name}\";
${server_names}};
")
endif()
# The control's identity and its failure codes with their texts, where the definition gives them.
set(identity_description "")
set(identity_source_description "")
set(message_include "")
set(messages "")
if(NOT codes_namespace STREQUAL "")
  if(codes_count EQUAL 0)
    set(line_number ${codes_line})
    fail("the codes line is followed by no code line")
  endif()
  set(error_text_declaration "")
  set(error_text_definition "")
  if(codes_error_text)
    string(CONCAT error_text_declaration
      "// The code's text, then \".\\n\" and the detail when there is one; the detail alone for any\n"
      "// other code.\nstd::string ErrorText(HRESULT code, const std::string& detail);\n")
    set(error_text_definition "
std::string ${codes_namespace}::ErrorText(HRESULT code, const std::string& detail) {
  return kTable.ErrorText(code, detail);
}
")
  endif()
  string(APPEND identities "${codes_documentation}namespace ${codes_namespace} {\n${codes_constants}"
    "// The text of one of the codes, null for any other.\nconst char* Message(HRESULT code);\n"
    "${error_text_declaration}}  // namespace ${codes_namespace}\n")
  set(message_include "#include \"qzframework/qzMessageTable.h\"\n")
  set(messages "
namespace {

constexpr const char* kMessages[] = {
${codes_texts}};
constexpr CqzMessageTable kTable{${codes_first}u, kMessages};

}  // namespace

const char* ${codes_namespace}::Message(HRESULT code) { return kTable.Message(code); }
${error_text_definition}")
endif()
if(NOT declaration_function STREQUAL "")
  string(APPEND identity_sources "
const com::InterfaceDecl& ${declaration_function}() {
  static const com::InterfaceDecl declaration{${interface}::Iid(), u\"${interface}\", [] {
    std::vector<com::MemberDecl> members = ${declaration_base}();
    Append${interface}Members(members);
    return members;
  }()};
  return declaration;
}
")
endif()
if(NOT identities STREQUAL "")
  set(identities "\n${identities}")
  set(identity_description ", its control's identity")
  set(identity_source_description ",\n// and the functions and texts of its control's identity")
endif()
file(WRITE ${HEADER} "// ${header_name} - generated from ${definition_name} (edit that): the dual
// interface ${interface} with the types and DISPIDs of its members${identity_description}${own_description}
#pragma once

${standard_headers}
${includes}
namespace com {
struct InterfaceDecl;
struct MemberDecl;
}  // namespace com
${aliases}${enums}${dispids}
${interface_documentation}struct ${interface} : ${base} {
  static constexpr IID Iid() { return ${iid}; }
${members}};

// ${interface}'s own members as they answer IDispatch, after the base interface's.
void Append${interface}Members(std::vector<com::MemberDecl>& members);
${identities}${own_members}")
file(WRITE ${SOURCE} "// ${source_name} - generated from ${definition_name} (edit that): the members
// of ${interface} beyond its base interface's as they answer IDispatch${identity_source_description}
#include \"${HEADER_INCLUDE}\"

#include \"com/typetable.h\"
#include \"com/typetableoutputs.h\"
#include \"qzframework/qzDispatchMethods.h\"
#include \"qzframework/qzDispatchProperties.h\"
${message_include}
void Append${interface}Members(std::vector<com::MemberDecl>& members) {
  using I = ${interface};
${table}}
${identity_sources}${messages}")
