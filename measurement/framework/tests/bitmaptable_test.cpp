// bitmaptable_test.cpp - the build's generator of bitmap tables: a well-formed pixel file
// becomes its table, and every fault is reported with the file, the line and the reason
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "vyrbuildtree.h"

namespace {

namespace fs = std::filesystem;

// What the command printed, its error output included.
std::string CommandOutput(const std::string& command) {
  std::string output;
  // popen hands over standard output only, so error output is joined to it in the shell. pclose
  // runs on return and waits for the command to end, so files it writes are complete when the
  // caller reads them.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) return output;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) output += buffer;
  return output;
}

// The value of a CMakeCache.txt entry of the test's build tree.
std::string CacheEntry(const std::string& key) {
  std::ifstream cache(VyrBuildTreePath("CMakeCache.txt"));
  // Entries have the form KEY:TYPE=VALUE. The colon in the prefix keeps a longer key from
  // matching: for CMAKE_COMMAND, "CMAKE_COMMAND:INTERNAL=/usr/bin/cmake" yields "/usr/bin/cmake".
  for (std::string line; std::getline(cache, line);)
    if (line.rfind(key + ":", 0) == 0) return line.substr(line.find('=') + 1);
  return {};
}

// The fault cases count on these line numbers, with the remark and the blank line included:
// colours on 2 and 3, the picture on 5, its rows on 6 and 7, the bitmap on 8.
constexpr char kGood[] =
    "# two colours, one picture\n"
    "colour . C0C0C0\n"
    "colour k 000000\n"
    "\n"
    "picture dot 2 2\n"
    ".k\n"
    "k.\n"
    "bitmap 7 24 3 dot dot\n";

class BitmapTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "bitmaptable.XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs the string's writable buffer.
    folder_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(folder_); }
  // Runs the generator on the text; its messages, the table in table when it wrote one.
  std::string Generate(const std::string& text, std::string& table) {
    const fs::path input = folder_ / "pixels.txt", output = folder_ / "table.inc";
    // The unnamed stream is closed at the end of this statement, which puts the text on disk
    // before the generator reads it.
    std::ofstream(input) << text;
    // One test calls this repeatedly in the same folder; without the removal, a table from an
    // earlier call could pass for this one's.
    fs::remove(output);
    // The quotes keep paths with blanks together as one shell word. CMake wants the -D definitions
    // ahead of -P, or the script doesn't see them.
    const std::string messages =
        CommandOutput("'" + CacheEntry("CMAKE_COMMAND") + "' -DINPUT='" + input.string() + "' -DOUTPUT='" +
                      output.string() + "' -P '" + VyrSourceTreePath() + "/cmake/bitmaptable.cmake'");
    std::ostringstream written;
    // If no file was written, nothing is inserted and the table comes back empty, which is how the
    // fault test sees that none exists.
    written << std::ifstream(output).rdbuf();
    table = written.str();
    return messages;
  }
  std::string Where(int line) const { return (folder_ / "pixels.txt").string() + ":" + std::to_string(line) + ": "; }

  fs::path folder_;
};

TEST_F(BitmapTableTest, AWellFormedFileBecomesItsTable) {
  std::string table;
  EXPECT_EQ(Generate(kGood, table), "");
  EXPECT_NE(table.find("constexpr char kTableKeys[] = \".k\";"), std::string::npos) << table;
  EXPECT_NE(table.find("{0xC0C0C0, 0x000000}"), std::string::npos) << table;
  // The bitmap line names dot twice, and the pictures are joined side by side: row ".k" becomes
  // ".k.k" and "k." becomes "k.k.". Hence the width of 4 and height of 2 in the entry checked
  // next.
  EXPECT_NE(table.find("\".k.k\",\n    \"k.k.\","), std::string::npos) << table;
  EXPECT_NE(table.find("{7, 24, 3, 4, 2, kTableRows7},"), std::string::npos) << table;
}

TEST_F(BitmapTableTest, EachFaultIsReportedWithItsLineAndNoTableIsWritten) {
  const std::string good = kGood;
  // Changes the first occurrence in a fresh copy. The searched text must occur in kGood, since
  // replace throws when find comes back empty-handed.
  const auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    std::string text;
    int line;
    std::string reason;
  } cases[] = {
      {replaced("colour k 000000", "colour k 00000"), 3, "'00000' is no RRGGBB colour"},
      {replaced("colour k 000000", "colour . 000000"), 3, "key '.' has a colour already"},
      {replaced("colour k 000000", "colour kk 000000"), 3, "a key is one character, not 'kk'"},
      {replaced("colour k 000000", "colour k"), 3, "colour takes a key and a colour"},
      {replaced("k.\n", "kx\n"), 7, "unknown key 'x' in picture dot"},
      {replaced("k.\n", "k\n"), 7, "a row of picture dot has 1 keys, not 2"},
      {replaced("picture dot 2 2", "picture dot 2 0"), 5, "picture dot needs a width and a height above 0"},
      {replaced("picture dot 2 2", "picture Dot 2 2"), 5, "'Dot' is no picture name (lower-case letters and digits)"},
      {replaced("dot dot", "dot ring"), 8, "no picture ring"},
      {replaced("bitmap 7 24", "bitmap 7 16"), 8, "a bitmap has 24 or 8 bits per pixel, not 16"},
      {good + "bitmap 7 24 1 dot\n", 9, "'7' is no new bitmap id"},
      {good + "picture dot 1 1\n.\n", 9, "picture dot is drawn already"},
      {good + "picture more 1 2\n.\n", 9, "picture more lacks 1 rows"},
      {good + "palette x\n", 9, "unknown line 'palette'"},
      {replaced("one picture", "one; picture"), 1, "the characters ; \\ [ ] \" are not allowed"},
  };
  for (const Case& c : cases) {
    std::string table;
    const std::string messages = Generate(c.text, table);
    // CMake breaks long messages at blanks: compare the words.
    std::istringstream words(messages);
    // Joins the words with single blanks, so a reason broken over two lines still matches as one
    // piece.
    std::string flowed, word;
    while (words >> word) flowed += (flowed.empty() ? "" : " ") + word;
    EXPECT_NE(flowed.find(Where(c.line) + c.reason), std::string::npos) << Where(c.line) + c.reason << "\n" << flowed;
    EXPECT_EQ(table, "") << c.reason;
  }
}

}  // namespace
