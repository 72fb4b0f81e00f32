// gridcopy_test.cpp - the grid's text and HTML copies: headers, the "HTML Format" offsets, the
// table accepted by HTML checkers, and the clipboard results with and without a current row
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "htmlclipboardreader.h"
#include "qzframework/grid/qzGridCopy.h"
#include "winlite/clipboard.h"
#include "winlite/gdi.h"
#include "cellrow.h"

namespace {

using NqzTools::gridtest::CellRow;

// Offsets of the description header by name.
int Offset(const std::string& doc, const std::string& name) {
  // The description comes first in the document, so the first match is the header field and not
  // text from the table.
  const auto at = doc.find(name + ":");
  EXPECT_NE(at, std::string::npos) << name;
  // Each offset is written with a fixed width, as in "StartHTML:0000000105", so filling in the
  // numbers cannot move what follows. The line break is expected straight after the tenth digit.
  const std::string digits = doc.substr(at + name.size() + 1, 10);
  EXPECT_EQ(doc.substr(at + name.size() + 11, 2), "\r\n") << name << ": ten digits";
  return std::atoi(digits.c_str());
}

// Three columns and two rows, with the output order different from the storage order. The grid
// refers to the rows by pointer, so they live in the fixture beside it. The clipboard outlasts a
// single test and is therefore emptied before each one.
class GridCopyTest : public ::testing::Test {
protected:
  void SetUp() override {
    grid_.titles = {"Port/\r\nTerminal", "B", "C"};
    // Output positions name stored columns: title C and its cells come before B.
    grid_.columns = {0, 2, 1};
    grid_.rows = {&first_, &second_};
    // Emptying needs the clipboard open. It is closed again so that Copy can open it itself.
    ASSERT_TRUE(winlite::OpenClipboard(nullptr));
    winlite::EmptyClipboard();
    winlite::CloseClipboard();
  }
  CellRow first_{{"1", "2", "3"}};
  // The row's own copy answers with this code, which lets the tests tell the row's result from the
  // grid's.
  CellRow second_{{"a", "b", "c"}, E_ACCESSDENIED};
  CqzGridOutput grid_;
};

TEST(GridCopy, TextHeaderEndsEveryTitleWithTheDelimiterAndTheLineWithABreak) {
  CqzGridOutput grid;
  // The break inside the second title is dropped; only the one ending the line remains.
  grid.titles = {"A", "B\r\n", "C"};
  grid.columns = {0, 1, 2};
  std::string line;
  EXPECT_TRUE(NqzGridCopy::AppendTextHeader(line, ",", grid));
  EXPECT_EQ(line, "A,B,C,\r\n");
  // Without columns not even the line break is written, yet the call still succeeds.
  grid.columns.clear();
  line.clear();
  EXPECT_TRUE(NqzGridCopy::AppendTextHeader(line, ",", grid));
  EXPECT_EQ(line, "");
}

TEST(GridCopy, ColourAttributesTakeSystemColoursByIndex) {
  // A COLORREF keeps red in its lowest byte, while HTML writes red first: 0x01FF0000 is blue and
  // becomes #0000FF. A top byte of 0x80 makes the rest a system colour index, so 0x8000000F asks
  // for index 15.
  const struct {
    winlite::COLORREF colour;
    const char* text;
  } cases[] = {
      {winlite::RGB(1, 2, 171), "bgcolor=\"#0102AB\""},
      {0x8000000Fu, "bgcolor=\"#D4D0C8\""},  // the button face
      {0x80000010u, "bgcolor=\"#808080\""},  // the button shadow
      {0x80000005u, "bgcolor=\"#FFFFFF\""},
      {0x80FFFFFFu, "bgcolor=\"#000000\""},  // no such system colour
      {0x01FF0000u, "bgcolor=\"#0000FF\""},  // the top byte of a plain colour is not looked at
  };
  for (const auto& c : cases) EXPECT_EQ(NqzGridCopy::FormatColorAttribute("bgcolor", c.colour), c.text);
}

TEST_F(GridCopyTest, TheTableHasTheHeaderCellsAndEveryRowInOutputOrder) {
  std::string html;
  NqzGridCopy::AppendHtmlTable(html, grid_);
  // Columns {0, 2, 1} turn the row 1, 2, 3 into 1, 3, 2, and the header cells follow the same
  // order.
  EXPECT_EQ(html,
            "<table border=1>\r\n<tr>\r\n<th bgcolor=\"#D4D0C8\">Port/Terminal</th><th bgcolor=\"#D4D0C8\">C</th>"
            "<th bgcolor=\"#D4D0C8\">B</th>\r\n</tr>\r\n<tr><td>1</td><td>3</td><td>2</td></tr>\r\n"
            "<tr><td>a</td><td>c</td><td>b</td></tr>\r\n\r\n</table>\r\n");
  EXPECT_EQ(NqzGridCopy::GridText(grid_), "Port/Terminal,C,B,\r\n1,3,2,\r\na,c,b,\r\n");
}

TEST_F(GridCopyTest, CopyPlacesTextAndHtmlFormatWithItsOffsets) {
  grid_.current = &second_;
  // The current row answers E_ACCESSDENIED, but its result does not count once the grid's own
  // formats are placed.
  EXPECT_EQ(NqzGridCopy::Copy(grid_), S_OK);
  EXPECT_EQ(second_.copies, 1);
  EXPECT_FALSE(second_.copiedEmptyFirst);
  EXPECT_EQ(first_.copies, 0);
  EXPECT_EQ(winlite::GetClipboardData(winlite::CF_TEXT), NqzGridCopy::GridText(grid_));

  const auto doc = winlite::GetClipboardData(winlite::RegisterClipboardFormat("HTML Format"));
  ASSERT_TRUE(doc);
  std::string table;
  NqzGridCopy::AppendHtmlTable(table, grid_);
  const int length = int(table.size());
  EXPECT_EQ(doc->rfind("Version:0.9\r\n", 0), 0u);
  // The header's lines take 13 + 22 + 20 + 26 + 24 = 105 bytes including their line breaks, so the
  // page starts right behind them.
  EXPECT_EQ(Offset(*doc, "StartHTML"), 105);
  EXPECT_EQ(Offset(*doc, "StartFragment"), 194);
  EXPECT_EQ(Offset(*doc, "EndFragment"), 194 + length);
  // The closing part after the table is 20 + 9 + 7 = 36 bytes, hence 194 + 36 = 230 plus the
  // table. EndHTML equals the document's size, so no terminating null is counted.
  EXPECT_EQ(Offset(*doc, "EndHTML"), 230 + length);
  EXPECT_EQ(int(doc->size()), 230 + length);
  EXPECT_EQ(doc->substr(105, 8), "<html>\r\n");
  EXPECT_EQ(doc->substr(194, std::size_t(length)), table);
  EXPECT_EQ(doc->substr(std::size_t(194 + length)), "<!--EndFragment-->\r\n</body>\r\n</html>");
}

TEST_F(GridCopyTest, WithoutACurrentRowTheGridStillCopies) {
  EXPECT_EQ(NqzGridCopy::Copy(grid_), S_OK);
  EXPECT_EQ(first_.copies + second_.copies, 0);
  EXPECT_TRUE(winlite::IsClipboardFormatAvailable(winlite::CF_TEXT));
}

TEST_F(GridCopyTest, AClipboardHeldElsewhereLeavesTheRowsResult) {
  // One promise reports that the other thread holds the clipboard, the second tells it to let go.
  // The thread that opened the clipboard is also the one that closes it.
  std::promise<void> opened, release;
  std::thread holder([&] {
    winlite::OpenClipboard(nullptr);
    opened.set_value();
    release.get_future().wait();
    winlite::CloseClipboard();
  });
  // Without this wait Copy could run before the clipboard is taken, and succeed.
  opened.get_future().wait();
  grid_.current = &second_;
  // When the grid cannot place its formats, the current row's result is returned; with no current
  // row it is E_FAIL.
  EXPECT_EQ(NqzGridCopy::Copy(grid_), E_ACCESSDENIED);
  grid_.current = nullptr;
  EXPECT_EQ(NqzGridCopy::Copy(grid_), E_FAIL);
  // Has to come before join, which would otherwise wait forever.
  release.set_value();
  holder.join();
  EXPECT_FALSE(winlite::IsClipboardFormatAvailable(winlite::CF_TEXT));
}

// The copied page as outside readers take it: a header parser finds page and fragment, tidy
// finds no errors in the fragment and xmllint's HTML parser none in the whole page.
TEST_F(GridCopyTest, TheCopiedPageIsAcceptedByHtmlCheckers) {
  std::string table;
  NqzGridCopy::AppendHtmlTable(table, grid_);
  const std::string doc = NqzGridCopy::HtmlClipboardDocument(table);
  // mkdtemp replaces the six X characters in place, so the string must be writable and dir may be
  // taken from it only after the call.
  std::string pattern = (std::filesystem::temp_directory_path() / "gridcopyXXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  const auto fragment = dir / "fragment.htm", page = dir / "page.htm";
  std::ofstream(fragment, std::ios::binary) << table;
  // Skips the 105 header bytes, leaving the page alone for the HTML parser.
  std::ofstream(page, std::ios::binary) << doc.substr(105);
  const auto whole = dir / "clipboard.bin", reader = dir / "reader.py";
  std::ofstream(whole, std::ios::binary) << doc;
  std::ofstream(reader) << kHeaderReader;
  EXPECT_EQ(std::system(("/usr/bin/python3 " + reader.string() + " " + whole.string()).c_str()), 0);
  // tidy: no errors, and no warnings beyond those of a bare fragment (no doctype, body, title).
  const auto report = dir / "tidy.txt";
  const int tidy = std::system(("tidy -q -e " + fragment.string() + " 2>" + report.string()).c_str());
  // The exit status is meaningful only if the shell ended normally. For tidy 1 means warnings and
  // 2 errors.
  ASSERT_TRUE(WIFEXITED(tidy));
  EXPECT_LT(WEXITSTATUS(tidy), 2);
  std::ifstream lines(report);
  int reported = 0;
  for (std::string line; std::getline(lines, line); ++reported) {
    const bool bareFragment = line.find("<!DOCTYPE>") != std::string::npos ||
                              line.find("implicit <body>") != std::string::npos ||
                              line.find("'title'") != std::string::npos;
    EXPECT_TRUE(bareFragment) << line;
  }
  // A bare fragment draws at least one warning, so an empty report means nothing was checked.
  EXPECT_GT(reported, 0) << "tidy did not run";
  EXPECT_EQ(std::system(("xmllint --html --noout " + page.string() + " 2>/dev/null").c_str()), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
