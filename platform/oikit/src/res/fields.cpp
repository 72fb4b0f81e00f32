// fields.cpp - layout lines into resource fields, layouts into objects, references
#include <cstdint>
#include <cstring>

#include "../dat/dat.h"
#include "../kitstate.h"
#include "oikit/ndresources.h"
#include "oikit/ndwgt.h"

namespace oikit_detail {

namespace {

// Turns parsed layout nodes into checked or finished resource objects. CheckLayout and BuildLayout
// share FieldsOf and FieldValue: with a null object the values are only checked, with an object
// they are also stored. Names inside values go through ResolveRef, which searches the values of
// the loaded modules. Failures come back as false or null with a message in error, and it is left
// to the caller to report it.
std::string AttrLine(const DatAttr& a) { return "line " + std::to_string(a.line) + ": "; }

bool NumbersOnly(const DatAttr& a, size_t count) {
  if (a.values.size() != count) return false;
  for (const DatValue& v : a.values)
    if (v.type != DatValue::Type::Number) return false;
  return true;
}

// Checks (object null) or stores (object given) one field.
bool FieldValue(NDRes* object, const NDPFld& field, const DatAttr& a, const std::string& module,
                std::string& error) {
  char* base = reinterpret_cast<char*>(object) + field.offset;
  switch (field.kind) {
    case nd_field::kByte:
    case nd_field::kUShort:
    case nd_field::kShort:
    case nd_field::kLong: {
      if (!NumbersOnly(a, 1)) {
        error = AttrLine(a) + "field " + a.key + " takes one number";
        return false;
      }
      const long v = a.values[0].number;
      // The signed short also takes the unsigned 16-bit range, so that 65535 is accepted and
      // stored as -1.
      const bool fits = field.kind == nd_field::kByte     ? v >= 0 && v <= 255
                        : field.kind == nd_field::kUShort ? v >= 0 && v <= 65535
                        : field.kind == nd_field::kShort  ? v >= -32768 && v <= 65535
                                                          : v >= INT32_MIN && v <= long(UINT32_MAX);
      if (!fits) {
        error = AttrLine(a) + "field " + a.key + ": " + std::to_string(v) + " does not fit";
        return false;
      }
      // The range is tested before this exit, so a check without an object refuses the same
      // numbers as a build.
      if (!object) return true;
      if (field.kind == nd_field::kByte) *reinterpret_cast<unsigned char*>(base) = static_cast<unsigned char>(v);
      if (field.kind == nd_field::kUShort) *reinterpret_cast<std::uint16_t*>(base) = static_cast<std::uint16_t>(v);
      if (field.kind == nd_field::kShort) *reinterpret_cast<std::int16_t*>(base) = static_cast<std::int16_t>(v);
      if (field.kind == nd_field::kLong) *reinterpret_cast<std::int32_t*>(base) = static_cast<std::int32_t>(v);
      return true;
    }
    case nd_field::kText:
    case nd_field::kString: {
      if (a.values.size() != 1 || a.values[0].type != DatValue::Type::String) {
        error = AttrLine(a) + "field " + a.key + " takes one string";
        return false;
      }
      std::string text = a.values[0].text;
      // Only the text kind follows "@Name" to a string resource; the string kind keeps the sign as
      // written. A lone "@" is plain text. The lookup also runs without an object, so a missing
      // string shows up in the check.
      if (field.kind == nd_field::kText && text.size() > 1 && text[0] == '@') {
        auto* s = dynamic_cast<NDStrR*>(ResolveRef(text.substr(1), module));
        if (!s) {
          error = AttrLine(a) + "resource string " + text.substr(1) + " not found";
          return false;
        }
        text = s->Text();
      }
      if (object) reinterpret_cast<NDVStr*>(base)->SetStr(text);
      return true;
    }
    case nd_field::kRef: {
      if (a.values.size() != 1 || a.values[0].type != DatValue::Type::Name) {
        error = AttrLine(a) + "field " + a.key + " takes one resource name";
        return false;
      }
      NDRes* target = ResolveRef(a.values[0].text, module);
      if (!target) {
        error = AttrLine(a) + "resource " + a.values[0].text + " not found";
        return false;
      }
      // The field borrows the pointer: the target stays owned by its module, or by its colour list
      // when it is an entry.
      if (object) *reinterpret_cast<NDRes**>(base) = target;
      return true;
    }
    case nd_field::kList: {
      for (const DatValue& v : a.values)
        if (v.type != DatValue::Type::String && v.type != DatValue::Type::Name) {
          error = AttrLine(a) + "field " + a.key + " takes names or strings";
          return false;
        }
      if (object) {
        auto& items = reinterpret_cast<NDStrList*>(base)->items;
        // Emptied first, so applying the layout a second time replaces the items instead of
        // doubling them.
        items.clear();
        for (const DatValue& v : a.values) items.push_back(v.text);
      }
      return true;
    }
    case nd_field::kBox: {
      if (!NumbersOnly(a, 4)) {
        error = AttrLine(a) + "field " + a.key + " takes four numbers";
        return false;
      }
      // The signed 16-bit limits hold for all four numbers. The values 10 20 100 30 give origin
      // (10, 20) and extent (100, 30).
      for (const DatValue& v : a.values)
        if (v.number < -32768 || v.number > 32767) {
          error = AttrLine(a) + "field " + a.key + ": " + std::to_string(v.number) + " does not fit";
          return false;
        }
      if (object) {
        NDRect16 box;
        box.ori = {std::int16_t(a.values[0].number), std::int16_t(a.values[1].number)};
        box.ext = {std::int16_t(a.values[2].number), std::int16_t(a.values[3].number)};
        // The box goes through SetResBox and not through the field offset. The cast is unchecked,
        // so this field kind belongs only in the tables of classes derived from NDWgt.
        static_cast<NDWgt*>(object)->SetResBox(&box);
      }
      return true;
    }
    default:
      error = AttrLine(a) + "field " + a.key + " has the unknown kind " + std::to_string(field.kind);
      return false;
  }
}

bool FieldsOf(NDRes* object, const NDRClas& klass, const DatNode& node, const std::string& module,
              std::string& error, bool skipUnknown = false) {
  // Lines are applied in their order in the node and stop at the first error, so the fields before
  // it are already stored in the object. The class is passed separately because a check has no
  // object to ask.
  for (const DatAttr& a : node.attrs) {
    const NDPFld* field = klass.FindField(a.key);
    if (!field && skipUnknown) continue;
    if (!field) {
      error = AttrLine(a) + "class " + klass.GetName() + " has no field '" + a.key + "'";
      return false;
    }
    if (!FieldValue(object, *field, a, module, error)) return false;
  }
  return true;
}

}  // namespace

// Maps only A to Z and does not depend on the locale; other bytes pass unchanged.
std::string Lower(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

LoadedModule* FindModule(const std::string& name) {
  auto it = Kit().modules.find(Lower(name));
  return it == Kit().modules.end() ? nullptr : it->second.get();
}

NDRes* FindValue(const char* module, const char* name) {
  LoadedModule* m = FindModule(module ? module : "");
  if (!m) return nullptr;
  // The value name must match exactly in case, unlike the module name. A null name is looked up as
  // the empty string.
  auto it = m->values.find(name ? name : "");
  return it == m->values.end() ? nullptr : it->second.get();
}

const DatNode* FindLayout(const char* module, const char* name) {
  LoadedModule* m = FindModule(module ? module : "");
  if (!m) return nullptr;
  auto it = m->layouts.find(name ? name : "");
  return it == m->layouts.end() ? nullptr : it->second;
}

// From module "app", "kit.Colors.Red" splits at the first dot. If kit is loaded and app has no
// value called kit, the scope becomes kit and the rest "Colors.Red", which is then read as entry
// Red of the list Colors. A local value of the same name wins over the module, so "kit.Red" would
// then mean entry Red of that value.
NDRes* ResolveRef(const std::string& ref, const std::string& module) {
  std::string scope = module;
  std::string rest = ref;
  const size_t dot = ref.find('.');
  if (dot != std::string::npos && FindModule(ref.substr(0, dot)) && !FindValue(module.c_str(), ref.substr(0, dot).c_str())) {
    scope = ref.substr(0, dot);
    rest = ref.substr(dot + 1);
  }
  const size_t entry = rest.find('.');
  // Without a second part, entry is npos and substr takes the whole name.
  NDRes* found = FindValue(scope.c_str(), rest.substr(0, entry).c_str());
  if (!found || entry == std::string::npos) return found;
  // Only colour lists have entries; a dotted name into another kind of resource gives null.
  auto* list = dynamic_cast<NDColorList*>(found);
  return list ? list->Find(rest.substr(entry + 1)) : nullptr;
}

bool ApplyFields(NDRes* object, const DatNode& node, const std::string& module, std::string& error,
                 bool skipUnknown) {
  return FieldsOf(object, *object->GetClass(), node, module, error, skipUnknown);
}

// Checks the node before its children and stops at the first failure. The window flag applies to
// the top node only: children must always be widgets, and only a class derived from NDPanel may
// hold them.
bool CheckLayout(const DatNode& node, const std::string& module, bool window, std::string& error) {
  NDRClas* klass = NDRClas::Find(node.cls);
  const std::string where = "line " + std::to_string(node.line) + ": ";
  if (!klass) {
    error = where + "unknown class '" + node.cls + "'";
    return false;
  }
  NDRClas* need = NDRClas::Find(window ? "NDWin" : "NDWgt");
  if (!klass->InheritsFrom(need)) {
    error = where + "class " + node.cls + " is no " + (window ? "window" : "widget") + " class";
    return false;
  }
  if (!FieldsOf(nullptr, *klass, node, module, error)) return false;
  if (!node.children.empty() && !klass->InheritsFrom(NDRClas::Find("NDPanel"))) {
    error = where + "class " + node.cls + " holds no widgets";
    return false;
  }
  for (const auto& child : node.children)
    if (!CheckLayout(*child, module, false, error)) return false;
  return true;
}

// Creates the object, gives it its origin and then applies the fields; the caller owns the result.
// Child nodes are not walked here: the factory receives the node and can reach them through it.
NDRes* BuildLayout(const DatNode& node, const std::string& module, std::string& error) {
  NDRClas* klass = NDRClas::Find(node.cls);
  if (!klass) {
    error = "line " + std::to_string(node.line) + ": unknown class '" + node.cls + "'";
    return nullptr;
  }
  NDResConstruct construct;
  // These pointers borrow from the arguments, so the two strings are good only during the call.
  // The node pointer is kept by the object and must outlive it.
  construct.module = module.c_str();
  construct.name = node.name.c_str();
  construct.node = &node;
  NDRes* object = nullptr;
  // An exception in the factory ends here and becomes a null result with a message.
  try {
    object = klass->Create(&construct);
  } catch (...) {
    object = nullptr;
  }
  if (!object) {
    error = "line " + std::to_string(node.line) + ": class " + node.cls + " could not build " + node.name;
    return nullptr;
  }
  // Must come before ApplyFields, which takes the field table from the object's class. A factory
  // that default-constructs may leave the root class there, and then every field would be unknown.
  object->SetOrigin(klass, module, &node);
  if (!ApplyFields(object, node, module, error)) {
    // Goes through the class's own deleter, which was registered along with the factory that made
    // the object.
    klass->Delete(object);
    return nullptr;
  }
  return object;
}

}  // namespace oikit_detail
