// messagefilewriter.cpp - lays out catalogue messages as the message file errmsg.bin
#include "messagefilewriter.h"

#include "basetypes/messagefileformat.h"
#include "catalogue.h"

#include <cstdint>

namespace {

bool IsPrime(std::uint32_t n) {
  if (n < 2) return false;
  for (std::uint32_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

std::size_t Digits(std::size_t value) { return std::to_string(value).size(); }

std::string Record(const CatalogueEntry& entry) {
  std::string record = entry.token + "\n" + std::to_string(entry.args) + "\n";
  if (entry.args != 0) record += "\n";  // a line the reader skips
  record += std::to_string(entry.id) + "\n" + messagefile::kLevelWords[entry.level] + "\n" +
            entry.text + "\n";
  return record;
}

}  // namespace

std::string WriteMessageFile(const std::vector<CatalogueEntry>& entries) {
  // A prime slot count makes every step visit all slots; twice the number of
  // records keeps probe sequences short and leaves empty slots.
  auto slots = static_cast<std::uint32_t>(2 * entries.size() + 1);
  while (!IsPrime(slots)) ++slots;
  const std::uint32_t step = slots > 7 ? 7 : 1;

  std::vector<std::string> records;
  std::size_t recordBytes = 0;
  for (const CatalogueEntry& entry : entries) {
    records.push_back(Record(entry));
    recordBytes += records.back().size();
  }

  // The table starts right after the header, whose length depends on the
  // table offset and the slot width; the width must fit the largest record
  // offset, which depends on both. Settle them together.
  auto header = [&](std::size_t width, std::size_t tableOffset) {
    return std::string(messagefile::kHeaderLine) + "\n" + std::to_string(slots) + "\n" +
           std::to_string(step) + "\n" + std::to_string(width) + "\n" +
           std::to_string(tableOffset) + "\n";
  };
  std::size_t width = 2;  // at least the empty slot's line "0"
  std::size_t tableOffset = 0;
  for (;;) {
    while (header(width, tableOffset).size() != tableOffset)
      tableOffset = header(width, tableOffset).size();
    const std::size_t lastRecord = tableOffset + slots * width + recordBytes -
                                   (records.empty() ? 0 : records.back().size());
    if (Digits(lastRecord) + 1 <= width) break;
    width = Digits(lastRecord) + 1;
  }

  std::vector<std::size_t> table(slots, 0);
  std::size_t offset = tableOffset + slots * width;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::uint32_t slot = messagefile::Hash(entries[i].token.c_str(), slots);
    while (table[slot] != 0) slot = (slot + step) % slots;
    table[slot] = offset;
    offset += records[i].size();
  }

  std::string file = header(width, tableOffset);
  for (std::size_t slotOffset : table) {
    std::string line = std::to_string(slotOffset) + "\n";
    line.resize(width, ' ');
    file += line;
  }
  for (const std::string& record : records) file += record;
  return file;
}
