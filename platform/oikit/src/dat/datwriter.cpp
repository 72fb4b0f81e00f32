// datwriter.cpp - resource nodes back to .dat text
#include "dat.h"

std::string DatValueText(const DatValue& value) {
  if (value.type != DatValue::Type::String) return value.text;
  std::string out = "\"";
  for (char c : value.text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '\t') {
      out += "\\t";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

namespace {

void WriteValues(const std::vector<DatValue>& values, std::string& out) {
  for (const DatValue& v : values) out += ' ' + DatValueText(v);
}

void WriteNode(const DatNode& node, int depth, std::string& out) {
  const std::string indent(size_t(depth) * 2, ' ');
  out += indent + node.kind + ' ' + node.name;
  if (!node.cls.empty()) out += ' ' + node.cls;
  if (!node.block) {
    WriteValues(node.values, out);
    out += '\n';
    return;
  }
  out += " {\n";
  for (const DatAttr& a : node.attrs) {
    out += indent + "  ";
    if (!a.key.empty()) {
      out += a.key;
      WriteValues(a.values, out);
    } else {
      std::string values;
      WriteValues(a.values, values);
      out += values.substr(1);
    }
    out += '\n';
  }
  for (const auto& child : node.children) WriteNode(*child, depth + 1, out);
  out += indent + "}\n";
}

}  // namespace

void WriteDatModule(const DatModule& module, std::string& out) {
  out += "module " + module.name + '\n';
  for (const auto& node : module.nodes) WriteNode(*node, 0, out);
}
