// conditiontokens.cpp - test helper: maps condition ids back to catalogue tokens
#include "conditiontokens.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "basetypes/conditionlist.h"
#include "catalogue.h"

namespace {

// Turns condition ids back into readable tokens: the .msg files of the message directory are
// parsed into one catalogue, its entries become a map from id to token, and Tokens looks up each
// condition there.
std::map<long, std::string> LoadTokenNames() {
  Catalogue catalogue;
  for (const auto& entry : std::filesystem::directory_iterator(VYR_MESSAGES_DIR)) {
    if (entry.path().extension() != ".msg") continue;
    std::ifstream file(entry.path());
    std::ostringstream text;
    text << file.rdbuf();
    catalogue.AddFile(entry.path().filename().string(), text.str());
  }
  std::map<long, std::string> names;
  // If two entries share an id, the later one replaces the token of the earlier.
  for (const CatalogueEntry& message : catalogue.Entries()) names[message.id] = message.token;
  return names;
}

}  // namespace

std::vector<std::string> Tokens(const ConditionList& conditions) {
  // Filled on the first call and kept until the process ends, so the message files are read just
  // once.
  static const std::map<long, std::string> names = LoadTokenNames();
  std::vector<std::string> tokens;
  for (unsigned long i = 0; i < conditions.length(); ++i) {
    const auto name = names.find(conditions[i].tokenId);
    tokens.push_back(name != names.end() ? name->second : conditions[i].message.c_str());
  }
  return tokens;
}
