// parserclass.h - the SCPI parser object and the format codes of command-tree tables
#pragma once

// The parser that owns the command trees of all applications. The format
// codes below are shared by every command-tree table: which program data a
// parameter accepts, what it is converted to, and how an answer value is written.
class ParserClass {
public:
  // Kind of program data a parameter alternative accepts.
  enum InFormat {
    IN_OPTIONAL = 0,  // the parameter may be left out; no data type
    IN_DECIMAL = 1,
    IN_STRING = 2,
    IN_CHARACTER = 3,  // character data, usually an enumeration word
    IN_BLOCK = 4,      // arbitrary block, or a string of hexadecimal digits
    IN_NON_DECIMAL = 5,
    IN_EXPRESSION = 6
  };

  // Type of a converted parameter in the argument parcel.
  enum DataType {
    DT_INT32 = 1,
    DT_UINT32 = 2,  // also the word index of character data
    DT_FLOAT = 3,
    DT_DOUBLE = 4,
    DT_STRING = 5,
    DT_BINARY = 6,
    DT_EXPRESSION = 7  // the parenthesised text as it stands
  };

  // Response format of an answer value.
  enum OutFormat {
    OUT_NR1 = 1,
    OUT_NR3 = 2,
    OUT_CHARACTER = 3,
    OUT_DEFINITE_BLOCK = 4,
    OUT_INDEFINITE_BLOCK = 5,  // ends the output of the message
    OUT_ARBITRARY_ASCII = 6,   // ends the output of the message
    OUT_QUOTED_STRING = 7,
    OUT_UNQUOTED_STRING = 8,
    OUT_HEX_STRING = 9
  };

  // Where a format being added goes in a node's lists.
  enum ParameterType {
    COMMAND_PARAMETER = 0,    // next command parameter; output: alternative
    COMMAND_ALTERNATIVE = 1,  // alternative of the current command parameter
    QUERY_PARAMETER = 2,      // next query parameter; output: next response value
    QUERY_ALTERNATIVE = 3     // alternative of the current query parameter
  };
};
