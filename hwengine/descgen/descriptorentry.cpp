// descriptorentry.cpp - parsing the compact notation and the extras of a descriptor entry
#include "descriptorentry.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "datafile.h"

namespace {

constexpr char kTypeLetters[] = "niusfd";
// Category flag bits that exist: 0-2, 4-10 and 12-14.
constexpr unsigned kKnownFlags = 0x77F7;
constexpr long kLargestLink = 0x7FFFFFFF;
const char* const kExtraKeys[] = {"reset", "attr", "sem",  "prop", "hdlr",
                                  "drv",   "pkey", "hkey", "dkey"};

bool IsFactoryName(const std::string& word) {
  if (word.empty() || std::isdigit(static_cast<unsigned char>(word[0]))) return false;
  return std::all_of(word.begin(), word.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// A number as C++ writes it (no "inf" or "nan").
bool IsReal(const std::string& text) {
  if (text.empty() || std::string("+-.0123456789").find(text[0]) == std::string::npos) return false;
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return end != text.c_str() && *end == '\0';
}

// A reset value written as a number fits an int, uint, float or double row.
bool NumberFits(char type, const std::string& text) {
  if (type == 'f' || type == 'd') return IsReal(text);
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 0);
  if (text.empty() || end == text.c_str() || *end != '\0' || errno != 0) return false;
  if (type == 'u') return text[0] != '-' && value >= 0 && value <= 0xFFFFFFFFLL;
  return value >= -0x80000000LL && value <= 0x7FFFFFFFLL;
}

bool ParseName(const std::string& word, DescriptorEntry& entry, std::string& reason) {
  const auto slash = word.find('/');
  entry.name = word.substr(0, slash);
  if (entry.name.empty()) return reason = "an entry needs a property name", false;
  if (entry.name == "-__EOT__-") return reason = "\"-__EOT__-\" marks the end of a table", false;
  if (entry.name.find_first_of("=^[]\"") != std::string::npos)
    return reason = "\"" + entry.name + "\" is not a property name", false;
  if (slash == std::string::npos) return true;
  const std::string rest = word.substr(slash + 1);
  const auto second = rest.find('/');
  const std::string type = rest.substr(0, second);
  if (type.size() != 1 || std::string(kTypeLetters).find(type[0]) == std::string::npos)
    return reason = "unknown data type \"" + type + "\" of " + entry.name + " (n, i, u, s, f or d)",
           false;
  entry.type = type[0];
  if (second == std::string::npos) return true;
  const std::string flags = rest.substr(second + 1);
  const bool hex = flags.size() == 4 && std::all_of(flags.begin(), flags.end(), [](char c) {
                     return std::isxdigit(static_cast<unsigned char>(c));
                   });
  if (!hex) return reason = "the flags of " + entry.name + " need four hexadecimal digits", false;
  entry.flags = static_cast<unsigned>(std::strtoul(flags.c_str(), nullptr, 16));
  if (entry.flags == 0x1000)
    return reason = "the flags 1000 of " + entry.name + " are the default and are not written",
           false;
  if ((entry.flags & ~kKnownFlags) != 0)
    return reason = "the flags " + flags + " of " + entry.name + " hold an unknown category", false;
  return true;
}

bool ParsePins(const std::string& word, DescriptorEntry& entry, std::string& reason) {
  const std::string inner = word.substr(1, word.size() - 2);
  const auto dash = inner.find('-');
  long first = 0, last = 0;
  const bool ok =
      ParseInt(inner.substr(0, dash), 1, 999, first) &&
      ParseInt(dash == std::string::npos ? inner : inner.substr(dash + 1), 1, 999, last);
  if (!ok || first > last) return reason = "bad pin range " + word + " of " + entry.name, false;
  entry.firstPin = static_cast<int>(first);
  entry.lastPin = static_cast<int>(last);
  return true;
}

bool ParseExtra(const std::string& word, DescriptorEntry& entry, std::vector<std::string>& keys,
                std::string& reason) {
  const auto equals = word.find('=');
  const std::string key = word.substr(0, equals);
  const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
  if (std::find(std::begin(kExtraKeys), std::end(kExtraKeys), key) == std::end(kExtraKeys) ||
      equals == std::string::npos)
    return reason = "unexpected \"" + word + "\" in the entry of " + entry.name, false;
  if (std::find(keys.begin(), keys.end(), key) != keys.end())
    return reason = key + " is given twice for " + entry.name, false;
  keys.push_back(key);
  std::string text;
  long number = 0;
  if (key == "reset") {
    entry.hasReset = true;
    entry.resetIsText = UnquoteWord(value, text);
    if (entry.resetIsText) return entry.reset = text, true;
    if (IsReal(value)) return entry.reset = value, true;
    return reason = "the reset value of " + entry.name + " must be a number or a quoted text",
           false;
  }
  if (key == "attr") {
    if (UnquoteWord(value, entry.attribute)) return true;
    return reason = "the attribute text of " + entry.name + " must stand in double quotes", false;
  }
  if (key == "prop" || key == "hdlr" || key == "drv") {
    if (!IsFactoryName(value)) return reason = "\"" + value + "\" is not a factory name", false;
    // "none" takes a factory away, so that a table can leave out what its earlier table makes.
    (key == "prop"   ? entry.propertyFactory
     : key == "hdlr" ? entry.handlerFactory
                     : entry.driverFactory) = value == "none" ? "" : value;
    return true;
  }
  if (!ParseInt(value, 0, 0x7FFFFFFF, number))
    return reason = key + " of " + entry.name + " must be a number of 0 or more", false;
  (key == "sem"    ? entry.semanticType
   : key == "pkey" ? entry.propertyKey
   : key == "hkey" ? entry.handlerKey
                   : entry.driverKey) = static_cast<int>(number);
  return true;
}

// A reference makes no property, so the property columns have no place in it.
bool CheckReferenceExtras(const DescriptorEntry& entry, const std::vector<std::string>& keys,
                          std::string& reason) {
  for (const std::string& key : keys)
    if (key == "reset" || key == "attr" || key == "sem" || key == "prop" || key == "pkey")
      return reason = key + " has no use in the reference " + entry.name, false;
  return true;
}

}  // namespace

std::string DescriptorEntry::Notation() const {
  std::string text = name;
  if (type != 0) {
    text += '/';
    text += type;
    if (flags != 0x1000) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "/%04X", flags);
      text += hex;
    }
  }
  if (definition != 0) text.append(" =").append(std::to_string(definition));
  if (reference != 0) text.append(" ^").append(std::to_string(reference));
  if (firstPin != 0) {
    text.append(" [").append(std::to_string(firstPin));
    if (lastPin != firstPin) text.append("-").append(std::to_string(lastPin));
    text += "]";
  }
  return text;
}

