// qzMessageTable.h - a component's message table: the texts of its failure codes, numbered on from
// its first code, and the error text that puts a code's message in front of a detail
//   constexpr const char* kTexts[] = {"General failure", "Method not implemented"};
//   const CqzMessageTable table{0xE0110001u, kTexts};
//   table.ErrorText(0xE0110002, "detail");  // "Method not implemented.\ndetail"
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "com/comtypes.h"

class CqzMessageTable {
 public:
  template <std::size_t N>
  constexpr CqzMessageTable(std::uint32_t firstCode, const char* const (&texts)[N])
      : first_(firstCode), texts_(texts), count_(N) {}

  // The message of one of the codes, null for any other.
  const char* Message(HRESULT code) const {
    const std::uint32_t index = static_cast<std::uint32_t>(code) - first_;
    return index < count_ ? texts_[index] : nullptr;
  }
  // The code's message, then ".\n" and the text when there is one; the text alone for a code
  // without a message.
  std::string ErrorText(HRESULT code, const std::string& text) const {
    const char* message = Message(code);
    if (message == nullptr) return text;
    return text.empty() ? std::string(message) : std::string(message) + ".\n" + text;
  }

 private:
  std::uint32_t first_;
  const char* const* texts_;
  std::size_t count_;
};
