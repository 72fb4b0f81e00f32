// commandtreewalk.cpp - test helper: bindings and headers read back from generated tables
#include "commandtreewalk.h"

#include <cctype>

#include "parser/commandtreetables.h"
#include "parser/parserclass.h"

namespace {

std::string Form(const std::string& definition, bool longForm) {
  std::string text;
  for (char c : definition) {
    if (!longForm && std::islower(static_cast<unsigned char>(c))) break;
    text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

// A value the format accepts.
std::string Sample(const TreeFormat& f) {
  using P = ParserClass;
  switch (f.format) {
    case P::IN_DECIMAL:
      return f.dataType == P::DT_FLOAT || f.dataType == P::DT_DOUBLE ? "1.5" : "1";
    case P::IN_STRING:
      return "\"A1\"";
    case P::IN_CHARACTER:
      return Form(f.words.substr(0, f.words.find(' ')), false);
    case P::IN_BLOCK:
      return "#13abc";
    case P::IN_NON_DECIMAL:
      return "#H1F";
    default:
      return "(1)";
  }
}

}  // namespace

std::vector<TreeBinding> ReadTree(const CommandTreeTables& t) {
  std::vector<TreeBinding> bindings;
  std::vector<TreeNode> path;
  TreeNode added;
  int name = 0, flags = 0, binding = 0, parameter = 0, input = 0, output = 0;
  for (const char* step = t.operations; *step != 0; ++step) {
    switch (*step) {
      case 1: {
        const std::string node = t.names[name++];
        if (node == "..") {
          path.pop_back();
        } else {
          path.push_back(added);
        }
        break;
      }
      case 2:
        added = {t.names[name++], t.nodeFlags[flags] != 0, t.nodeFlags[flags + 1] != 0};
        flags += 2;
        break;
      case 3:
        bindings.push_back({path, t.functionTypes[binding] == 1, t.opCodes[2 * binding],
                            t.opCodes[2 * binding + 1], t.masks[binding], {}, {}});
        ++binding;
        break;
      case 4: {
        const char* words = t.names[name++];
        bindings.back().inputs.push_back({t.parameterTypes[parameter++], t.inputFormats[input],
                                          t.dataTypes[input], words ? words : ""});
        ++input;
        break;
      }
      case 5: {
        const char* words = t.names[name++];
        bindings.back().outputs.push_back(
            {t.parameterTypes[parameter++], t.outputFormats[output++], 0, words ? words : ""});
        break;
      }
    }
  }
  return bindings;
}

std::string CommandText(const TreeBinding& b, const std::string& handle, bool longForm,
                        int suffix) {
  std::string text = ":" + handle;
  for (const TreeNode& node : b.path) {
    text += ":" + Form(node.definition, longForm);
    if (node.suffix) text += std::to_string(suffix);
  }
  if (b.query) text += "?";
  // Parameters: each opens with its first alternative; one that may be left out ends the list.
  std::vector<std::vector<TreeFormat>> levels;
  for (const TreeFormat& f : b.inputs) {
    if (f.parameterType == 0 || f.parameterType == 2) levels.emplace_back();
    levels.back().push_back(f);
  }
  const char* separator = " ";
  for (const auto& level : levels) {
    for (const TreeFormat& f : level)
      if (f.format == ParserClass::IN_OPTIONAL) return text;
    text += separator + Sample(level.front());
    separator = ",";
  }
  return text;
}
