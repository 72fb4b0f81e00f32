// tokenusage_test.cpp - every condition token that the code names is in the message catalogue
#include "catalogue.h"
#include "sourcecatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The calls through which code names a token, and which of their arguments
// (counted from 0) the token is; the token is that argument when it is a
// string literal. Calls with any other token argument (a variable) are not
// checked. Other functions are called Report too, so there only a literal
// shaped like a token (capitals, digits, underscores) counts.
struct TokenCall {
  const char* name;
  int tokenArgument;
  bool tokenShapedOnly;
};
const TokenCall kTokenCalls[] = {
    {"ConditionToken", 0, false}, {"add_token", 0, false}, {"Report", 2, true}, {"ReportCondition", 1, false}};

const char* const kSourceExtensions[] = {".h", ".hpp", ".cpp", ".cc", ".cxx", ".inc"};

struct TokenUse {
  std::string token;
  int line;
};

// The code with comments blanked out (line breaks kept), so that examples in
// comments are not taken for uses.
std::string WithoutComments(const std::string& code) {
  std::string out = code;
  enum { kCode, kString, kChar, kLineComment, kBlockComment } state = kCode;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char c = code[i];
    const char next = i + 1 < code.size() ? code[i + 1] : '\0';
    switch (state) {
      case kCode:
        if (c == '"') state = kString;
        if (c == '\'') state = kChar;
        if (c == '/' && next == '/') state = kLineComment;
        if (c == '/' && next == '*') {
          state = kBlockComment;
          out[i] = out[i + 1] = ' ';
          ++i;
        }
        break;
      case kString:
      case kChar:
        if (c == '\\') {
          ++i;
        } else if ((state == kString && c == '"') || (state == kChar && c == '\'')) {
          state = kCode;
        }
        break;
      case kLineComment:
        if (c == '\n') state = kCode;
        break;
      case kBlockComment:
        if (c == '*' && next == '/') {
          out[i] = out[i + 1] = ' ';
          ++i;
          state = kCode;
        }
        break;
    }
    if ((state == kLineComment || state == kBlockComment) && out[i] != '\n') out[i] = ' ';
  }
  return out;
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool IsTokenShaped(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    const unsigned char letter = static_cast<unsigned char>(c);
    return std::isupper(letter) || std::isdigit(letter) || c == '_';
  });
}

// From just inside a call's parenthesis, the start of its argument `index`; npos when the call
// has fewer arguments. Commas inside nested brackets and literals do not count.
std::size_t ArgumentStart(const std::string& code, std::size_t pos, int index) {
  int depth = 0;
  for (; index > 0 && pos < code.size(); ++pos) {
    const char c = code[pos];
    if (c == '"' || c == '\'') {
      for (++pos; pos < code.size() && code[pos] != c; ++pos)
        if (code[pos] == '\\') ++pos;
    } else if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      if (--depth < 0) return std::string::npos;
    } else if (c == ',' && depth == 0) {
      --index;
    }
  }
  return pos;
}

std::vector<TokenUse> FindTokenUses(const std::string& source) {
  const std::string code = WithoutComments(source);
  std::vector<TokenUse> uses;
  for (const TokenCall& call : kTokenCalls) {
    const std::string name = call.name;
    for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
      if (at > 0 && IsIdentifierChar(code[at - 1])) continue;
      std::size_t pos = at + name.size();
      while (pos < code.size() && std::isspace(static_cast<unsigned char>(code[pos]))) ++pos;
      if (pos >= code.size() || code[pos] != '(') continue;
      pos = ArgumentStart(code, pos + 1, call.tokenArgument);
      while (pos < code.size() && std::isspace(static_cast<unsigned char>(code[pos]))) ++pos;
      if (pos >= code.size() || code[pos] != '"') continue;
      const std::size_t end = code.find('"', pos + 1);
      if (end == std::string::npos) continue;
      const std::string token = code.substr(pos + 1, end - pos - 1);
      if (call.tokenShapedOnly && !IsTokenShaped(token)) continue;
      const int line = 1 + static_cast<int>(std::count(code.begin(), code.begin() + at, '\n'));
      uses.push_back({token, line});
    }
  }
  return uses;
}

std::set<std::string> CatalogueTokens() {
  const Catalogue catalogue = ReadSourceCatalogue();
  std::set<std::string> tokens;
  for (const CatalogueEntry& entry : catalogue.Entries()) tokens.insert(entry.token);
  return tokens;
}

