// dataconvmapping.cpp - the coding and mapping texts of a coding conversion
#include "segments/dataconvmapping.h"

#include <cctype>
#include <string>

Dstring ConversionCoding(const Dstring& label) {
  const std::string text = label.c_str();
  // Built anew rather than inserted into: GCC's release build warns on the insertion.
  const std::string coding = text.size() == 3 ? text.substr(0, 1) + " " + text.substr(1) : text;
  return Dstring(coding.c_str());
}

Dstring ConversionStates(const Dstring& oldCoding) {
  std::string states;
  for (const char* c = oldCoding.c_str(); *c; ++c)
    if (*c != ' ') states += *c;
  return Dstring(states.c_str());
}

std::vector<std::uint16_t> DefaultConversionChoices(std::size_t states) {
  std::vector<std::uint16_t> choices(states, kChoose0);
  if (!choices.empty()) choices.back() = kChoose1;
  return choices;
}

Dstring ConversionMapping(const Dstring& oldCoding, const std::vector<std::uint16_t>& choices) {
  std::string mapping;
  std::size_t state = 0;
  for (const char* c = oldCoding.c_str(); *c; ++c) {
    if (*c == ' ') {
      mapping += '0';
      continue;
    }
    const std::uint16_t choice = state < choices.size() ? choices[state] : std::uint16_t{kChoose0};
    mapping += choice == kChooseX ? 'x' : choice == kChoose1 ? '1' : '0';
    ++state;
  }
  return Dstring(mapping.c_str());
}

const char* StateIconName(char state) {
  switch (std::toupper(static_cast<unsigned char>(state))) {
    case '0': return "Icon0";
    case '1': return "Icon1";
    case 'X': return "IconX";
    case 'L': return "IconL";
    case 'H': return "IconH";
    case 'Z': return "IconZ";
    case 'G': return "IconG";
    case 'R': return "IconR";
    case 'K': return "IconK";
    case 'M': return "IconM";
    case 'N': return "IconN";
    case 'I': return "Iconi";
    case 'P': return "IconP";
    default: return nullptr;
  }
}
