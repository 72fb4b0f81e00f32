// commandlanguage.h - the command-language model read from a language file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace treegen {

// One format of a parameter or answer value: the format code, the data type (input only) and
// the enumeration words of a character-data format.
struct Format {
  int parameterType = 0;
  int format = 0;
  int dataType = 0;
  std::optional<std::string> words;
};

// A set (function 0) or query (function 1) bound to a node.
struct Binding {
  int function = 0;
  int opCode = 0;
  int subCode = 0;
  int mask = 0;
  std::vector<Format> inputs;
  std::vector<Format> outputs;
};

struct Node {
  std::string definition;  // "SYSTem": upper case marks the short form
  bool optional = false;
  bool suffix = false;
  int line = 0;
  std::vector<Binding> bindings;
  std::vector<std::unique_ptr<Node>> children;

  std::string ShortForm() const;
  std::string LongForm() const;
};

// The whole language: the children of the handle's root node.
struct CommandLanguage {
  Node root;
};

// A fault in a language file, with its place.
struct LanguageError {
  std::string file;
  int line = 0;
  std::string reason;

  std::string Text() const;
};

// Reads the language text; on the first fault fills error and returns false.
//
// One binding per line:   HEADER[?] OP SUB [mask=M] [PARAM, PARAM ...] [-> VALUE, VALUE ...]
//   HEADER   keywords separated by ':', [KEYword] optional, KEYword<n> with numeric suffix;
//            a trailing '?' makes the binding a query.
//   PARAM    alternatives separated by '|': omit, or FORMAT:TYPE with FORMAT one of
//            num str char block nondec expr and TYPE one of int uint float double string
//            block expr; char takes its words in parentheses: char:uint(FALSe TRUE).
//   VALUE    alternatives separated by '|' of nr1 nr3 char(WORDS) defblock indefblock text
//            quoted unchanged hex; the last VALUE may be repeat(VALUE, VALUE ...): its values
//            come round again for as many as the answer holds (none, one or more rounds).
// "define NAME = TEXT" makes $NAME stand for TEXT in later lines; '#' starts a comment and a
// trailing '\' continues a line.
//
// Bindings shared by several subtrees that differ in their op code:
//   root NAME OP HEADER                 names a subtree: its header and its op code
//   {NAME NAME ...} HEADER[?] SUB ...   one binding below each named root, the header appended
//                                       to the root's, the op code the root's; the rest as above.
//   root DP 1 SGENeral:PDATa<n>
//   root DT 3 SGENeral:PDATa<n>:TERMinal<n>
//   {DP DT} OUTPut:[STATe]? 28 -> char(OFF ON)     binds DP's node with 1 28, DT's with 3 28
bool ParseCommandLanguage(const std::string& fileName, const std::string& text,
                          CommandLanguage& language, LanguageError& error);

}  // namespace treegen
