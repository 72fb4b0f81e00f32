// patterncommands.cpp - the PATTern commands of the pattern worker: check, execute, query
#include <algorithm>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "hwengine/exportednames.h"
#include "rigmodel/lumiapplication.h"
#include "serialtester/modules/module.h"
#include "serialtester/patterns/pattern.h"
#include "serialtester/patterns/patternaccess.h"
#include "serialtester/patterns/patterntypes.h"

namespace {

// The numeric order is part of the logic. IsFileCommand tests 21 to 26 as a range, Execute treats
// everything from kUserLength up as a user pattern command, and Query answers an empty item for
// codes outside 21 to 32 and for the gap at 27. A new code has to fit these ranges.
enum PatternSubCode : int {
  kFormat = 16,
  kDensity = 17,
  kSelect = 18,
  kZeroRun = 19,
  kTrack = 20,
  kFileData = 21,
  kFileIData = 22,
  kFileLength = 23,
  kFileLabel = 24,
  kFileName = 25,
  kFileUse = 26,
  kUserLength = 28,
  kUserLabel = 29,
  kUserUse = 30,
  kUserData = 31,
  kUserIData = 32,
};

constexpr unsigned long kMaxZeroRun = 4294967295UL;

bool IsDataCommand(int sub) {
  return sub == kFileData || sub == kFileIData || sub == kUserData || sub == kUserIData;
}
bool IsIData(int sub) { return sub == kFileIData || sub == kUserIData; }
// kFileName is left out because it carries no file name: its query reads the name from the pattern
// object instead of resolving one.
bool IsFileCommand(int sub) { return sub >= kFileData && sub <= kFileUse && sub != kFileName; }

// The parameter count with the track given; with one fewer the track is A.
unsigned long FullCount(int sub, bool query) {
  // A write has one parameter more than the query because of its data block. A full kFileIData
  // write is track, name, start, count, block, which makes 5, and its query stops at count with 4.
  // 0 marks commands that take no track.
  switch (sub) {
    case kFileData: return query ? 2 : 3;
    case kFileIData: return query ? 4 : 5;
    case kUserData: return query ? 1 : 2;
    case kUserIData: return query ? 3 : 4;
    default: return 0;
  }
}

// Maps the packed value of the command, 1, 4 or 8 bits per data unit, to the format codes 1, 0 and
// 2. -1 means refused, which includes the 0 that a missing parameter reads as.
int FormatOfPackedValue(unsigned long value) {
  switch (value) {
    case 1: return 1;
    case 4: return 0;
    case 8: return 2;
    default: return -1;
  }
}

// Inverse of FormatOfPackedValue; a stored format other than 0 or 1 is answered as 8.
unsigned long PackedValueOfFormat(unsigned long format) {
  return format == 1 ? 1 : format == 0 ? 4 : 8;
}

// Data units of count bits in a format, counted in 64 bits: 0 bits give no unit.
std::uint64_t UnitsOfBits(std::uint64_t count, int format) {
  // The test for 0 must come first because count - 1 would wrap. The divisions round up: 5 bits in
  // format 0 give 4 / 4 + 1 = 2 units, 9 bits in format 2 give 8 / 8 + 1 = 2.
  if (count == 0) return 0;
  if (format == 0) return (count - 1) / 4 + 1;
  if (format == 2) return (count - 1) / 8 + 1;
  return count;
}

}  // namespace

// One command's parameters, with the track and the parameters after it sorted out.
struct LumiPattern::Command {
  // The user pattern number k is the third header item and defaults to 1 when the header is
  // shorter. Only a reference to the item's parameters is kept, so the item must outlive the
  // Command.
  Command(LumiTransActionItem& item, bool query)
      : sub(item.subCode), k(item.header.length() > 2 ? static_cast<int>(item.header[2].u()) : 1),
        parameters(item.parameters) {
    const unsigned long full = FullCount(sub, query);
    // Enough parameters for the full form mean that the first one is the track and the rest shift
    // by one. A kUserIData write with 4 parameters has its start at index 1 and its block at 3;
    // with 3 parameters they sit at 0 and 2.
    if (full != 0 && parameters.length() >= full) {
      track = static_cast<int>(parameters[0].u());
      base = 1;
    }
  }
  unsigned long Count() const { return parameters.length(); }
  bool Has(unsigned long i) const { return i < parameters.length(); }
  // A missing parameter reads as 0, so callers need no count check but cannot tell an absent value
  // from a sent 0.
  unsigned long UInt(unsigned long i) const { return Has(i) ? parameters[i].u() : 0; }
  std::string Text(unsigned long i) const {
    return Has(i) ? std::string(parameters[i].s().c_str(), parameters[i].s().length()) : std::string();
  }
  // The named file of a UFILe command, resolved in the user pattern folder.
  bool FilePath(const std::string& folder, PatternFile& file) const {
    // Only data commands can have a track before the name, so only they look at base; for the
    // others the name is parameter 0.
    return ResolvePatternFileName(folder, Text(IsDataCommand(sub) ? base : 0), file);
  }

