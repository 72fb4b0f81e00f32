// cataloguetokens_test.cpp - every message token the server and the client library name exists
#include "rigwire/cataloguetext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// The texts of the server and the client library come from the catalogue by token, mostly
// through calls the catalogue's own usage check does not follow (stored texts, log lines).
TEST(CatalogueTokensTest, EveryTokenLiteralInTheSourcesIsInTheMessageFile) {
  const std::regex literal("\"((RIGLINK|RIGDAEMON)_[A-Z0-9_]+)\"");
  std::set<std::string> tokens;
  for (const char* root : {RIGLINK_SOURCES, RIGDAEMON_SOURCES}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".cpp" || entry.path().string().find("/tests/") != std::string::npos)
        continue;
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      const std::string code = text.str();
      for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m)
        tokens.insert((*m)[1]);
    }
  }
  EXPECT_GT(tokens.size(), 50u);
  for (const std::string& token : tokens)
    EXPECT_NE(rigwire::CatalogueCondition(token.c_str()).tokenId, 0) << token;
}

}  // namespace
