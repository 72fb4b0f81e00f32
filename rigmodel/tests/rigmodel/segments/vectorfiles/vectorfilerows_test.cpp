// vectorfilerows_test.cpp - rows of a vectors section read a word at a time: values, conditions, lines
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/widekernels.h"
#include "rigmodel/vectorparser.h"
#include "segments/vectorfiles/vectorcharwords.h"
#include "vectorfilefixture.h"

namespace {

class VectorFileRowsTest : public VectorFileFixture {};

std::string VectorRowsBlock(const std::string& settings, const std::string& rows) {
  return ":vectorVariablesDefinitions: {\n :paraPatternVar: {\n  :name: S\n" + settings +
         "\n  :vectors: {\n" + rows + "  }\n }\n}\n";
}

// The binary digits of a row of hexadecimal digits.
std::string VectorBinaryOf(const std::string& hex) {
  std::string binary;
  for (const char c : hex) {
    const unsigned long value = std::strtoul(std::string(1, c).c_str(), nullptr, 16);
    for (int b = 3; b >= 0; --b) binary.push_back(((value >> b) & 1u) != 0 ? '1' : '0');
  }
  return binary;
}

// Calls check with the base text with each byte value in turn at each place, and every start
// of a run of count characters in it.
template <class Check>
void EachByteAtEachPlace(const std::string& base, unsigned count, Check check) {
  for (unsigned place = 0; place < base.size(); ++place) {
    for (unsigned c = 0; c < 256; ++c) {
      std::string chars = base;
      chars[place] = static_cast<char>(c);
      for (unsigned first = 0; first + count <= chars.size(); ++first) check(chars, first, place, c);
    }
  }
}

// Every byte value at every place of the words read from every start in a run of letters and
// digits, judged as one character at a time would judge it.
TEST(VectorCharWords, EachByteAtEachPlaceIsJudgedAsOneCharacterAtATime) {
  EachByteAtEachPlace("7aF09bC3e1D2c4B5Ad68f0E9", 16,
                      [](const std::string& chars, unsigned first, unsigned place, unsigned c) {
    const auto* data = reinterpret_cast<const unsigned char*>(chars.data());
    std::size_t leading = 0;
    while (leading < 16 && std::isalnum(static_cast<unsigned char>(chars[first + leading])) != 0 &&
           static_cast<unsigned char>(chars[first + leading]) < 128)
      ++leading;
    EXPECT_EQ(vectorchars::LeadingLettersOrDigits(data + first), leading) << place << " " << c;
    const std::string digits = chars.substr(first, 16);
    const bool hex = std::all_of(digits.begin(), digits.end(), [](char d) {
      return static_cast<unsigned char>(d) < 128 && std::isxdigit(static_cast<unsigned char>(d)) != 0;
    });
    vectorchars::Chars16 others{};
    const std::uint64_t value = vectorchars::SixteenHexDigitsValue(data + first, others);
    ASSERT_EQ(vectorchars::AllHexDigits(others), hex) << place << " " << c;
    if (hex) {
      EXPECT_EQ(value, std::strtoull(digits.c_str(), nullptr, 16)) << digits;
    }
  });
}

// Every byte value at every place of 32 characters converted together, on a processor that
// does so, is judged and valued as sixteen at a time judge and value each half.
TEST(VectorCharWords, EachByteAtEachPlaceOfThirtyTwoDigitsIsJudgedAsSixteenAtATime) {
#if defined(__x86_64__)
  if (!UseWideKernels()) GTEST_SKIP() << "the processor converts 16 digits at a time";
  EachByteAtEachPlace("7aF09bC3e1D2c4B5Ad68f0E9123456789abcdefABCDEF0", 32,
                  [](const std::string& chars, unsigned first, unsigned place, unsigned c) {
    const auto* data = reinterpret_cast<const unsigned char*>(chars.data());
    vectorchars::Chars16 others{};
    std::uint64_t halves[2] = {vectorchars::SixteenHexDigitsValue(data + first + 16, others),
                               vectorchars::SixteenHexDigitsValue(data + first, others)};
    const bool hex = vectorchars::AllHexDigits(others);
    const unsigned char* end = data + first + 32;
    std::size_t count = 32;
    std::size_t w = 0;
    std::uint64_t words[2] = {};
    ASSERT_EQ(vectorchars::HexDigitPairs(end, count, words, w, 2), hex) << place << " " << c;
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(w, 2u);
    EXPECT_EQ(end, data + first);
    if (hex) {
      EXPECT_EQ(words[0], halves[0]) << chars.substr(first, 32);
      EXPECT_EQ(words[1], halves[1]) << chars.substr(first, 32);
    }
  });
#else
  GTEST_SKIP() << "no 32-digit conversion on this architecture";
#endif
}

// A row of 33 digits: 132 traces, 131 and one dropped from its leftmost digit. Rows of all the
// digits of the width are read together, without a token each.
const std::string kWholeRow = "7123456789abcdefABCDEF0123456789a";

// Rows of the hexadecimal base store what the same rows in binary store, whatever the width,
// the case of the letters, the blanks around the rows, comments or rows of other lengths
// between them.
TEST_F(VectorFileRowsTest, HexadecimalRowsStoreWhatTheirBinaryDigitsStore) {
  const struct {
    const char* title;
    unsigned width;
    std::vector<std::string> rows;
    std::string separator;  // after each row
  } cases[] = {
      {"one word", 64, {"0123456789ABCDEF", "fedcba9876543210", "FFFFFFFFFFFFFFFF"}, "\n"},
      {"a word and a part", 100, {"0123456789abcdefABCDEF0123", "8000000000000000000000000"}, "\n"},
      {"four words", 256, {std::string(64, 'A'), "0f" + std::string(62, '5')}, "\n"},
      {"blanks and carriage returns", 64, {"0123456789ABCDEF", "123456789ABCDEF0"}, " \t\r\n   "},
      {"several rows a line", 64, {"0123456789ABCDEF", "123456789ABCDEF0", "23456789ABCDEF01"}, " "},
      {"comments between rows", 64, {"0123456789ABCDEF", "123456789ABCDEF0"}, " # note 12\n"},
      {"short rows extend", 64, {"8", "7", "0123456789AB"}, "\n"},
      {"whole rows of an odd width", 131, {kWholeRow, kWholeRow, "F" + kWholeRow.substr(1), kWholeRow}, "\n"},
      {"other lengths between whole rows", 131,
       {kWholeRow, kWholeRow.substr(1), kWholeRow, "5" + kWholeRow, kWholeRow, "3", kWholeRow, kWholeRow}, "\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    std::string hexRows;
    std::string binaryRows;
    for (const std::string& row : c.rows) {
      hexRows += row + c.separator;
      binaryRows += VectorBinaryOf(row) + "\n";
    }
    const std::string width = "  :vectorWidth: " + std::to_string(c.width);
    database.RemoveObject("SET", conditions);
    ASSERT_EQ(Import(VectorRowsBlock(width, binaryRows)), "0");
    const std::string expected = Stored("S");
    ASSERT_EQ(Import(VectorRowsBlock(width + "\n  :base: h", hexRows)), "0");
    EXPECT_EQ(Stored("S"), expected);
  }
}

// Rows are taken sixteen characters at a time: rows of one character less or more than one or
// two such steps store every state, binary or hexadecimal, with or without blanks after them,
// and so does a last row that a closing bracket follows at once at the end of the text.
TEST_F(VectorFileRowsTest, RowsAroundSixteenCharacterStepsStoreEveryState) {
  for (const unsigned chars : {15u, 16u, 17u, 31u, 32u, 33u}) {
    std::string binary;
    std::string hex;
    for (unsigned i = 0; i < chars; ++i) {
      binary.push_back("0110100110010110"[(i * 5) % 16]);
      hex.push_back("0123456789abcdefABCDEF"[(i * 7) % 22]);
    }
    const std::string stored = "width " + std::to_string(chars) + " length 3 coding 01 semantic 1: " +
                               binary + " " + binary + " " + binary;
    SCOPED_TRACE(chars);
    database.RemoveObject("SET", conditions);
    ASSERT_EQ(Import(VectorRowsBlock("", binary + "\n" + binary + " \t" + binary + "\n")), "0");
    EXPECT_EQ(Stored("S"), stored);
    const std::string hexWidth = "  :vectorWidth: " + std::to_string(4 * chars) + "\n  :base: h";
    const std::string hexStored = "width " + std::to_string(4 * chars) + " length 2 coding 01 semantic 1: " +
                                  VectorBinaryOf(hex) + " " + VectorBinaryOf(hex);
    ASSERT_EQ(Import(VectorRowsBlock(hexWidth, hex + "\n" + hex + "\n")), "0");
    EXPECT_EQ(Stored("S"), hexStored);
    ASSERT_EQ(Import(":vectorVariablesDefinitions: {\n :paraPatternVar: {\n  :name: S\n" + hexWidth +
                     "\n  :vectors: {\n" + hex + "\n" + hex + "}}}"),
              "0");
    EXPECT_EQ(Stored("S"), hexStored);
  }
}

// A row longer than the width is read from its right end: what lies beyond is not looked at.
TEST_F(VectorFileRowsTest, DigitsBeyondTheWidthAreNotLookedAt) {
  ASSERT_EQ(Import(VectorRowsBlock("  :vectorWidth: 64\n  :base: h", "zz0123456789ABCDEF\n")), "0");
  EXPECT_EQ(Stored("S"), "width 64 length 1 coding 01 semantic 1: " + VectorBinaryOf("0123456789ABCDEF"));
}

// A character that is no digit reports one condition for itself, on its own line, wherever it
// stands in a word and however many rows came before, of fewer digits than the width or of all
// of them.
TEST_F(VectorFileRowsTest, CharactersThatAreNoDigitsReportTheirRowsLine) {
  struct Case {
    std::string title;
    std::string row;
    const char* outcome;
  };
  std::vector<Case> cases = {
      {"last character", "0123456789ABCDEG", "2 DB_PARSER_UNKNOWN_VECTOR"},
      {"first character", "x123456789ABCDEF", "2 DB_PARSER_UNKNOWN_VECTOR"},
      {"two in one word", "01234567z9ABCDEy", "2 DB_PARSER_UNKNOWN_VECTOR DB_PARSER_UNKNOWN_VECTOR"},
      {"in the part past the last word", "Q0123456789ABCDEF0123456789ABCDEF", "2 DB_PARSER_UNKNOWN_VECTOR"},
  };
  for (std::size_t place = 0; place < kWholeRow.size(); ++place) {
    std::string row = kWholeRow;
    row[place] = 'g';
    cases.push_back({"a whole row at " + std::to_string(place), row, "2 DB_PARSER_UNKNOWN_VECTOR"});
  }
  for (const std::string& before : {std::string("0123456789ABCDEF"), kWholeRow}) {
    std::string rows;
    for (int i = 0; i < 100; ++i) rows += before + "\n";
    for (const auto& c : cases) {
      SCOPED_TRACE(before + " " + c.title);
      database.RemoveObject("SET", conditions);
      // Line 7 holds the first row.
      EXPECT_EQ(Import(VectorRowsBlock("  :vectorWidth: 132\n  :base: h", rows + c.row + "\n" + rows)),
                c.outcome);
      ASSERT_GT(conditions.length(), 0u);
      EXPECT_NE(Message(0).find("line 107"), std::string::npos) << Message(0);
      EXPECT_EQ(Names(), "");
    }
  }
}

// Rows longer than the token limit end the import, also after many good rows.
TEST_F(VectorFileRowsTest, ARowOverTheTokenLimitEndsTheImportOnItsLine) {
  std::string rows;
  for (int i = 0; i < 10; ++i) rows += "01\n";
  EXPECT_EQ(Import(VectorRowsBlock("", rows + std::string(8191, '1') + "\n" + std::string(8192, '1') + "\n")),
            "2 DB_VECTOR_PARSE_NONSYNTAX");
  EXPECT_NE(Message(0).find("line 17"), std::string::npos) << Message(0);
}

// A section of count rows of 256 hexadecimal digits (1024 traces), with blanks and line ends
// of both kinds around them; binary gets the stored rows as Stored shows them.
std::string ManyHexRows(unsigned count, std::string& binary) {
  std::string rows;
  for (unsigned v = 0; v < count; ++v) {
    std::string row(256, '0');
    for (unsigned i = 0; i < row.size(); ++i) row[i] = "0123456789abcdef"[(v * 7 + i * i * 3) % 16];
    rows += (v % 3 == 0 ? "  " : "") + row + (v % 5 == 0 ? "\r\n" : "\n");
    binary += " " + VectorBinaryOf(row);
  }
  return VectorRowsBlock("  :base: h", rows);
}

// A file far larger than the reader's block, of more rows than the import holds in memory,
// stores every row, read from the file or from text.
TEST_F(VectorFileRowsTest, RowsAcrossTheReadersAndTheImportsBlocksAreAllStored) {
  constexpr unsigned kRows = 17000;  // 1024 traces: two blocks of 8192 vectors and a part
  std::string expected = "width 1024 length " + std::to_string(kRows) + " coding 01 semantic 1:";
  const std::string text = ManyHexRows(kRows, expected);
  std::ofstream(cDirectory / "rows.vec") << text;
  EXPECT_EQ(Outcome(VectorParser().ParseVectorsFromFile("rows.vec", conditions, &database, 1, "", "SET")), "0");
  EXPECT_TRUE(Stored("S", "") == expected);
  EXPECT_EQ(Import(text), "0");
  EXPECT_TRUE(Stored("S") == expected);
}

// The 256-bit registers, where the processor has them, convert the digits and turn the rows
// into what the 128-bit ones give: the same stored rows, and the same files written from them.
TEST_F(VectorFileRowsTest, BothRegisterWidthsStoreAndWriteTheSameRows) {
  if (!UseWideKernels()) GTEST_SKIP() << "the processor has only the 128-bit registers";
  std::string binaryRows;
  for (unsigned v = 0; v < 300; ++v) binaryRows += VectorBinaryOf(kWholeRow.substr(v % 7)).substr(0, 130) + "\n";
  std::string unused;
  const struct {
    const char* title;
    std::string text;
  } cases[] = {
      {"hexadecimal rows of 1024 traces", ManyHexRows(200, unused)},
      {"hexadecimal rows of 132 traces, some shorter", VectorRowsBlock("  :vectorWidth: 132\n  :base: h",
                                                                     kWholeRow + "\n" + kWholeRow.substr(3) + "\n" + kWholeRow + "\n")},
      {"binary rows of 130 traces", VectorRowsBlock("", binaryRows)},
  };
  struct Restore {
    ~Restore() { ForcePortableKernels(false); }
  } restore;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    std::string stored[2];
    std::string files[2][2];
    for (const bool refused : {true, false}) {
      ForcePortableKernels(refused);
      ASSERT_EQ(Import(c.text), "0");
      stored[refused] = Stored("S");
      const char* names[2] = {"rows.vec", "rows.vcd"};
      for (unsigned f = 0; f < 2; ++f) {
        Dstring text;
        ASSERT_EQ(VectorParser().ExportVectors(names[f], conditions, &database, text, 0, nullptr, "SET", "S"), 0);
        std::ifstream in(cDirectory / names[f]);
        files[refused][f].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
      // The dump's header holds the time it was written.
      files[refused][1].erase(0, files[refused][1].find("$enddefinitions"));
    }
    EXPECT_TRUE(stored[0] == stored[1]);
    EXPECT_TRUE(files[0][0] == files[1][0]);
    EXPECT_TRUE(files[0][1] == files[1][1]);
    EXPECT_GT(files[0][1].size(), 100u);
  }
}

// Rows are turned 64 at a time into blocks of 8192 vectors at this width: a section of whole
// batches, of whole blocks, or of a few rows more or less stores every row.
TEST_F(VectorFileRowsTest, SectionsEndingAtOrNextToTheEndOfAChunkStoreEveryRow) {
  for (const unsigned rows : {1u, 63u, 4095u, 4096u, 4097u, 8192u, 8256u}) {
    std::string expected = "width 1024 length " + std::to_string(rows) + " coding 01 semantic 1:";
    EXPECT_EQ(Import(ManyHexRows(rows, expected)), "0") << rows;
    EXPECT_TRUE(Stored("S") == expected) << rows;
  }
}

// A temporary file that takes none of the parked blocks, or only the first, ends the import
// with its condition, whether the block that does not fit is parked while rows are still read
// or with the rows turned at the end; the segment stored before keeps its rows.
TEST_F(VectorFileRowsTest, ATemporaryFileThatTakesNoMoreRowsEndsTheImportAndKeepsTheStoredRows) {
  ASSERT_EQ(Import(VectorRowsBlock("", "  0110\n  1001\n")), "0");
  const std::string before = Stored("S");
  constexpr rlim_t kBlock = 1024 * (1024 + 64);  // a parked block of 8192 vectors of 1024 traces
  const struct {
    unsigned rows;
    rlim_t bytes;
  } cases[] = {{17000, 0}, {17000, 4096}, {17000, kBlock + kBlock / 2}, {12288, 0}};
  for (const auto& c : cases) {
    std::string unused;
    const std::string text = ManyHexRows(c.rows, unused);
    std::string outcome;
    {
      const FileSizeLimit limit(c.bytes);
      outcome = Import(text);
    }
    EXPECT_EQ(outcome, "2 DB_PARSER_TMPFILE_OPEN_FAIL") << c.rows << " " << c.bytes;
    EXPECT_EQ(Stored("S"), before) << c.rows << " " << c.bytes;
  }
}

}  // namespace