  int sub;
  int k;
  DataParcel& parameters;
  int track = 0;
  unsigned long base = 0;
};

// Some commands that edit the current pattern run without a firmware transaction of their
// message; the flag is then set in one of its own.
ExState LumiPattern::MarkCurrentEdited(ConditionList& conditions) {
  // Sets the flag that a new selection clears again in Check.
  const DataItem one(1UL);
  if (Application()->TransactionOpen()) return SetOnPort(prNameLUMI_PATTERN_UPAT0_FLAG, one, conditions);
  return FirmwareAccess().SetPropertyItemCommitted(prNameLUMI_PATTERN_UPAT0_FLAG, port_, one, conditions);
}

// With k 0 and a user pattern selected, edits go to the object in memory; otherwise they go to a
// file. A pattern file selected by name does not count here.
bool LumiPattern::UsesPatternObject(int k) const {
  return k == 0 && patternType_ >= kPatternTypeUpat && patternType_ < kPatternTypeFile;
}

// Numbers 1 to 12 need their file to be present already. Number 0 stands for the current pattern
// and needs a user pattern or a named pattern file to be selected; CheckData is narrower and
// refuses the named file.
ExState LumiPattern::CheckUserPatternNumber(int k, ConditionList& conditions) {
  if (k > 12) return ReportCondition(conditions, "LUMI_UPAT_FILE_NAME_ERROR");
  if (k == 0) {
    if (patternType_ < kPatternTypeUpat || patternType_ > kPatternTypeFile)
      return ReportCondition(conditions, "LUMI_A_UPAT_IS_NOT_A_CURRENT_PATTERN_ERROR");
    return 0;
  }
  if (PatternFileState(PatternFile::AtPath(UserPatternFileName(userFolder_, k))) != PatternFilePresence::kPresent)
    return ReportPatternError(PtrnOpenFail, conditions);
  return 0;
}

