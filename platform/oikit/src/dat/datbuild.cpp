// datbuild.cpp - value resources (colours, pens, patterns, fonts, strings, icons, cursors,
// menus, key lists, tool bars) from their .dat nodes
#include "datbuild.h"

#include "../kitstate.h"
#include "dat.h"
#include "display/image.h"
#include "oikit/ndresources.h"

namespace oikit_detail {

namespace {

std::string DatLine(int line) { return "line " + std::to_string(line) + ": "; }

bool ByteValues(const std::vector<DatValue>& v, size_t from, display::Color& color) {
  if (v.size() != from + 3) return false;
  for (size_t i = from; i < v.size(); ++i)
    if (v[i].type != DatValue::Type::Number || v[i].number < 0 || v[i].number > 255) return false;
  color = display::Color::Rgb(int(v[from].number), int(v[from + 1].number), int(v[from + 2].number));
  return true;
}

// A colour given as a reference to a colour resource.
bool ColorRef(const DatValue& v, const std::string& module, display::Color& color) {
  auto* c = dynamic_cast<NDColor*>(ResolveRef(v.text, module));
  if (!c) return false;
  color = c->Get();
  return true;
}

std::unique_ptr<NDRes> BuildPen(const DatNode& n, const std::string& module, std::string& error) {
  const auto& v = n.values;
  display::Pen pen;
  if (v.size() != 3 || v[1].type != DatValue::Type::Number) {
    error = DatLine(n.line) + "pen takes a style, a width and a colour";
    return nullptr;
  }
  if (v[0].text == "solid") pen.kind = display::PenKind::Solid;
  else if (v[0].text == "dashed") pen.kind = display::PenKind::Dashed;
  else if (v[0].text == "invisible") pen.kind = display::PenKind::Invisible;
  else {
    error = DatLine(n.line) + "pen style must be solid, dashed or invisible";
    return nullptr;
  }
  pen.width = int(v[1].number);
  if (!ColorRef(v[2], module, pen.color)) {
    error = DatLine(n.line) + "colour " + v[2].text + " not found";
    return nullptr;
  }
  return std::make_unique<NDPen>(pen);
}

std::unique_ptr<NDRes> BuildPattern(const DatNode& n, const std::string& module, std::string& error) {
  const auto& v = n.values;
  display::Fill fill;
  if (v.size() == 1 && v[0].text == "invert" && v[0].type == DatValue::Type::Name) {
    fill.kind = display::Fill::Kind::Invert;
    return std::make_unique<NDPatt>(fill);
  }
  if (v.size() != 3 || v[0].type != DatValue::Type::String || v[0].text.size() != 16) {
    error = DatLine(n.line) + "pattern takes 'invert' or 16 hex digits, a foreground and a background";
    return nullptr;
  }
  fill.kind = display::Fill::Kind::Pattern;
  for (int row = 0; row < 8; ++row) {
    const std::string byte = v[0].text.substr(size_t(row) * 2, 2);
    if (byte.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      error = DatLine(n.line) + "pattern rows must be hex digits";
      return nullptr;
    }
    fill.rows[row] = std::uint8_t(std::stoi(byte, nullptr, 16));
  }
  if (!ColorRef(v[1], module, fill.fg) || !ColorRef(v[2], module, fill.bg)) {
    error = DatLine(n.line) + "pattern colour not found";
    return nullptr;
  }
  return std::make_unique<NDPatt>(fill);
}

std::unique_ptr<NDRes> BuildIcon(const DatNode& n, std::string& error) {
  std::vector<std::string> rows;
  for (const DatAttr& a : n.attrs) {
    if (!a.key.empty() || a.values.size() != 1) {
      error = DatLine(a.line) + "icon rows are quoted XPM strings";
      return nullptr;
    }
    rows.push_back(a.values[0].text);
  }
  display::Image image;
  std::string reason;
  int row = 0;
  if (!display::ReadXpm(rows, image, reason, row)) {
    const int line = row >= 1 && size_t(row) <= n.attrs.size() ? n.attrs[size_t(row) - 1].line : n.line;
    error = DatLine(line) + "icon " + n.name + ": " + reason;
    return nullptr;
  }
  return std::make_unique<NDIcon>(image);
}

std::unique_ptr<NDRes> BuildMenu(const DatNode& n, const std::string& module, std::string& error) {
  auto menu = std::make_unique<NDMnu>();
  for (const DatAttr& a : n.attrs) {
    NDMnu::Item item;
    if (a.key == "separator" && a.values.empty()) {
      menu->Items().push_back(item);
      continue;
    }
    if (a.key != "item" || a.values.size() < 2 || a.values.size() > 3 ||
        a.values[0].type != DatValue::Type::Number || a.values[1].type != DatValue::Type::String) {
      error = DatLine(a.line) + "menu lines are: item ID \"label\" [submenu] or separator";
      return nullptr;
    }
    item.id = int(a.values[0].number);
    item.label = a.values[1].text;
    if (a.values.size() == 3) {
      item.submenu = dynamic_cast<NDMnu*>(ResolveRef(a.values[2].text, module));
      if (!item.submenu) {
        error = DatLine(a.line) + "menu " + a.values[2].text + " not found";
        return nullptr;
      }
    }
    menu->Items().push_back(item);
  }
  return menu;
}

std::unique_ptr<NDRes> BuildKeyList(const DatNode& n, std::string& error) {
  auto keys = std::make_unique<NDKyLst>();
  for (const DatAttr& a : n.attrs) {
    if (a.key != "key" || a.values.size() != 3 || a.values[0].type != DatValue::Type::Number ||
        a.values[1].type != DatValue::Type::Number || a.values[2].type != DatValue::Type::Number) {
      error = DatLine(a.line) + "key list lines are: key CODE MODIFIERS ID";
      return nullptr;
    }
    keys->Entries().push_back({int(a.values[0].number), int(a.values[1].number), int(a.values[2].number)});
  }
  return keys;
}

std::unique_ptr<NDRes> BuildToolBar(const DatNode& n, const std::string& module, std::string& error) {
  auto bar = std::make_unique<NDTBar>();
  for (const DatAttr& a : n.attrs) {
    if (a.key != "button" || a.values.size() < 2 || a.values.size() > 3 || a.values[0].type != DatValue::Type::Number) {
      error = DatLine(a.line) + "tool bar lines are: button ID icon [\"help text\"]";
      return nullptr;
    }
    auto* icon = dynamic_cast<NDIcon*>(ResolveRef(a.values[1].text, module));
    if (!icon) {
      error = DatLine(a.line) + "icon " + a.values[1].text + " not found";
      return nullptr;
    }
    bar->Items().push_back({int(a.values[0].number), icon, true, a.values.size() == 3 ? a.values[2].text : ""});
  }
  return bar;
}

std::unique_ptr<NDRes> BuildSimple(const DatNode& n, std::string& error) {
  const auto& v = n.values;
  if (n.kind == "color") {
    display::Color color;
    if (!ByteValues(v, 0, color)) {
      error = DatLine(n.line) + "color takes red, green and blue from 0 to 255";
      return nullptr;
    }
    return std::make_unique<NDColor>(color);
  }
  if (n.kind == "colorlist") {
    auto list = std::make_unique<NDColorList>();
    for (const DatAttr& a : n.attrs) {
      display::Color color;
      if (a.key.empty() || !ByteValues(a.values, 0, color)) {
        error = DatLine(a.line) + "colour list lines are: NAME red green blue";
        return nullptr;
      }
      list->Add(a.key, color);
    }
    return list;
  }
  if (n.kind == "font") {
    if (v.empty() || v.size() > 3 || v[0].type != DatValue::Type::String ||
        (v.size() > 1 && (v[1].type != DatValue::Type::Number || v[1].number < 4 || v[1].number > 400)) ||
        (v.size() == 3 && v[2].text != "bold")) {
      error = DatLine(n.line) + "font takes \"family\" [pixel size] [bold]";
      return nullptr;
    }
    return std::make_unique<NDFont>(v[0].text, v.size() > 1 ? int(v[1].number) : 13, v.size() == 3);
  }
  if (n.kind == "string") {
    if (v.size() != 1 || v[0].type != DatValue::Type::String) {
      error = DatLine(n.line) + "string takes one quoted text";
      return nullptr;
    }
    return std::make_unique<NDStrR>(v[0].text);
  }
  if (n.kind == "strlist") {
    auto list = std::make_unique<NDStrL>();
    for (const DatAttr& a : n.attrs) {
      if (!a.key.empty() || a.values.size() != 1) {
        error = DatLine(a.line) + "string list lines are one quoted text each";
        return nullptr;
      }
      list->Items().push_back(a.values[0].text);
    }
    return list;
  }
  if (n.kind == "cursor") {
    const int shape = v.empty() ? -1 : NDCursor::ShapeOf(v[0].text);
    if (shape < 0 || (v.size() != 1 && v.size() != 3)) {
      error = DatLine(n.line) + "cursor takes a shape name and an optional hot spot";
      return nullptr;
    }
    NDPoint16 hot;
    if (v.size() == 3) hot = {std::int16_t(v[1].number), std::int16_t(v[2].number)};
    return std::make_unique<NDCursor>(shape, hot);
  }
  return BuildIcon(n, error);
}

}  // namespace

std::unique_ptr<NDRes> BuildValue(const DatNode& node, const std::string& module, std::string& error) {
  std::unique_ptr<NDRes> object;
  if (node.kind == "pen") object = BuildPen(node, module, error);
  else if (node.kind == "pattern") object = BuildPattern(node, module, error);
  else if (node.kind == "menu") object = BuildMenu(node, module, error);
  else if (node.kind == "keylist") object = BuildKeyList(node, error);
  else if (node.kind == "toolbar") object = BuildToolBar(node, module, error);
  else object = BuildSimple(node, error);
  if (object) {
    object->SetOrigin(NDRClas::Find(ValueClassName(node.kind)), module, nullptr);
    object->SetName(node.name);
  }
  return object;
}

const char* ValueClassName(const std::string& kind) {
  static const char* const names[][2] = {
      {"color", "NDColor"},  {"colorlist", "NDColorList"}, {"pen", "NDPen"},       {"pattern", "NDPatt"},
      {"icon", "NDIcon"},    {"cursor", "NDCursor"},       {"font", "NDFont"},     {"string", "NDStrR"},
      {"strlist", "NDStrL"}, {"menu", "NDMnu"},            {"keylist", "NDKyLst"}, {"toolbar", "NDTBar"}};
  for (const auto& entry : names)
    if (kind == entry[0]) return entry[1];
  return "NDRes";
}

bool ValueNeedsOthers(const DatNode& node) {
  return node.kind == "pen" || node.kind == "pattern" || node.kind == "menu" || node.kind == "toolbar";
}

}  // namespace oikit_detail
