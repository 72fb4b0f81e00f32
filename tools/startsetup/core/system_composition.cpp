// system_composition.cpp - module groups of the frames and the systems made of them
#include "startsetup/system_builder.h"

#include "startsetup/module_models.h"

#include <new>

namespace startsetup {

namespace {

bool IsStarter(int code) {
  switch (code) {
  case 698: case 703: case 716:  // clock modules
  case 709: case 717:            // multiplexers
  case 710: case 718:            // demultiplexers
  case 752: case 753:            // R2338A, R2336A
    return true;
  default:
    return false;
  }
}

bool EndsGroup(int code) {
  return code == 0 || (IsStarter(code) && code != 752 && code != 753);
}

int SlotWidth(int code) {
  return code == 709 || code == 710 ? 3 : code == 716 ? 2 : 1;
}

bool StartsWith(const Dstring& text, const char* prefix) {
  return std::string(text.c_str()).rfind(prefix, 0) == 0;
}

// Front-end counts of a group's count pass, by the flag they set at 16.
struct FrontEndCounts {
  int r2316 = 0;   // R2316, R2316A
  int r2319 = 0;   // R2319, R2319A
  int r2316b = 0;
  int r2319b = 0;
  void Count(const Dstring& name) {
    if (name == "R2316" || name == "R2316A") ++r2316;
    if (name == "R2319" || name == "R2319A") ++r2319;
    if (name == "R2316B") ++r2316b;
    if (name == "R2319B") ++r2319b;
  }
  int Flags() const {
    constexpr int kEnough = 16;
    return (r2316 >= kEnough ? 1 : 0) | (r2319 >= kEnough ? 2 : 0) |
           (r2316b >= kEnough ? 16 : 0) | (r2319b >= kEnough ? 32 : 0);
  }
};

// One mark per frame for the passes that pair groups of different frames; empty when the
// memory cannot be had.
bool AllocateMarks(std::vector<bool>& marks, int frames, ConfigLog& log) {
  try {
    marks.assign(static_cast<std::size_t>(frames), false);
    return true;
  } catch (const std::bad_alloc&) {
    log.Write("System Build Error ", "cannot allocate memory in CreateComplexSystems");
    return false;
  }
}

}  // namespace

std::string CSystemBuilder::Letters() const {
  std::string letters(1, firstLetter_);
  if (secondLetter_) letters += secondLetter_;
  return letters;
}

void CSystemBuilder::AdvanceLetters() {
  if (firstLetter_ != 'Z') {
    ++firstLetter_;
    return;
  }
  firstLetter_ = 'A';
  secondLetter_ = secondLetter_ == 0 || secondLetter_ == 'Z' ? 'A' : static_cast<char>(secondLetter_ + 1);
}

void CSystemBuilder::BuildSystemLines(DstringList& lines) {
  groups_.clear();
  groupCount_ = 0;
  try {
    groups_.resize(static_cast<std::size_t>(multiplexers_ + r2338Modules_ + clockModules_));
  } catch (const std::bad_alloc&) {
    groups_.clear();
  }
  for (int frame = 0; frame < framesUsed_ && frame < FramesAllocated(); ++frame)
    GroupFrameModules(frame);
  CreateComplexSystems(groupCount_, framesUsed_, lines);
  CreateSimpleSystems(groupCount_, lines);
  CreateMultiFrameSystems(groupCount_, framesUsed_, lines);
  WriteDemoSystems(lines);
}

void CSystemBuilder::GroupFrameModules(int frame) {
  suffix_.clear();
  const auto& slots = frames_[static_cast<std::size_t>(frame)];
  auto code = [&](int slot) { return ModelRow(slots[static_cast<std::size_t>(slot)].modelRow).modelCode; };
  for (int starter = 1; starter < kSlotsPerFrame; ++starter) {
    if (!IsStarter(code(starter))) continue;
    if (groupCount_ >= static_cast<int>(groups_.size())) return;
    ModuleGroup& group = groups_[static_cast<std::size_t>(groupCount_)];

    FrontEndCounts counts;
    int slot = starter;
    do {
      const SlotEntry& entry = slots[static_cast<std::size_t>(slot)];
      for (unsigned long i = 0; i < entry.frontEnds.length(); ++i) counts.Count(entry.frontEnds[i]);
      switch (code(slot)) {
      case 709: suffix_ = "_13A"; group.flags |= 8; ++group.multiplexers; break;
      case 717: suffix_ = "_13B"; group.flags |= 8; ++group.multiplexers; break;
      case 710: suffix_ = "_17A"; group.flags |= 4; ++group.multiplexers; break;
      case 718: suffix_ = "_17B"; group.flags |= 4; ++group.multiplexers; break;
      default: break;
      }
      ++slot;
    } while (slot < kSlotsPerFrame && !EndsGroup(code(slot)));
    group.flags |= counts.Flags();

    slot = starter;
    do {
      const SlotEntry& entry = slots[static_cast<std::size_t>(slot)];
      Dstring name;
      name.sprintf("%s_%02d", ModelRow(entry.modelRow).name, entry.instance);
      group.names.append(name);
      if (group.components++ == 0) {
        group.frame = frame;
        group.starterCode = code(slot);
      }
      slot += SlotWidth(code(slot));
    } while (slot < kSlotsPerFrame && !EndsGroup(code(slot)));
    ++groupCount_;
  }
}

void CSystemBuilder::CreateComplexSystems(int groups, int frames, DstringList& lines) {
  if (groups == 1) return;
  std::vector<bool> marks;
  if (!AllocateMarks(marks, frames, log_)) return;
  for (int a = 0; a < groups; ++a) {
    ModuleGroup& first = groups_[static_cast<std::size_t>(a)];
    if ((first.components == 1 && (first.flags & 4)) || (first.flags & 8)) first.used = true;
    if (a == groups - 1 || first.starterCode == 0) continue;
    marks.assign(marks.size(), false);
    marks[static_cast<std::size_t>(first.frame)] = true;
    for (int b = a + 1; b < groups; ++b) {
      ModuleGroup& second = groups_[static_cast<std::size_t>(b)];
      if (marks[static_cast<std::size_t>(second.frame)] &&
          second.multiplexers != second.components)
        continue;
      const ModuleGroup* data = nullptr;
      const ModuleGroup* multiplexer = nullptr;
      if (first.flags & 4) {
        if (second.flags & (2 | 32)) { suffix_ = "_17A"; data = &second; multiplexer = &first; }
      } else if (first.flags & 8) {
        if (second.flags & (1 | 16)) { suffix_ = "_13A"; data = &second; multiplexer = &first; }
      } else if (first.flags & (2 | 32)) {
        if (second.flags & 4) { suffix_ = "_17A"; data = &first; multiplexer = &second; }
      } else if (first.flags & (1 | 16)) {
        if (second.flags & 8) { suffix_ = "_13A"; data = &first; multiplexer = &second; }
      }
      if (data) {
        first.used = second.used = true;
        WriteComplexSystem(*data, *multiplexer, lines);
      }
      suffix_.clear();
    }
  }
}

void CSystemBuilder::WriteComplexSystem(const ModuleGroup& data, const ModuleGroup& multiplexer,
                                        DstringList& lines) {
  DstringList components;
  for (unsigned long i = 0; i < data.names.length(); ++i) {
    const Dstring& name = data.names[i];
    if ((data.flags == 1 || data.flags == 2) && StartsWith(name, "R2318B")) continue;
    if ((data.flags == 16 || data.flags == 32) && StartsWith(name, "R2318A")) continue;
    components.append(name);
  }
  components.append(multiplexer.names);
  const std::string name = "KESS" + Letters() + suffix_;
  AppendSystem(name, components, false, true, lines);
  AppendSystem(name, components, true, true, lines);
  AdvanceLetters();
}

void CSystemBuilder::CreateSimpleSystems(int groups, DstringList& lines) {
  for (int g = 0; g < groups; ++g) {
    const ModuleGroup& group = groups_[static_cast<std::size_t>(g)];
    if (group.used) continue;
    const std::string name = "KESS" + Letters() + suffix_;
    AppendSystem(name, group.names, false, false, lines);
    AppendSystem(name, group.names, true, false, lines);
    AdvanceLetters();
  }
}

void CSystemBuilder::CreateMultiFrameSystems(int groups, int frames, DstringList& lines) {
  if (groups == 1) return;
  std::vector<bool> marks;
  if (!AllocateMarks(marks, frames, log_)) return;
  constexpr int kMostJoined = 2;
  for (int a = 0; a < groups - 1; ++a) {
    const ModuleGroup& first = groups_[static_cast<std::size_t>(a)];
    if (first.starterCode == 0 || first.used) continue;
    marks.assign(marks.size(), false);
    DstringList components(first.names);
    marks[static_cast<std::size_t>(first.frame)] = true;
    int joined = 0;
    for (int b = a + 1; b < groups; ++b) {
      const ModuleGroup& other = groups_[static_cast<std::size_t>(b)];
      if (marks[static_cast<std::size_t>(other.frame)] || other.starterCode != first.starterCode ||
          other.used)
        continue;
      if (++joined > kMostJoined) continue;
      components.append(other.names);
      marks[static_cast<std::size_t>(other.frame)] = true;
    }
    if (joined == 0) continue;
    const std::string name = "KESS" + Letters();
    AppendSystem(name, components, false, false, lines);
    AppendSystem(name, components, true, false, lines);
    AdvanceLetters();
  }
}

void CSystemBuilder::AppendSystem(const std::string& name, const DstringList& components,
                                  bool offline, bool withNote, DstringList& lines) const {
  const std::string own = offline ? "_OFF" : "";
  lines.append(Dstring("// Start of system definition "));
  lines.append(Dstring("//"));
  lines.append(Dstring(("// SYSTEM " + name + (offline ? "  \"OFFLINE\"" : "  \"ONLINE\"")).c_str()));
  lines.append(Dstring("//"));
  if (withNote) {
    lines.append(Dstring(("// Note: The system name KESSX_13A/17A" + own +
                          " may also appear for R2313B/17B Modules").c_str()));
    lines.append(Dstring("//"));
  }
  lines.append(Dstring(("SYSTEM " + name + own).c_str()));
  for (const char* line : {" {", " COMPONENTS", "  {"}) lines.append(Dstring(line));
  for (unsigned long i = 0; i < components.length(); ++i)
    lines.append(Dstring(("  " + std::string(components[i].c_str()) + own).c_str()));
  for (const char* line : {"  }", " }", "// End of system definition ", " "})
    lines.append(Dstring(line));
}

}  // namespace startsetup