// Checks a selection completely and writes it to the port properties; the loading itself is left
// to Execute. The select property is written after the file has been opened and read, so a file
// that cannot be opened leaves the old selection in place.
ExState LumiPattern::SelectPattern(const Command& command, ConditionList& conditions) {
  const int type = NormalizePatternType(static_cast<int>(command.UInt(0)));
  const int family = LumiPatternFamily(type);
  // Cleared on entry so that a 1 from an earlier selection cannot make Execute skip the load.
  selectionUnchanged_ = 0;
  ExState state = 0;
  // User patterns and named files skip this comparison, so selecting the same one again loads it
  // again.
  if (family != kPatternUser && family != kPatternFile) {
    unsigned long current = 0;
    state = ReadPatternProperty(prNameLUMI_PATTERN_SELECT, current, conditions, 0);
    if (state >= 2) return state;
    // The cache takes the type the port holds now, not the requested one, which goes to the port
    // at the end.
    patternType_ = NormalizePatternType(static_cast<int>(current));
    if (type == patternType_) {
      selectionUnchanged_ = 1;
      return 0;
    }
  }
  // Taking the maximum keeps the worst state seen so far: a 1 from one step survives a 0 from the
  // next, while 2 or more ends the method.
  state = std::max<ExState>(state, Application()->SetRunStopRequest(kind_, 1, conditions));
  if (state >= 2) return state;

  std::string name;
  PatternFile file;
  if (type == kPatternTypeFile) {
    name = command.Text(1);
  } else if (type >= 6 && type < kPatternTypeFile) {
    // The cached density index goes into the file name, so the same type can stand for different
    // files.
    name = PatternFileOfType(userFolder_, factoryFolder_, type, densityIndex_);
    file = PatternFile::AtPath(name);
  }
  unsigned long alternate = 0;
  if (type >= 6 && type <= kPatternTypeFile) {
    if (!HasPtrnEnding(name))
      return ReportCondition(conditions, "LUMI_PATTERN__NO_PTRN_ENDING", name.c_str());
    if (type == kPatternTypeFile && !ResolvePatternFileName(userFolder_, name, file))
      return ReportPatternError(PtrnOpenFail, conditions);
    std::uint32_t length = 0;
    // The file is opened only to read its pattern count and length and is not saved. More than one
    // pattern in it turns the alternate flag on.
    state = std::max<ExState>(state, WithPattern(nullptr, file, false, conditions, [&](UserPattern& p) {
      int count = 1;
      p.getTotalPatternCount(count);
      alternate = count > 1;
      p.getPatternLength(length);
      return 0;
    }));
    if (state >= 2) return state;
    state = std::max<ExState>(state, SetOnPort(prNameLUMI_PATTERN_MEMORY_LENGTH, DataItem(static_cast<unsigned long>(length)), conditions));
    if (state >= 2) return state;
    // For a named file this stores the name as it was sent, not the resolved path.
    state = std::max<ExState>(state, SetOnPort(prNameLUMI_PATTERN_SELECT_FILE_NAME, DataItem(Dstring(name.c_str())), conditions));
    if (state >= 2) return state;
  }
  // The analyzer has no alternate flag to set. Types without a file reach this point with
  // alternate still 0, which clears the flag.
  if (kind_ == kGeneratorKind) {
    state = std::max<ExState>(state, SetOnPort(prNameLUMI_PATTERN_ALTERNATE_FLAG, DataItem(alternate), conditions));
    if (state >= 2) return state;
  }
  for (const auto& [property, value] :
       {std::pair{&prNameLUMI_PATTERN_SELECT, static_cast<unsigned long>(type)},
        std::pair{&prNameLUMI_PATTERN_CHANGED_FLAG, 1UL}, std::pair{&prNameLUMI_RUN_STOP_REQUEST, 1UL}}) {
    state = std::max<ExState>(state, SetOnPort(*property, DataItem(value), conditions));
    if (state >= 2) return state;
  }
  return state;
}

// Rejects a data command before Execute touches anything in the pattern. With k 0 it works on the
// pattern object, otherwise on a file that is opened just for the check.
ExState LumiPattern::CheckData(const Command& command, ConditionList& conditions) {
  PatternFile file;
  UserPattern* object = nullptr;
  if (command.sub == kFileData || command.sub == kFileIData) {
    if (!command.FilePath(userFolder_, file)) return ReportPatternError(PtrnOpenFail, conditions);
    const PatternFilePresence presence = PatternFileState(file);
    if (presence == PatternFilePresence::kRefused) return ReportPatternError(PtrnOpenFail, conditions);
    // A missing file passes because WriteData lets kFileData start from an empty pattern. A
    // kFileIData write to it is not given that start, so its failure shows up in Execute.
    if (presence == PatternFilePresence::kMissing) return 0;
  } else if (command.k > 12) {
    return ReportCondition(conditions, "LUMI_UPAT_FILE_NAME_ERROR");
  } else if (command.k == 0) {
    if (patternType_ < kPatternTypeUpat || patternType_ >= kPatternTypeFile)
      return ReportCondition(conditions, "LUMI_A_UPAT_IS_NOT_A_CURRENT_PATTERN_ERROR");
    const ExState state = MarkCurrentEdited(conditions);
    if (state >= 2) return state;
    object = pattern_.get();
  } else {
    file = PatternFile::AtPath(UserPatternFileName(userFolder_, command.k));
    if (PatternFileState(file) != PatternFilePresence::kPresent) return ReportPatternError(PtrnOpenFail, conditions);
  }
  // A full write sets the pattern length from its own data, so only the partial write has to fit
  // into the existing length.
  if (!IsIData(command.sub)) return 0;
  return WithPattern(object, file, false, conditions, [&](UserPattern& p) -> ExState {
    std::uint32_t length = 0;
    p.getPatternLength(length);
    // Held in 64 bits so that the sum of two 32-bit values cannot wrap and slip past the length
    // test.
    const std::uint64_t start = command.UInt(command.base + (command.sub == kFileIData ? 1 : 0));
    const std::uint64_t bits = command.UInt(command.base + (command.sub == kFileIData ? 2 : 1));
    if (length >= start + bits) return 0;
    // With a length of 100, start 90 and 20 bits is a bad length, because 90 still lies inside the
    // pattern; start 100 with 1 bit is a bad start bit, as 100 < 101.
    return ReportCondition(conditions, length < start + 1 ? "LUMI_PATTERN_BAD_START_BIT" : "LUMI_PATTERN_BAD_LENGTH");
  });
}

