// messagefilewriter_test.cpp - layout of the message file that the catalogue compiler writes
#include "messagefilewriter.h"

#include "basetypes/messagefileformat.h"
#include "catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// Checks the text that WriteMessageFile returns: a header line, a line-based head with four
// numbers, a table of fixed-width cells and then the records. ReadLayout takes the head and table
// apart, and the tests follow the table's offsets to the records. A cell holds the offset of a
// record from the start of the file, or 0 when its slot is free.
struct Layout {
  long slots, step, width, tableOffset;
  std::vector<long> table;
};

Layout ReadLayout(const std::string& file) {
  std::istringstream in(file);
  std::string header;
  std::getline(in, header);
  EXPECT_EQ(header, messagefile::kHeaderLine);
  Layout layout{};
  in >> layout.slots >> layout.step >> layout.width >> layout.tableOffset;
  for (long slot = 0; slot < layout.slots; ++slot) {
    // Equal widths let a slot be found by arithmetic: slot 3 starts 3 * width characters into the
    // table.
    const std::string cell = file.substr(layout.tableOffset + slot * layout.width, layout.width);
    EXPECT_NE(cell.find('\n'), std::string::npos) << "slot " << slot;
    // The first character that is no digit must be the line break, so nothing else stands before
    // it.
    EXPECT_EQ(cell.find_first_not_of("0123456789"), cell.find('\n')) << "slot " << slot;
    layout.table.push_back(std::stol(cell));
  }
  return layout;
}

long Gcd(long a, long b) { return b == 0 ? a : Gcd(b, a % b); }

// Odd entries take one argument and have the slot for it, so ARGS and template agree in each
// entry.
std::vector<CatalogueEntry> Entries(int count) {
  std::vector<CatalogueEntry> entries;
  for (int i = 0; i < count; ++i)
    entries.push_back({"TOKEN_" + std::to_string(i), i % 2, 1000L + i, i % 4,
                       i % 2 ? "Value @1" : "Plain text", "t.msg", i + 2});
  return entries;
}

class WriterLayoutTest : public testing::TestWithParam<int> {};

TEST_P(WriterLayoutTest, TableHoldsEveryRecordAndFreeSlots) {
  const std::vector<CatalogueEntry> entries = Entries(GetParam());
  const std::string file = WriteMessageFile(entries);
  const Layout layout = ReadLayout(file);

  std::istringstream head(file);
  std::string line;
  for (int i = 0; i < 5; ++i) std::getline(head, line);
  // The head is exactly five lines long and the table follows at once.
  EXPECT_EQ(static_cast<long>(head.tellg()), layout.tableOffset);
  // With no common divisor, repeated steps from any slot visit every slot before returning to the
  // first.
  EXPECT_EQ(Gcd(layout.step, layout.slots), 1);
  // The table stays less than half full, and even an empty catalogue gets one slot.
  EXPECT_GE(layout.slots, 2L * GetParam() + 1);

  std::set<std::string> tokens;
  long empty = 0;
  for (long offset : layout.table) {
    // 0 can mark a free slot because the header line occupies the start of the file.
    if (offset == 0) {
      ++empty;
      continue;
    }
    // The cell must hold the digits and the line break after them.
    EXPECT_LE(static_cast<long>(std::to_string(offset).size()) + 1, layout.width);
    tokens.insert(file.substr(offset, file.find('\n', offset) - offset));
  }
  EXPECT_GE(empty, 1);
  // Together with the count below, this shows that each record is reachable from the table.
  EXPECT_EQ(tokens.size(), entries.size());
  for (const CatalogueEntry& entry : entries) EXPECT_EQ(tokens.count(entry.token), 1u) << entry.token;
}

INSTANTIATE_TEST_SUITE_P(Counts, WriterLayoutTest, testing::Values(0, 1, 3, 200, 3000));

TEST(MessageFileWriter, RecordsFollowTheTableInCatalogueOrder) {
  const std::vector<CatalogueEntry> entries = {
      {"FIRST", 0, 1000, 3, "Plain", "t.msg", 2},
      {"SECOND", 2, 1001, 1, "@2 before @1", "t.msg", 3},
  };
  const std::string file = WriteMessageFile(entries);
  const Layout layout = ReadLayout(file);
  // The level is written as a word, so 3 becomes FATAL and 1 becomes WARNING.
  EXPECT_EQ(file.substr(layout.tableOffset + layout.slots * layout.width),
            "FIRST\n0\n1000\nFATAL\nPlain\n"
            "SECOND\n2\n\n1001\nWARNING\n@2 before @1\n");
}

}  // namespace
