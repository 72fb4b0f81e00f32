// registrar.cpp - registrar scripts parsed into key trees and applied to the registry
#include "atllite/registrar.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "com/dispatch.h"
#include "registry/registry.h"

namespace {

// Turns a registrar script into registry changes in three stages. Apply first expands the %NAME%
// parts of the whole text, then lets Parser build a tree of roots, keys and values, and only then
// walks that tree with Register or Unregister. A script that fails in the first two stages
// therefore changes nothing in the registry. Parser reads one token at a time and keeps its
// position, whether the last token was quoted, and whether a quote was left open. The walks build
// each key's path from its parent's.
struct ScriptValue {
  bool number = false;
  std::string text;
  std::uint32_t value = 0;
};

// One key with all that its braces hold. The mark decides how Register and Unregister treat it;
// hasDefault tells a key without a value of its own from one whose value is empty.
struct ScriptKey {
  enum class Mark { None, NoRemove, ForceRemove, Delete } mark = Mark::None;
  std::string name;
  bool hasDefault = false;
  ScriptValue defaultValue;
  std::vector<std::pair<std::string, ScriptValue>> values;
  std::vector<ScriptKey> subkeys;
};

struct ScriptRoot {
  // Has no initial value: Parser's Hive sets it, and a root is kept only when that succeeds.
  registry::Hive hive;
  std::string prefix;  // "Software\\Classes" for the classes root
  std::vector<ScriptKey> keys;
};

// Replaces %NAME% by its replacement; false for an unknown name or an unclosed %.
bool Expand(const std::string& script, const std::map<std::string, std::string>& replacements, std::string& out) {
  for (std::size_t at = 0; at < script.size(); ++at) {
    if (script[at] != '%') {
      out += script[at];
      continue;
    }
    // For "a%%b" the second % is found right after the first, the name is empty and one % is
    // written, giving "a%b". Replacement text is appended as it is and not searched for further
    // names.
    const std::size_t end = script.find('%', at + 1);
    if (end == std::string::npos) return false;
    const std::string name = script.substr(at + 1, end - at - 1);
    if (name.empty()) {
      out += '%';
    } else {
      const auto found = replacements.find(name);
      if (found == replacements.end()) return false;
      out += found->second;
    }
    // Continues behind the closing %, as the loop's increment steps over it.
    at = end;
  }
  return true;
}

// Recursive descent over the expanded text. It keeps a reference, so the text must outlive the
// parser.
class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  bool Script(std::vector<ScriptRoot>& roots) {
    std::string name;
    while (Token(name)) {
      ScriptRoot root;
      if (!Hive(name, root) || !Expect("{") || !Keys(root.keys)) return false;
      roots.push_back(std::move(root));
    }
    // Token also returns false for an unclosed quote, so the end of the loop alone does not prove
    // that the text was read to its end.
    return failed_ == false;
  }

 private:
  // Compares without regard to case, provided the right side is given in capitals.
  static bool Same(const std::string& left, const char* right) {
    std::string upper;
    for (char c : left) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper == right;
  }
  static bool Hive(const std::string& name, ScriptRoot& root) {
    if (Same(name, "HKCR") || Same(name, "HKEY_CLASSES_ROOT")) {
      // The classes root is kept under the local machine hive: key CLSID below HKCR becomes
      // Software\Classes\CLSID there.
      root.hive = registry::Hive::LocalMachine;
      root.prefix = "Software\\Classes";
    } else if (Same(name, "HKLM") || Same(name, "HKEY_LOCAL_MACHINE")) {
      root.hive = registry::Hive::LocalMachine;
    } else if (Same(name, "HKCU") || Same(name, "HKEY_CURRENT_USER")) {
      root.hive = registry::Hive::CurrentUser;
    } else {
      return false;
    }
    return true;
  }

  // Keys up to the closing brace.
  bool Keys(std::vector<ScriptKey>& keys) {
    std::string token;
    while (Token(token)) {
      // quoted_ describes the token just read, so a key named '}' in quotes does not end the list.
      if (token == "}" && !quoted_) return true;
      ScriptKey key;
      if (!Key(token, key)) return false;
      keys.push_back(std::move(key));
    }
    // The text ended before the closing brace.
    return false;
  }