// First half of a command: validates the parameters and writes the new values to the port
// properties. Execute does the loading and file writing afterwards and relies on the unchanged
// flags left here, so each case that has such a flag must set it on its normal path.
ExState LumiPattern::Check(LumiTransActionItem& item, ConditionList& conditions) {
  const Command command(item, false);
  switch (command.sub) {
    case kFormat: {
      // The packed value is the second parameter; a command without it reads 0 and is refused.
      const int format = FormatOfPackedValue(command.UInt(1));
      if (format < 0) return ReportCondition(conditions, "LUMI_PATTERN_BAD_PACKED_VALUE");
      return SetOnPort(prNameLUMI_PATTERN_PACKED_FORMAT, DataItem(static_cast<unsigned long>(format)), conditions);
    }
    case kDensity: {
      const int index = MarkDensityIndex(command.Has(0) ? command.parameters[0].f() : 0.0);
      if (index < 0) return ReportCondition(conditions, "LUMI_PATTERN_MARK_DENISITY_RG_ERR");
      unsigned long current = 0;
      ExState state = ReadPatternProperty(prNameLUMI_PATTERN_MARK_DENSITY, current, conditions, 0);
      if (state >= 2) return state;
      // Execute reloads nothing when this is set, so repeating the current density leaves the
      // running pattern alone.
      densityUnchanged_ = current == static_cast<unsigned long>(index);
      if (densityUnchanged_) return state;
      state = std::max<ExState>(state, SetOnPort(prNameLUMI_PATTERN_MARK_DENSITY, DataItem(static_cast<unsigned long>(index)), conditions));
      // The cache follows only once the port has taken the value, so the two do not drift apart on
      // a failed write.
      if (state < 2) densityIndex_ = index;
      return state;
    }
    case kSelect: {
      ExState state = SelectPattern(command, conditions);
      // Runs even when the selection was unchanged: selecting a pattern always drops the mark that
      // the current one was edited.
      if (state < 2) state = std::max<ExState>(state, SetOnPort(prNameLUMI_PATTERN_UPAT0_FLAG, DataItem(0UL), conditions));
      return state;
    }
    case kZeroRun: {
      unsigned long run = 0;
      if (command.Has(0) && command.parameters[0].ValueType() == DIfloatT) {
        // A float is a run length, and a parameter of another type only switches between 0 and the
        // largest run. The range tests come before the cast because converting an out-of-range
        // double is undefined. 4294967296.0 gives the largest run, 5e9 gives 4294967294, -3 gives
        // 0 and 12.7 gives 12.
        const double n = command.parameters[0].f();
        // Numbers past the largest run stand for it; far past it for one less, as the
        // firmware has always taken them.
        run = n > 4294967296.0 ? 4294967294UL
              : n >= 4294967295.0 ? kMaxZeroRun
              : n <= 0 ? 0UL
                       : static_cast<unsigned long>(n);
      } else {
        run = command.UInt(0) == 0 ? 0 : kMaxZeroRun;
      }
      unsigned long current = 0;
      ExState state = ReadPatternProperty(prNameLUMI_PATTERN_ZERO_RUN, current, conditions, 0);
      if (state >= 2) return state;
      zeroRunUnchanged_ = current == run;
      if (zeroRunUnchanged_) return state;
      state = std::max<ExState>(state, SetOnPort(prNameLUMI_PATTERN_ZERO_RUN, DataItem(run), conditions));
      if (state < 2) zeroRun_ = run;
      return state;
    }
    case kTrack: {
      const DataItem value(command.UInt(0));
      ExState state = 0;
      // Both ports receive the same value so that the modules agree on tracking; the generator's
      // port is skipped when there is no generator.
      if (Application()->GeneratorPresent())
        state = std::max<ExState>(FirmwareAccess().SetPropertyItem(prNameLUMI_PATTERN_TRACK, Dstring("PG Data Out"), value, conditions), 0);
      if (state >= 2) return state;
      return std::max<ExState>(state, FirmwareAccess().SetPropertyItem(prNameLUMI_PATTERN_TRACK, Dstring("ED Data In"), value, conditions));
    }
    case kFileData:
    case kFileIData:
    case kUserData:
    case kUserIData:
      return CheckData(command, conditions);
    case kFileLength:
    case kFileLabel:
    case kFileUse: {
      PatternFile file;
      if (!command.FilePath(userFolder_, file) || PatternFileState(file) != PatternFilePresence::kPresent)
        return ReportPatternError(PtrnOpenFail, conditions);
      return 0;
    }
    case kUserLength:
    case kUserLabel:
    case kUserUse: {
      ExState state = CheckUserPatternNumber(command.k, conditions);
      // An edit of a numbered file ends here. Only k 0 changes the current pattern, so only then
      // are the edited flag and, for a new length, the memory length property written.
      if (state >= 2 || command.k != 0) return state;
      state = std::max<ExState>(state, MarkCurrentEdited(conditions));
      if (state < 2 && command.sub == kUserLength)
        state = std::max<ExState>(state, SetOnPort(prNameLUMI_PATTERN_MEMORY_LENGTH, DataItem(command.UInt(0)), conditions));
      return state;
    }
    default:
      return 0;
  }
}

