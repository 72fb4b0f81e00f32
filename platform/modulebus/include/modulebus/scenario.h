// scenario.h - a simulated system described in a text file, for programs run as processes
#pragma once

#include <string>

namespace modulebus {

class Bus;

// The environment setting that names a scenario file; the I/O layer's simulated transport
// loads it into the shared bus when it is made.
inline constexpr char kScenarioVariable[] = "VYRKESSBUSSCENARIO";

// Adds the modules and scripts of the scenario to the bus. One statement per line, '#' starts
// a comment, words are separated by blanks, texts stand in double quotes:
//   module <interface> <address> <manufacturer> <model> <cage> <slot>
//   register16 <interface> <address> <register> <value>
//   on <interface> <address> <register> <value> <reaction>...
//   texts <interface> <address> "<first text>" "<second text>"
// A reaction of "on" (queued every time that value is written into that register, or a
// complex write of that command with that parameter) is "statuses <s>,<s>,...",
// "read <register>=<word>", "error "<text>"" or "text "<text>""; the texts of one reaction
// form one answer block of length-prefixed fields (a length word counting the terminating
// zero, the text padded with zeros to whole words). "texts" makes the module answer the
// command 402 with parameter 0 with the two texts as such a block.
// False with the line's number and what is wrong in `error` when a line cannot be read.
bool LoadScenario(Bus& bus, const std::string& path, std::string& error);

// LoadScenario of the file the environment names; true when none is named.
bool LoadScenarioFromEnvironment(Bus& bus, std::string& error);

}  // namespace modulebus