  // A key from its first token: its mark, its name and its body.
  bool Key(std::string token, ScriptKey& key) {
    // Quoting turns the mark words into ordinary names: 'Delete' in quotes is a key of that name.
    if (!quoted_ && Same(token, "NOREMOVE")) key.mark = ScriptKey::Mark::NoRemove;
    if (!quoted_ && Same(token, "FORCEREMOVE")) key.mark = ScriptKey::Mark::ForceRemove;
    if (!quoted_ && Same(token, "DELETE")) key.mark = ScriptKey::Mark::Delete;
    // Reading the name also renews quoted_, which the check in Name relies on.
    if (key.mark != ScriptKey::Mark::None && !Token(token)) return false;
    if (!Name(token)) return false;
    key.name = token;
    return Body(key);
  }

  // What follows a key's name: its value, then its braced subkeys and values.
  bool Body(ScriptKey& key) {
    // Both the value and the braces are optional, so the position is remembered and restored when
    // the next token is something else. In "A B" the body of A reads B, goes back, and B is read
    // again as the next key.
    const std::size_t mark = at_;
    std::string token;
    if (Token(token) && token == "=" && !quoted_) {
      if (!Value(key.defaultValue)) return false;
      key.hasDefault = true;
    } else {
      at_ = mark;
    }
    const std::size_t brace = at_;
    if (!Token(token) || token != "{" || quoted_) {
      at_ = brace;
      // The end of the text is accepted here, as the enclosing list reports the unclosed brace; an
      // open quote is not.
      return !failed_;
    }
    while (Token(token)) {
      if (token == "}" && !quoted_) return true;
      // Inside a body a bare val starts a value, so a subkey of that name has to be quoted.
      if (!quoted_ && Same(token, "VAL")) {
        std::string name;
        ScriptValue value;
        if (!Token(name) || !Name(name) || !Expect("=") || !Value(value)) return false;
        key.values.emplace_back(name, value);
        continue;
      }
      ScriptKey sub;
      if (!Key(token, sub)) return false;
      key.subkeys.push_back(std::move(sub));
    }
    return false;
  }

  bool Value(ScriptValue& value) {
    std::string kind, text;
    // The kind must be bare, and quoted_ is tested before the next Token call overwrites it; the
    // text may be bare or quoted.
    if (!Token(kind) || quoted_ || !Token(text)) return false;
    if (Same(kind, "S")) {
      value.text = text;
      return true;
    }
    // Empty text is refused here because strtoull would stop at its terminator and pass the check
    // below as 0.
    if (!Same(kind, "D") || text.empty()) return false;
    char* end = nullptr;
    // Base 0 follows the C prefixes: 16, 0x10 and 020 all give 16.
    const unsigned long long number = std::strtoull(text.c_str(), &end, 0);
    // Refuses trailing characters, as in 12x, and numbers beyond 32 bits. Overflow in strtoull
    // yields its largest value and is refused too.
    if (*end != '\0' || number > 0xFFFFFFFFull) return false;
    value.number = true;
    value.value = static_cast<std::uint32_t>(number);
    return true;
  }
  bool Name(const std::string& token) const {
    // A bare backslash would make one name span several key levels, so it needs quotes.
    return quoted_ || (token != "{" && token != "}" && token != "=" && token.find('\\') == std::string::npos);
  }
  bool Expect(const char* wanted) {
    std::string token;
    return Token(token) && !quoted_ && token == wanted;
  }

  // The next token: a brace, "=", a quoted text, an id in braces or a bare word; false at the
  // end or on an unclosed quote (which marks the script as failed).
  bool Token(std::string& token) {
    token.clear();
    quoted_ = false;
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    // A class or category id in braces ("{54DE…}") is a bare name, not a body.
    const std::size_t close = c == '{' ? text_.find('}', at_) : std::string::npos;
    // "{}" and "{ val" open a body, while "{abc}" is one name: there must be something between the
    // braces and no white space up to the first closing one.
    if (close != std::string::npos && close > at_ + 1 &&
        std::none_of(text_.begin() + static_cast<std::ptrdiff_t>(at_), text_.begin() + static_cast<std::ptrdiff_t>(close),
                     [](char unit) { return std::isspace(static_cast<unsigned char>(unit)) != 0; })) {
      token = text_.substr(at_, close + 1 - at_);
      at_ = close + 1;
      return true;
    }
    if (c == '{' || c == '}' || c == '=') {
      token = c;
      ++at_;
      return true;
    }
    if (c == '\'') {
      quoted_ = true;
      // Two quotes in a row stand for one, so 'it''s' gives it's; a single one ends the token.
      for (++at_; at_ < text_.size(); ++at_) {
        if (text_[at_] != '\'') {
          token += text_[at_];
        } else if (at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
          token += '\'';
          ++at_;
        } else {
          ++at_;
          return true;
        }
      }
      failed_ = true;
      return false;
    }
    // The word also ends at a brace or "=", so a=s is read as three tokens.
    while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_])) && text_[at_] != '{' &&
           text_[at_] != '}' && text_[at_] != '=')
      token += text_[at_++];
    return true;
  }

  const std::string& text_;
  std::size_t at_ = 0;
  bool quoted_ = false;
  bool failed_ = false;
};

