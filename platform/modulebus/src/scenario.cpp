// scenario.cpp - reading a scenario file into the simulated bus
#include "modulebus/scenario.h"

#include "modulebus/module_bus.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace modulebus {

namespace {

// The next word, or the next text in double quotes.
bool NextWord(std::istringstream& line, std::string& word) {
  word.clear();
  line >> std::ws;
  if (line.peek() != '"') return static_cast<bool>(line >> word);
  line.get();
  return static_cast<bool>(std::getline(line, word, '"'));
}

bool NextNumber(std::istringstream& line, unsigned long& value) {
  std::string word;
  if (!NextWord(line, word) || word.empty()) return false;
  char* end = nullptr;
  value = std::strtoul(word.c_str(), &end, 0);
  return *end == '\0';
}

// Appends the text as a length-prefixed field: a big-endian length word counting the
// terminating zero, then the text and zeros up to a whole number of words.
void AppendTextField(std::vector<std::uint8_t>& block, const std::string& text) {
  const std::uint32_t n = static_cast<std::uint32_t>(text.size() + 1);
  for (int shift = 24; shift >= 0; shift -= 8) block.push_back(static_cast<std::uint8_t>(n >> shift));
  std::string field = text;
  field.resize((n + 3) / 4 * 4, '\0');
  block.insert(block.end(), field.begin(), field.end());
}

bool ReadReaction(std::istringstream& line, Reaction& reaction) {
  std::vector<std::uint8_t> texts;
  std::string kind;
  while (NextWord(line, kind)) {
    std::string word;
    if (!NextWord(line, word)) return false;
    if (kind == "statuses") {
      std::istringstream list(word);
      std::string status;
      while (std::getline(list, status, ',')) reaction.statuses.push_back(std::strtoul(status.c_str(), nullptr, 0));
    } else if (kind == "read") {
      const std::size_t equals = word.find('=');
      if (equals == std::string::npos) return false;
      reaction.reads.emplace_back(std::strtoul(word.substr(0, equals).c_str(), nullptr, 0),
                                  static_cast<std::uint32_t>(std::strtoul(word.c_str() + equals + 1, nullptr, 0)));
    } else if (kind == "error") {
      reaction.errors.push_back(word);
    } else if (kind == "text") {
      AppendTextField(texts, word);
    } else {
      return false;
    }
  }
  if (!texts.empty()) reaction.blocks.push_back(std::move(texts));
  return true;
}

bool ReadStatement(Bus& bus, std::istringstream& line, const std::string& statement) {
  std::string interface;
  unsigned long address = 0;
  if (!NextWord(line, interface) || !NextNumber(line, address)) return false;
  if (statement == "module") {
    ModuleSpec spec{interface, address};
    unsigned long cage = 0;
    if (!NextNumber(line, spec.manufacturer) || !NextNumber(line, spec.model) ||
        !NextNumber(line, cage) || !NextNumber(line, spec.slot))
      return false;
    spec.cage = cage;
    bus.AddModule(spec);
    return true;
  }
  SimModule module = bus.Module(interface, address);
  if (statement == "register16") {
    unsigned long reg = 0, value = 0;
    if (!NextNumber(line, reg) || !NextNumber(line, value)) return false;
    module.Set16(reg, static_cast<unsigned short>(value));
    return true;
  }
  if (statement == "on") {
    unsigned long reg = 0, value = 0;
    Reaction reaction;
    if (!NextNumber(line, reg) || !NextNumber(line, value) || !ReadReaction(line, reaction)) return false;
    module.OnCommand(reg, value, reaction);
    return true;
  }
  if (statement == "texts") {
    std::string first, second;
    if (!NextWord(line, first) || !NextWord(line, second)) return false;
    Reaction reaction;
    reaction.blocks.emplace_back();
    AppendTextField(reaction.blocks.back(), first);
    AppendTextField(reaction.blocks.back(), second);
    module.OnCommand(402, 0, reaction);
    return true;
  }
  return false;
}

}  // namespace

bool LoadScenario(Bus& bus, const std::string& path, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "cannot open the scenario " + path;
    return false;
  }
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    const std::size_t comment = text.find('#');
    if (comment != std::string::npos && text.find('"') > comment) text.erase(comment);
    std::istringstream line(text);
    std::string statement;
    if (!(line >> statement)) continue;
    if (!ReadStatement(bus, line, statement)) {
      error = path + ":" + std::to_string(number) + ": cannot read \"" + text + "\"";
      return false;
    }
  }
  return true;
}

bool LoadScenarioFromEnvironment(Bus& bus, std::string& error) {
  const char* path = std::getenv(kScenarioVariable);
  return !path || !*path || LoadScenario(bus, path, error);
}

}  // namespace modulebus
