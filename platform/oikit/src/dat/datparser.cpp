// datparser.cpp - .dat text to modules of resource nodes
#include <cctype>
#include <cstdlib>

#include "dat.h"

namespace {

bool DatIsNumber(const std::string& w) {
  size_t i = (w[0] == '-' || w[0] == '+') ? 1 : 0;
  if (i >= w.size()) return false;
  if (w.size() > i + 2 && w[i] == '0' && (w[i + 1] == 'x' || w[i + 1] == 'X')) {
    for (size_t k = i + 2; k < w.size(); ++k)
      if (!std::isxdigit(static_cast<unsigned char>(w[k]))) return false;
    return true;
  }
  for (size_t k = i; k < w.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(w[k]))) return false;
  return true;
}

// Splits one line into values and braces ("{" and "}" as names).
bool DatTokenize(const std::string& line, std::vector<DatValue>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '{' || c == '}') {
      out.push_back({DatValue::Type::Name, std::string(1, c), 0});
      ++i;
    } else if (c == '"') {
      std::string text;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size()) {
          d = line[i++];
          d = d == 'n' ? '\n' : d == 't' ? '\t' : d;
        }
        text += d;
      }
      if (!closed) {
        error = "string not closed";
        return false;
      }
      out.push_back({DatValue::Type::String, text, 0});
    } else {
      size_t end = i;
      while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) &&
             line[end] != '{' && line[end] != '}' && line[end] != '"' && line[end] != '#')
        ++end;
      std::string word = line.substr(i, end - i);
      DatValue v{DatValue::Type::Name, word, 0};
      if (DatIsNumber(word)) {
        v.type = DatValue::Type::Number;
        v.number = std::strtol(word.c_str(), nullptr, 0);
      }
      out.push_back(std::move(v));
      i = end;
    }
  }
  return true;
}

bool IsName(const DatValue& v) { return v.type == DatValue::Type::Name && v.text != "{" && v.text != "}"; }

}  // namespace

bool DatBlockKind(const std::string& kind) {
  return kind == "window" || kind == "panel" || kind == "widget" || kind == "colorlist" ||
         kind == "strlist" || kind == "icon" || kind == "menu" || kind == "keylist" ||
         kind == "toolbar";
}

bool DatLineKind(const std::string& kind) {
  return kind == "color" || kind == "pen" || kind == "pattern" || kind == "font" ||
         kind == "string" || kind == "cursor";
}

bool ParseDat(const std::string& text, const std::string& origin, DatFile& out, std::string& error) {
  std::vector<DatNode*> open;  // the blocks being read, innermost last
  DatModule* module = nullptr;
  int lineNo = 0;
  size_t pos = 0;
  auto fail = [&](const std::string& reason) {
    error = origin + ":" + std::to_string(lineNo) + ": " + reason;
    return false;
  };
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    std::vector<DatValue> tokens;
    std::string tokenError;
    if (!DatTokenize(line, tokens, tokenError)) return fail(tokenError);
    if (tokens.empty()) continue;
    const bool opens = tokens.back().type == DatValue::Type::Name && tokens.back().text == "{";
    if (tokens.size() == 1 && tokens[0].type == DatValue::Type::Name && tokens[0].text == "}") {
      if (open.empty()) return fail("'}' without an open block");
      open.pop_back();
      continue;
    }
    const std::string first = tokens[0].type == DatValue::Type::String ? "" : tokens[0].text;
    if (open.empty()) {
      if (first == "module") {
        if (tokens.size() != 2 || !IsName(tokens[1])) return fail("module needs one name");
        out.modules.push_back(std::make_unique<DatModule>());
        module = out.modules.back().get();
        module->name = tokens[1].text;
        module->line = lineNo;
        continue;
      }
      if (!module) return fail("resource before the first module line");
      if (!DatBlockKind(first) && !DatLineKind(first)) return fail("unknown resource kind '" + first + "'");
      if (tokens.size() < 2 || !IsName(tokens[1])) return fail(first + " needs a name");
      auto node = std::make_unique<DatNode>();
      node->kind = first;
      node->name = tokens[1].text;
      node->line = lineNo;
      if (DatBlockKind(first)) {
        if (!opens) return fail(first + " " + node->name + " must open a block with '{'");
        const bool layout = first == "window" || first == "panel" || first == "widget";
        if (layout && (tokens.size() != 4 || !IsName(tokens[2])))
          return fail(first + " " + node->name + " needs a class name before '{'");
        if (!layout && tokens.size() != 3) return fail(first + " " + node->name + ": '{' expected after the name");
        if (layout) node->cls = tokens[2].text;
        node->block = true;
        open.push_back(node.get());
      } else {
        if (opens) return fail(first + " takes no block");
        node->values.assign(tokens.begin() + 2, tokens.end());
      }
      module->nodes.push_back(std::move(node));
      continue;
    }
    DatNode* parent = open.back();
    if (opens) {
      const bool layoutParent = parent->kind == "window" || parent->kind == "panel" || parent->kind == "widget";
      if (!layoutParent || (first != "panel" && first != "widget"))
        return fail("only a window or panel holds nested panels and widgets");
      if (tokens.size() != 4 || !IsName(tokens[1]) || !IsName(tokens[2]))
        return fail(first + " needs a name and a class before '{'");
      auto child = std::make_unique<DatNode>();
      child->kind = first;
      child->name = tokens[1].text;
      child->cls = tokens[2].text;
      child->line = lineNo;
      child->block = true;
      DatNode* raw = child.get();
      parent->children.push_back(std::move(child));
      open.push_back(raw);
      continue;
    }
    for (const DatValue& v : tokens)
      if (v.type == DatValue::Type::Name && (v.text == "{" || v.text == "}"))
        return fail("unexpected brace");
    DatAttr attr;
    attr.key = first;
    attr.line = lineNo;
    attr.values.assign(tokens.begin() + (first.empty() ? 0 : 1), tokens.end());
    parent->attrs.push_back(std::move(attr));
  }
  if (!open.empty()) {
    lineNo = open.back()->line;
    return fail(open.back()->kind + " " + open.back()->name + " is not closed");
  }
  return true;
}