// Build trees, hidden folders and tests (which name unknown tokens on
// purpose) are not code that reports conditions.
bool IsOutsideScan(const fs::path& dir) {
  const std::string name = dir.filename().string();
  return name.empty() || name[0] == '.' || name.rfind("build", 0) == 0 || name == "tests" ||
         fs::exists(dir / "CMakeCache.txt");
}

bool IsSource(const fs::path& file) {
  for (const char* extension : kSourceExtensions)
    if (file.extension() == extension) return true;
  return false;
}

struct ScanCase {
  const char* name;
  const char* code;
  std::vector<std::string> tokens;
};

const ScanCase kScanCases[] = {
    {"PlainCall", "loader.ConditionToken(\"VYR_A\");", {"VYR_A"}},
    {"CStringCall", "l.add_token( \"VYR_B\" );", {"VYR_B"}},
    {"CallOverLines", "loader.ConditionToken(\n    \"VYR_C\");", {"VYR_C"}},
    {"VariableToken", "loader.ConditionToken(token);", {}},
    {"OtherFunction", "MyConditionToken(\"VYR_D\"); add_tokens(\"VYR_E\");", {}},
    {"LineComment", "// loader.ConditionToken(\"VYR_F\");\nx();", {}},
    {"BlockComment", "/* ConditionToken(\"VYR_G\") */ ConditionToken(\"VYR_H\");", {"VYR_H"}},
    {"NameInsideString", "puts(\"ConditionToken(\\\"VYR_I\\\")\"); c = '\"'; ConditionToken(\"VYR_J\");",
     {"VYR_J"}},
    {"ReportCall", "return Report(conditions, 2, \"VYR_K\", Volts{1.5});", {"VYR_K"}},
    {"ReportAfterNestedCommas", "Report(f(a, \",\"), g[1], \"VYR_M\");", {"VYR_M"}},
    {"ReportOfText", "Report(\"Module \", name, \" not found\");", {}},
    {"ReportVariableToken", "Report(conditions, 2, token, \"text\");", {}},
    {"ReportFewerArguments", "Report(\"VYR_N\"); Report(a, \"VYR_O\");", {}},
    {"ReportConditionCall", "(void)ReportCondition(conditions, \"VYR_P\", name);", {"VYR_P"}},
    {"OtherReportFunction", "ReportSystems(c, 2, \"VYR_P\");", {}},
};

class TokenScanTest : public testing::TestWithParam<ScanCase> {};

TEST_P(TokenScanTest, FindsTheLiteralTokensOfCalls) {
  std::vector<std::string> found;
  for (const TokenUse& use : FindTokenUses(GetParam().code)) found.push_back(use.token);
  EXPECT_EQ(found, GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(Code, TokenScanTest, testing::ValuesIn(kScanCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TokenScan, ReportsTheLineOfTheCall) {
  const std::vector<TokenUse> uses = FindTokenUses("a();\n/* x\n y */\nConditionToken(\"VYR_A\");\n");
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0].line, 4);
}

// Scans every source file of every library folder of the repository, so new
// folders are covered without changing this test.
TEST(TokenUsage, EveryTokenNamedInCodeIsInTheCatalogue) {
  const std::set<std::string> known = CatalogueTokens();
  ASSERT_FALSE(known.empty());
  std::vector<std::string> missing;
  int files = 0;
  for (const fs::directory_entry& top : fs::directory_iterator(VYR_SOURCE_ROOT)) {
    if (!top.is_directory() || IsOutsideScan(top.path())) continue;
    for (auto it = fs::recursive_directory_iterator(top.path()); it != fs::recursive_directory_iterator();
         ++it) {
      if (it->is_directory()) {
        if (IsOutsideScan(it->path())) it.disable_recursion_pending();
        continue;
      }
      if (!IsSource(it->path())) continue;
      ++files;
      std::ifstream in(it->path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      for (const TokenUse& use : FindTokenUses(text.str()))
        if (known.count(use.token) == 0)
          missing.push_back(fs::relative(it->path(), VYR_SOURCE_ROOT).string() + ":" +
                            std::to_string(use.line) + ": " + use.token);
    }
  }
  EXPECT_GT(files, 0);
  std::string report;
  for (const std::string& line : missing) report += "\n  " + line;
  EXPECT_TRUE(missing.empty()) << "tokens missing from foundation/messages/*.msg:" << report;
}

}  // namespace
