// defaultidstrings.cpp - the built-in identification strings of modules that report none
#include "core/descriptions/defaultidstrings.h"

#include "basetypes/dstring.h"

#include <string>
#include <vector>

namespace {

// One module product: what its identification string reports when the module says nothing.
struct DefaultIdRow {
  const char* productWithOption;
  const char* product;      // item 1
  const char* thirdItem;    // item 2; "" when empty
  const char* optionList;   // item 3
  std::vector<const char*> frontEnds;  // types of the front-end slots; "0" for an empty slot
};

const std::vector<DefaultIdRow>& Rows() {
  static const std::vector<DefaultIdRow> rows = {
      {"R2396A", "R2396", "00", "<>", {"R2393", "R2393", "R2393", "R2393"}},
      {"R2350B", "R2350B", "", "<>", {"FE_R2350"}},
      {"R2353A", "R2353A", "", "<>", {"FE_R2350"}},
      {"R2357A", "R2357A", "", "<>", {"FE_R2350"}},
      {"R2318A", "R2318", "00", "<>", {"R2316", "R2319"}},
      {"R2318B", "R2318B", "00", "<>", {"R2316B", "R2319B"}},
      {"R2311A", "R2311A", "00", "<>", {"FE_R2311"}},
      {"R2314A", "R2314A", "00", "<>", {"FE_R2314"}},
      {"R2313A", "R2313A", "00", "<>", {"FE_R2313"}},
      {"R2313B", "R2313B", "00", "<>", {"FE_R2313B"}},
      {"R2317A", "R2317A", "00", "<>", {"FE_R2317"}},
      {"R2317B", "R2317B", "00", "<>", {"FE_R2317B"}},
      {"R2385A#001", "R2385A", "00", "<#001>", {"FE_R2385A", "0"}},
      {"R2385A#002", "R2385A", "00", "<#002>", {"FE_R2385A", "0"}},
      {"R2388A", "R2388A", "00", "<>", {"FE_R2388A", "0"}},
      {"R2388A#001", "R2388A", "00", "<#001>", {"FE_R2388A", "0"}},
      {"R2388A#002", "R2388A", "00", "<#002>", {"FE_R2388A", "0"}},
      {"R2388A#003", "R2388A", "00", "<#003>", {"FE_R2388A", "0"}},
      {"R2388A#004", "R2388A", "00", "<#004>", {"FE_R2388A", "0"}},
      {"S2313A", "S2313A", "00", "<>", {"FE_S2313A", "FE_S2313A"}},
      {"R2338A", "R2338A", "00", "<>", {"FE_R2338"}},
      {"R2336A", "R2336A", "00", "<>", {"FE_R2336"}},
      {"S2346A", "S2346A", "00", "<>", {"FE_S2346A"}},
      {"S2349A", "S2349A", "00", "<>", {"FE_S2349A"}},
  };
  return rows;
}

// The clock modules' strings end with a blank before the closing bracket.
bool IsClockProduct(const std::string& product) {
  return product == "R2350B" || product == "R2353A" || product == "R2357A";
}

std::string BuildIdString(const DefaultIdRow& row) {
  const std::string third = row.thirdItem;
  std::string id = "<VELMORA TECHNOLOGIES, ";
  id += row.product;
  id += ",";
  id += third.empty() ? " " : third;
  id += ", ";
  id += row.optionList;
  id += ", \"\",Module Software Version = 0.00, Boot Loader Version = 0.0,";
  // R2396A's front ends carry no second field although the module's third item is "00".
  const bool secondFieldOnFrontEnds = third == "00" && std::string(row.product) != "R2396";
  for (std::size_t i = 0; i < row.frontEnds.size(); ++i) {
    const std::string type = row.frontEnds[i];
    if (i) id += ",";
    id += "<" + type + ",";
    id += secondFieldOnFrontEnds && type != "0" ? "00" : " ";
    id += ", <>, \"\">";
  }
  id += IsClockProduct(row.product) ? " >" : ">";
  return id;
}

}  // namespace

bool FindDefaultIdString(const Dstring& productWithOption, Dstring& id) {
  for (const DefaultIdRow& row : Rows()) {
    if (productWithOption != row.productWithOption) continue;
    id = BuildIdString(row).c_str();
    return true;
  }
  return false;
}
