// tableemitter.cpp - walks the language tree and writes the replay arrays.
#include "tableemitter.h"

#include "commandlanguage.h"

#include <sstream>

namespace treegen {

namespace {

void EmitFormat(Tables& t, const Format& f, bool input) {
  t.operations.push_back(input ? 4 : 5);
  t.names.push_back(f.words);
  t.parameterTypes.push_back(f.parameterType);
  if (input) {
    t.inputFormats.push_back(f.format);
    t.dataTypes.push_back(f.dataType);
  } else {
    t.outputFormats.push_back(f.format);
  }
}

void EmitNode(Tables& t, const Node& node) {
  ++t.nodes;
  t.operations.push_back(2);
  t.names.push_back(node.definition);
  t.nodeFlags.push_back(node.optional ? 1 : 0);
  t.nodeFlags.push_back(node.suffix ? 1 : 0);
  t.operations.push_back(1);
  t.names.push_back(node.ShortForm());
  for (const Binding& b : node.bindings) {
    ++t.bindings;
    t.operations.push_back(3);
    t.functionTypes.push_back(b.function);
    t.opCodes.push_back(b.opCode);
    t.opCodes.push_back(b.subCode);
    t.masks.push_back(b.mask);
    for (const Format& f : b.inputs) EmitFormat(t, f, true);
    for (const Format& f : b.outputs) EmitFormat(t, f, false);
  }
  for (const auto& child : node.children) EmitNode(t, *child);
  t.operations.push_back(1);
  t.names.push_back(std::string(".."));
}

// Writes one array; a trailing end value keeps every array non-empty.
void WriteArray(std::ostringstream& out, const char* type, const char* name,
                const std::vector<int>& values, bool endWithZero) {
  out << "const " << type << " " << name << "[] = {";
  for (std::size_t i = 0; i < values.size(); ++i) {
    out << (i % 24 == 0 ? "\n    " : " ") << values[i] << ",";
  }
  if (endWithZero || values.empty()) out << "\n    0,";
  out << "\n};\n";
}

std::string Quote(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

}  // namespace

Tables EmitTables(const CommandLanguage& language) {
  Tables t;
  for (const auto& child : language.root.children) EmitNode(t, *child);
  return t;
}

std::string TotalsLine(const Tables& t) {
  std::ostringstream out;
  out << "steps " << t.steps() << " nodes " << t.nodes << " bindings " << t.bindings
      << " inputs " << t.inputFormats.size() << " outputs " << t.outputFormats.size();
  return out.str();
}

std::string TablesSource(const Tables& t, const std::string& symbol,
                         const std::string& sourceName) {
  std::ostringstream out;
  out << "// " << symbol << ".cpp - command tree generated from " << sourceName
      << "; do not edit.\n"
      << "#include \"parser/commandtreetables.h\"\n\nnamespace {\n\n";
  WriteArray(out, "char", "kOperations", t.operations, true);
  out << "const char* const kNames[] = {";
  for (std::size_t i = 0; i < t.names.size(); ++i)
    out << (i % 8 == 0 ? "\n    " : " ") << (t.names[i] ? Quote(*t.names[i]) : "nullptr") << ",";
  out << "\n    nullptr,\n};\n";
  WriteArray(out, "char", "kNodeFlags", t.nodeFlags, false);
  WriteArray(out, "char", "kFunctionTypes", t.functionTypes, false);
  WriteArray(out, "int", "kOpCodes", t.opCodes, false);
  WriteArray(out, "int", "kMasks", t.masks, false);
  WriteArray(out, "char", "kParameterTypes", t.parameterTypes, false);
  WriteArray(out, "char", "kInputFormats", t.inputFormats, false);
  WriteArray(out, "char", "kOutputFormats", t.outputFormats, false);
  WriteArray(out, "char", "kDataTypes", t.dataTypes, false);
  out << "\n}  // namespace\n\n"
      << "extern const CommandTreeTables " << symbol << ";\n"
      << "const CommandTreeTables " << symbol << " = {\n"
      << "    kOperations, kNames, kNodeFlags, kFunctionTypes, kOpCodes, kMasks,\n"
      << "    kParameterTypes, kInputFormats, kOutputFormats, kDataTypes,\n"
      << "    " << t.steps() << ", " << t.nodes << ", " << t.bindings << ", "
      << t.inputFormats.size() << ", " << t.outputFormats.size() << ",\n};\n";
  return out.str();
}

}  // namespace treegen