ExState LumiPattern::WriteData(const Command& command, UserPattern* object, const PatternFile& file,
                               ConditionList& conditions) {
  // Saving applies only to a pattern opened from a file; edits of the pattern object stay in
  // memory. An error code thrown inside the operation becomes a condition in WithPattern, and
  // nothing is saved.
  return WithPattern(object, file, true, conditions, [&](UserPattern& p) {
    const bool idata = IsIData(command.sub);
    // The block is the last parameter and must be present. A kFileIData write with track finds it
    // at 1 + 1 + 2 = 4, a kUserData write without track at 0.
    const Dstring& block = command.parameters[command.base + (command.sub == kFileData || command.sub == kFileIData ? 1 : 0) + (idata ? 2 : 0)].s();
    const std::uint64_t units = block.length();
    std::uint32_t start = 0;
    if (idata) {
      start = static_cast<std::uint32_t>(command.UInt(command.base + (command.sub == kFileIData ? 1 : 0)));
    } else {
      // Units times bits per unit, in 64 bits: 10 units of format 2 make 80 bits. The limit is
      // tested before the value is narrowed to 32 bits.
      const std::uint64_t bits = units * (dataFormat_ == 0 ? 4 : dataFormat_ == 2 ? 8 : 1);
      if (bits > UserPattern::kMaxLength) throw PtrnInvalidArg;
      p.putPatternLength(static_cast<std::uint32_t>(bits));
    }
    if (command.track == 1) {
      // Track 1 is the second pattern, so the count is raised to 2 before data is written to it; a
      // larger count is left alone.
      int count = 1;
      p.getTotalPatternCount(count);
      if (count < 2) p.putTotalPatternCount(2);
    }
    p.setData(command.track, start, dataFormat_, static_cast<std::uint32_t>(units), block.c_str());
    return 0;
  }, command.sub == kFileData);
}

ExState LumiPattern::ReadData(const Command& command, UserPattern* object, const PatternFile& file,
                              DataParcel& answer, ConditionList& conditions) {
  return WithPattern(object, file, false, conditions, [&](UserPattern& p) {
    std::uint64_t start = 0;
    std::uint64_t count = 0;
    if (IsIData(command.sub)) {
      const unsigned long first = command.base + (command.sub == kFileIData ? 1 : 0);
      start = command.UInt(first);
      count = command.UInt(first + 1);
    } else {
      // Without a range the whole pattern is read, so the count is its full length.
      std::uint32_t length = 0;
      p.getPatternLength(length);
      count = length;
    }
    const std::uint64_t units = UnitsOfBits(count, dataFormat_);
    // Bounds both the buffer size and the narrowing casts below.
    if (units > UserPattern::kMaxLength) throw PtrnInvalidArg;
    // One byte more than the data needs; setbin takes only the units, so the spare byte never
    // reaches the answer.
    std::string buffer(units + 1, '\0');
    p.getData(command.track, static_cast<std::uint32_t>(start), dataFormat_, static_cast<std::uint32_t>(units), buffer.data());
    Dstring block;
    block.setbin(buffer.data(), static_cast<unsigned long>(units));
    answer.append(DataItem(block));
    return 0;
  });
}

