// scanner_fuzz.cpp - libFuzzer target: the four scanners over any bytes, with progress and bound checks
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "parser/scanners.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Reads every token; each token but the terminator must consume bytes, so a
// text of n bytes gives at most n + 1 tokens.
template <class Scanner>
void ScanAll(const Dstring& text) {
  ConditionList conditions;
  ConditionListLoader loader(conditions);
  Scanner scanner(text, loader);
  for (unsigned long count = 0;; ++count) {
    Check(count <= text.length() + 1);
    const unsigned long before = scanner.getColumn();
    ScannerBase::Token token;
    const ExState state = scanner.gettoken(token);
    Check(state >= 0 && state <= 2);
    Check(std::strlen(scanner.getMnemonic()) <= ScannerBase::kMnemonicLength);
    Check(scanner.getDstring().length() <= text.length());
    Check(scanner.getStringBeforeColumn(20).length() <= 26);
    if (state >= 2 || token == ScannerBase::PROGRAM_MESSAGE_TERMINATOR) break;
    Check(scanner.getColumn() > before && scanner.getColumn() <= text.length());
    ExState converted;
    switch (token) {
      case ScannerBase::DECIMAL_NUMERIC_PROGRAM_DATA:
      case ScannerBase::DECIMAL_NUMERIC_NR1:
      case ScannerBase::DECIMAL_NUMERIC_NR2:
      case ScannerBase::DECIMAL_NUMERIC_NR3:
        scanner.getDoubleAsInt32(converted);
        scanner.getDoubleAsUint32(converted);
        scanner.getDoubleAsFloat(converted);
        break;
      case ScannerBase::STRING_PROGRAM_DATA:
        scanner.convertHexBin();
        break;
      default:
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Dstring text;
  text.setbin(reinterpret_cast<const char*>(data), size);
  ScanAll<ScannerCommand>(text);
  ScanAll<ScannerOutput>(text);
  ScanAll<ScannerExpression>(text);
  ScanAll<ScannerChannelList>(text);
  return 0;
}