void DescriptorEntry::TakeExtras(const DescriptorEntry& other,
                                 const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    if (key == "reset")
      hasReset = other.hasReset, resetIsText = other.resetIsText, reset = other.reset;
    if (key == "attr") attribute = other.attribute;
    if (key == "sem") semanticType = other.semanticType;
    if (key == "prop") propertyFactory = other.propertyFactory;
    if (key == "hdlr") handlerFactory = other.handlerFactory;
    if (key == "drv") driverFactory = other.driverFactory;
    if (key == "pkey") propertyKey = other.propertyKey;
    if (key == "hkey") handlerKey = other.handlerKey;
    if (key == "dkey") driverKey = other.driverKey;
  }
}

bool ParseEntry(const std::string& text, DescriptorEntry& entry, std::vector<std::string>& keys,
                std::string& reason) {
  std::vector<std::string> words;
  if (!SplitWords(text, words, reason)) return false;
  if (words.empty()) return reason = "an entry needs a property name", false;
  if (!ParseName(words[0], entry, reason)) return false;
  std::size_t next = 1;
  if (next < words.size() && (words[next][0] == '=' || words[next][0] == '^')) {
    long number = 0;
    if (!ParseInt(words[next].substr(1), 1, kLargestLink, number))
      return reason = "bad external link " + words[next] + " of " + entry.name, false;
    (words[next][0] == '=' ? entry.definition : entry.reference) = number;
    ++next;
  }
  if (entry.type == 0 && entry.reference == 0)
    return reason = entry.name + " needs a data type (NAME/T) or a reference (NAME ^N)", false;
  if (entry.type != 0 && entry.reference != 0)
    return reason = "the reference " + entry.name + " takes no data type", false;
  if (next < words.size() && words[next].front() == '[' && words[next].back() == ']') {
    if (!ParsePins(words[next], entry, reason)) return false;
    ++next;
  }
  for (; next < words.size(); ++next)
    if (!ParseExtra(words[next], entry, keys, reason)) return false;
  if (entry.IsReference()) return CheckReferenceExtras(entry, keys, reason);
  if (entry.hasReset) {
    if (entry.type == 'n') return reason = entry.name + " has no value to reset", false;
    const bool fits = entry.type == 's' ? entry.resetIsText
                                        : !entry.resetIsText && NumberFits(entry.type, entry.reset);
    if (!fits)
      return reason = "the reset value of " + entry.name + " does not fit its data type", false;
  }
  return true;
}

bool SplitWords(const std::string& text, std::vector<std::string>& words, std::string& reason) {
  words.clear();
  std::string word;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted && c == '\\' && i + 1 < text.size()) {
      word += c;
      word += text[++i];
    } else if (c == '"') {
      quoted = !quoted;
      word += c;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (quoted) return reason = "a double quote is not closed", false;
  if (!word.empty()) words.push_back(word);
  return true;
}

std::vector<std::string> SplitOutside(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted && c == '\\' && i + 1 < text.size()) {
      part += c;
      part += text[++i];
      continue;
    }
    if (c == '"') quoted = !quoted;
    if (c == separator && !quoted) {
      parts.push_back(Trim(part));
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(Trim(part));
  return parts;
}

bool UnquoteWord(const std::string& word, std::string& text) {
  if (word.size() < 2 || word.front() != '"' || word.back() != '"') return false;
  text.clear();
  for (std::size_t i = 1; i + 1 < word.size(); ++i) {
    if (word[i] == '\\' && i + 2 < word.size())
      ++i;
    else if (word[i] == '"')
      return false;
    text += word[i];
  }
  return true;
}

bool ParseInt(const std::string& text, long low, long high, long& value) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      }))
    return false;
  if (text.size() > 10) return false;
  const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
  if (parsed < low || parsed > high) return false;
  value = static_cast<long>(parsed);
  return true;
}