// Second half of a command, after Check has accepted it. A null target makes WithPattern open,
// change and save the file; a set target is the pattern object, whose edits must then be carried
// to the module's segment.
ExState LumiPattern::Execute(LumiTransActionItem& item, ConditionList& conditions) {
  const Command command(item, false);
  const int family = LumiPatternFamily(patternType_);
  PatternFile file;
  if (IsFileCommand(command.sub) && !command.FilePath(userFolder_, file))
    return ReportPatternError(PtrnOpenFail, conditions);
  const bool object = command.sub >= kUserLength && command.k == 0;
  if (command.sub >= kUserLength && !object) file = PatternFile::AtPath(UserPatternFileName(userFolder_, command.k));
  UserPattern* target = object ? pattern_.get() : nullptr;
  switch (command.sub) {
    case kDensity:
      // The density matters only while a mark density pattern is selected; otherwise the new value
      // just waits in its property.
      return densityUnchanged_ || family != kPatternMarkDensity ? 0 : LoadCurrent(conditions);
    case kSelect:
      return selectionUnchanged_ ? 0 : LoadCurrent(conditions);
    case kZeroRun:
      return family != kPatternZeroSubstitution || zeroRunUnchanged_ ? 0 : LoadCurrent(conditions);
    case kTrack: {
      if (Application()->GeneratorPresent()) Application()->Generator().ForwardPatternTracking(track_, conditions);
      return 0;
    }
    case kFileData:
    case kFileIData:
      return WriteData(command, nullptr, file, conditions);
    case kFileLength:
    case kUserLength: {
      const ExState state = WithPattern(target, file, true, conditions, [&](UserPattern& p) {
        p.putPatternLength(static_cast<std::uint32_t>(command.UInt(command.sub == kFileLength ? 1 : 0)));
        return 0;
      });
      // A null file means the object is written to the segment as it stands. Edits of numbered
      // files skip this, since the module is not playing from the object then.
      return object && state < 2 ? std::max<ExState>(state, LoadPatternFile(nullptr, track_ != 0, conditions)) : state;
    }
    case kFileLabel:
    case kUserLabel: {
      const std::string label = command.Text(command.sub == kFileLabel ? 1 : 0);
      const ExState state = WithPattern(target, file, true, conditions, [&](UserPattern& p) {
        p.putDescription(label.c_str());
        return 0;
      });
      // A label changes no pattern bits, so the segment is not rewritten; a tracking partner only
      // takes over the object to get the new text.
      if (object && state < 2 && track_ != 0 && partner_ != nullptr)
        return std::max<ExState>(state, partner_->TakeOver(*this, conditions));
      return state;
    }
    case kFileUse:
    case kUserUse: {
      // 0 asks for a single pattern, anything else for two. The count is changed only if it does
      // not fit: going to one drops the others, and asking for two when there are already more
      // leaves them.
      const int mode = command.UInt(command.sub == kFileUse ? 1 : 0) == 0 ? 1 : 2;
      const ExState state = WithPattern(target, file, true, conditions, [&](UserPattern& p) {
        int count = 1;
        p.getTotalPatternCount(count);
        if (mode == 1 && count > 1) p.putTotalPatternCount(1);
        if (mode == 2 && count == 1) p.putTotalPatternCount(2);
        return 0;
      });
      return object && state < 2 ? LoadPatternFile(nullptr, track_ != 0, conditions) : state;
    }
    case kUserData:
    case kUserIData: {
      const ExState state = WriteData(command, target, file, conditions);
      return object && state < 2 ? std::max<ExState>(state, LoadPatternFile(nullptr, track_ != 0, conditions)) : state;
    }
    default:
      return 0;
  }
}

