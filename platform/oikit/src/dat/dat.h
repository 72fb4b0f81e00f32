// dat.h - the parsed form of the kit's .dat resource text, its parser and writer
#pragma once
#include <memory>
#include <string>
#include <vector>

struct DatValue {
  enum class Type { Number, String, Name };
  Type type = Type::Name;
  std::string text;
  long number = 0;
};

// One line of a block: a key and its values; a line that starts with a string has no key.
struct DatAttr {
  std::string key;
  std::vector<DatValue> values;
  int line = 0;
};

// One resource: kind, name, class (layouts only), its lines and nested layouts.
struct DatNode {
  std::string kind;
  std::string name;
  std::string cls;
  int line = 0;
  bool block = false;
  std::vector<DatValue> values;  // the values of a one-line resource
  std::vector<DatAttr> attrs;
  std::vector<std::unique_ptr<DatNode>> children;
};

struct DatModule {
  std::string name;
  int line = 0;
  std::vector<std::unique_ptr<DatNode>> nodes;
};

struct DatFile {
  std::vector<std::unique_ptr<DatModule>> modules;
};

// Parses .dat text; on failure error holds "origin:line: reason".
bool ParseDat(const std::string& text, const std::string& origin, DatFile& out, std::string& error);
// Writes nodes back as .dat text.
void WriteDatModule(const DatModule& module, std::string& out);
// A value as it is written in .dat text.
std::string DatValueText(const DatValue& value);
// Whether a kind opens a block ("window", "icon", ...) or stands on one line ("color", ...).
bool DatBlockKind(const std::string& kind);
bool DatLineKind(const std::string& kind);
