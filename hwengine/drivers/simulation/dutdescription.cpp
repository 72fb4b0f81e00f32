// dutdescription.cpp - reading the description of the simulated device under test
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "hwengine/drivers/simulateddut.h"
#include "drivers/simulation/loadtext.h"

namespace simulateddut {
namespace {

struct LineReader {
  int line;
  std::string problem;

  bool Fail(const std::string& reason) {
    problem = "line " + std::to_string(line) + ": " + reason;
    return false;
  }

  bool Number(const std::string& key, const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value))
      return Fail("\"" + key + "\" needs a number, not \"" + text + "\"");
    return true;
  }

  bool NotNegative(const std::string& key, const std::string& text, double& value) {
    if (!Number(key, text, value)) return false;
    return value >= 0.0 || Fail("\"" + key + "\" must not be negative");
  }

  bool Sines(const std::string& text, std::vector<SineJitter>& sines) {
    sines.clear();
    std::stringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');) {
      const std::size_t colon = part.find(':');
      if (colon == std::string::npos) return Fail("\"sine\" needs FREQUENCY:AMPLITUDE");
      SineJitter sine;
      if (!NotNegative("sine", part.substr(0, colon), sine.frequency) ||
          !NotNegative("sine", part.substr(colon + 1), sine.amplitude))
        return false;
      sines.push_back(sine);
    }
    return true;
  }

  // One KEY=VALUE (or the word clock) of a link or cable.
  bool Setting(const std::string& word, Link& link, double* delay) {
    if (word == "clock") {
      link.clock = true;
      return true;
    }
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) return Fail("\"" + word + "\" is no KEY=VALUE");
    const std::string key = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);
    if (key == "delay" && delay != nullptr) return Number(key, value, *delay);
    if (key == "eye") return Number(key, value, link.eyeCentre);
    if (key == "dj") return NotNegative(key, value, link.deterministicJitter);
    if (key == "rj") return NotNegative(key, value, link.randomJitter);
    if (key == "sine") return Sines(value, link.sineJitter);
    if (key == "zero") return Number(key, value, link.zeroLevel);
    if (key == "one") return Number(key, value, link.oneLevel);
    if (key == "noise") {
      if (!NotNegative(key, value, link.zeroNoise)) return false;
      link.oneNoise = link.zeroNoise;
      return true;
    }
    if (key == "zeronoise") return NotNegative(key, value, link.zeroNoise);
    if (key == "onenoise") return NotNegative(key, value, link.oneNoise);
    if (key == "ber") {
      if (!NotNegative(key, value, link.floorErrorRatio)) return false;
      return link.floorErrorRatio <= 0.5 || Fail("\"ber\" must not exceed 0.5");
    }
    return Fail("unknown setting \"" + key + "\"");
  }

  bool Levels(const Link& link) {
    return link.oneLevel > link.zeroLevel || Fail("the one level must lie above the zero level");
  }
};

// A connector id: clock group, module and connector, "0103001".
bool IsConnector(const std::string& text) {
  if (text.size() != 7) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

bool ReadDescription(const std::string& text, Description& description, std::string& problem) {
  description = Description();
  Link defaults;
  std::stringstream lines(text);
  LineReader reader{0, ""};
  for (std::string line; std::getline(lines, line);) {
    ++reader.line;
    std::stringstream words(line.substr(0, line.find('#')));
    std::string keyword;
    if (!(words >> keyword)) continue;
    bool read = true;
    if (keyword == "default") {
      Link link = defaults;
      for (std::string word; read && words >> word;) read = reader.Setting(word, link, nullptr);
      read = read && reader.Levels(link);
      if (read) defaults = link;
    } else if (keyword == "cable") {
      Cable cable;
      cable.link = defaults;
      cable.line = reader.line;
      if (!(words >> cable.generator >> cable.analyzer) || !IsConnector(cable.generator) ||
          !IsConnector(cable.analyzer)) {
        read = reader.Fail("a cable needs a generator and an analyzer connector id (\"0102001\")");
      } else if (cable.generator == cable.analyzer) {
        read = reader.Fail("a cable needs two different connectors");
      }
      for (const Cable& earlier : description.cables)
        if (read && earlier.analyzer == cable.analyzer)
          read = reader.Fail(cable.analyzer + " is fed already on line " +
                             std::to_string(earlier.line));
      for (std::string word; read && words >> word;)
        read = reader.Setting(word, cable.link, &cable.delay);
      read = read && reader.Levels(cable.link);
      if (read) description.cables.push_back(cable);
    } else {
      read = reader.Fail("\"" + keyword + "\" is neither default nor cable");
    }
    if (!read) {
      problem = reader.problem;
      description = Description();
      return false;
    }
  }
  return true;
}

bool Load(const std::string& path, std::string& problem) {
  Description description;
  if (!LoadText(path, problem, [&description](const std::string& text, std::string& reason) {
        return ReadDescription(text, description, reason);
      }))
    return false;
  Set(description);
  return true;
}

}  // namespace simulateddut