ExState LumiPattern::Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) {
  // The query form has no data block, so a kUserData query with one parameter already carries the
  // track.
  const Command command(item, true);
  unsigned long value = 0;
  const auto readInto = [&](const Dstring& property) {
    return ReadPatternProperty(property, value, conditions, 1);
  };
  ExState state = 0;
  switch (command.sub) {
    case kFormat:
      state = readInto(prNameLUMI_PATTERN_PACKED_FORMAT);
      if (state < 2) answer.append(DataItem(PackedValueOfFormat(value)));
      return state;
    case kDensity:
      state = readInto(prNameLUMI_PATTERN_MARK_DENSITY);
      if (state < 2) answer.append(DataItem(MarkDensityValue(static_cast<int>(value))));
      return state;
    case kSelect:
      state = readInto(prNameLUMI_PATTERN_SELECT);
      if (state < 2) {
        patternType_ = NormalizePatternType(static_cast<int>(value));
        // User patterns and named files are all answered as kPatternTypeUpat; which file it is can
        // be asked with kFileName.
        answer.append(DataItem(static_cast<unsigned long>(patternType_ >= kPatternTypeUpat && patternType_ <= kPatternTypeFile ? kPatternTypeUpat : patternType_)));
      }
      return state;
    case kZeroRun:
    case kTrack:
      state = readInto(command.sub == kZeroRun ? prNameLUMI_PATTERN_ZERO_RUN : prNameLUMI_PATTERN_TRACK);
      if (state < 2) answer.append(DataItem(value));
      return state;
    case kFileName: {
      char name[UserPattern::kTextBufferSize] = {};
      // The pattern object is given, so the empty PatternFile is not used.
      state = WithPattern(pattern_.get(), PatternFile{}, false, conditions, [&](UserPattern& p) {
        p.getLastPatternFilename(name);
        return 0;
      });
      if (state < 2) answer.append(DataItem(Dstring(name)));
      return state;
    }
    default:
      break;
  }
  // Codes without a query still get one item, an empty one.
  if (command.sub < kFileData || command.sub > kUserIData || command.sub == 27) {
    answer.append(DataItem());
    return 0;
  }

  PatternFile file;
  UserPattern* target = nullptr;
  if (command.sub <= kFileUse) {
    if (!command.FilePath(userFolder_, file)) return ReportPatternError(PtrnOpenFail, conditions);
  } else {
    // Read afresh because the selection decides whether k 0 means the pattern object.
    state = readInto(prNameLUMI_PATTERN_SELECT);
    if (state >= 2) return state;
    patternType_ = NormalizePatternType(static_cast<int>(value));
    if (UsesPatternObject(command.k)) target = pattern_.get();
    else file = PatternFile::AtPath(UserPatternFileName(userFolder_, command.k));
  }
  if (command.sub == kFileUse && PatternFileState(file) != PatternFilePresence::kPresent)
    return ReportPatternError(PtrnOpenFail, conditions);
  if (IsDataCommand(command.sub)) {
    // ReadData converts with dataFormat_, so the format on the port must be in the cache before
    // the call.
    state = readInto(prNameLUMI_PATTERN_PACKED_FORMAT);
    if (state >= 2) return state;
    dataFormat_ = static_cast<int>(value);
    return std::max<ExState>(state, ReadData(command, target, file, answer, conditions));
  }
  // Filled inside the operation but appended only after success, so a failed query adds no
  // half-finished item.
  DataItem result;
  state = std::max<ExState>(state, WithPattern(target, file, false, conditions, [&](UserPattern& p) {
    if (command.sub == kFileLength || command.sub == kUserLength) {
      std::uint32_t length = 0;
      p.getPatternLength(length);
      result = DataItem(static_cast<unsigned long>(length));
    } else if (command.sub == kFileLabel || command.sub == kUserLabel) {
      char label[UserPattern::kTextBufferSize] = {};
      p.getDescription(label);
      result = DataItem(Dstring(label));
    } else {
      int count = 1;
      p.getTotalPatternCount(count);
      result = DataItem(count > 1 ? 1UL : 0UL);
    }
    return 0;
  }));
  if (state < 2) answer.append(result);
  return state;
}