// Without a parent the name stands alone; a leading backslash would appear otherwise, as the HKLM
// and HKCU roots have no prefix.
std::string Join(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "\\" + name;
}

bool Write(const registry::Key& key, const std::string& name, const ScriptValue& value) {
  const registry::Status status = value.number ? key.WriteNumber(name, value.value) : key.WriteText(name, value.text);
  return status == registry::Status::Ok;
}

// Creates the key before its values and subkeys, and stops at the first failure, leaving what was
// already written.
bool Register(registry::Hive hive, const std::string& parent, const ScriptKey& key) {
  const std::string path = Join(parent, key.name);
  if (key.mark == ScriptKey::Mark::Delete || key.mark == ScriptKey::Mark::ForceRemove) {
    const registry::Status removed = registry::Key::Delete(hive, path);
    // A key that was not there is as good as deleted, so a first registration succeeds.
    if (removed != registry::Status::Ok && removed != registry::Status::NotFound) return false;
    if (key.mark == ScriptKey::Mark::Delete) return true;
  }
  registry::Key made;
  if (registry::Key::Create(hive, path, made) != registry::Status::Ok) return false;
  // The empty value name addresses the key's own value.
  if (key.hasDefault && !Write(made, "", key.defaultValue)) return false;
  for (const auto& [name, value] : key.values)
    if (!Write(made, name, value)) return false;
  for (const ScriptKey& sub : key.subkeys)
    if (!Register(hive, path, sub)) return false;
  return true;
}

// Works from the subkeys upwards, so that a key is judged only after its children had their chance
// to go.
bool Unregister(registry::Hive hive, const std::string& parent, const ScriptKey& key) {
  const std::string path = Join(parent, key.name);
  if (key.mark == ScriptKey::Mark::ForceRemove) {
    const registry::Status removed = registry::Key::Delete(hive, path);
    return removed == registry::Status::Ok || removed == registry::Status::NotFound;
  }
  registry::Key held;
  // A key that does not open counts as done, which lets unregistering be repeated.
  if (registry::Key::Open(hive, path, held) != registry::Status::Ok) return true;
  bool done = true;
  // The call stands left of done, so later subkeys are handled even after a failure.
  for (const ScriptKey& sub : key.subkeys) done = Unregister(hive, path, sub) && done;
  // A NoRemove key keeps its values as well as itself.
  if (key.mark == ScriptKey::Mark::NoRemove) return done;
  for (const auto& value : key.values) held.DeleteValue(value.first);
  std::vector<std::string> left;
  if (held.ListSubkeys(left) != registry::Status::Ok) return false;
  // Subkeys that are still there, such as another server's, keep the key; that is no failure.
  if (!left.empty()) return done;
  return registry::Key::Delete(hive, path) == registry::Status::Ok && done;
}

HRESULT Apply(const std::string& script, const std::map<std::string, std::string>& replacements, bool add) {
  std::string expanded;
  std::vector<ScriptRoot> roots;
  if (!Expand(script, replacements, expanded) || !Parser(expanded).Script(roots)) return DISP_E_EXCEPTION;
  // One key's failure is remembered but does not stop the other top-level keys.
  bool done = true;
  for (const ScriptRoot& root : roots)
    for (const ScriptKey& key : root.keys)
      done = (add ? Register(root.hive, root.prefix, key) : Unregister(root.hive, root.prefix, key)) && done;
  return done ? S_OK : SELFREG_E_CLASS;
}

}  // namespace

HRESULT RegistrarRegister(const std::string& script, const std::map<std::string, std::string>& replacements) {
  return Apply(script, replacements, true);
}

HRESULT RegistrarUnregister(const std::string& script, const std::map<std::string, std::string>& replacements) {
  return Apply(script, replacements, false);
}
