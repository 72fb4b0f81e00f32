// pattern.cpp - the pattern worker's start-up, properties, selection and setting calls
#include "serialtester/patterns/pattern.h"

#include <algorithm>
#include <filesystem>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "hwengine/exportednames.h"
#include "portlayer/io_config.h"
#include "rigmodel/lumiapplication.h"
#include "serialtester/frame/folders.h"
#include "serialtester/patterns/patternaccess.h"
#include "serialtester/patterns/patterntypes.h"
#include "serialtester/settings/settingmgr.h"

namespace {

// The position is the error code minus 1, so the order must not change: code 1 is the first name
// and code 16 the last.
const char* const kLibraryErrors[] = {
    "LUMI_PATTERN_OPEN_FAIL",          "LUMI_PATTERN_INVALID_PATTERN_FORMAT",
    "LUMI_PATTERN_POINTER_ERROR",      "LUMI_PATTERN_OPEN_FAILED",
    "LUMI_PATTERN_INVALID_TAG",        "LUMI_PATTERN_SET_BUFFER_FAILED",
    "LUMI_PATTERN_UNREADABLE_DATA",    "LUMI_PATTERN_WRITE_DATA_FAILED",
    "LUMI_PATTERN_INVALID_ARG",        "LUMI_PATTERN_OUT_OF_MEMORY",
    "LUMI_PATTERN_DATA_CREATION",      "LUMI_PATTERN_INSERT_DATA_FAILED",
    "LUMI_PATTERN_SET_REPEAT_DATA_FAILED", "LUMI_PATTERN_INVERT_DATA_FAILED",
    "LUMI_PATTERN_REVERSE_DATA_FAILED",    "LUMI_PATTERN_SET_DATA_FAILED",
};

constexpr char kGeneratorPort[] = "PG Data Out";
constexpr char kAnalyzerPort[] = "ED Data In";

}  // namespace

LumiPattern::LumiPattern(LumiApplication* application, int moduleKind)
    : LumiTransActionAware(application), kind_(moduleKind) {}

LumiPattern::~LumiPattern() = default;

// The range check guards the array access; a code outside 1 to 16 is reported under a condition of
// its own.
ExState LumiPattern::ReportPatternError(int code, ConditionList& conditions) {
  if (code < 1 || code > 16) return ReportCondition(conditions, "LUMI_INVALID_ERROR_CODE_MAPPING");
  return ReportCondition(conditions, kLibraryErrors[code - 1]);
}

// Folders and port have to be set before the default pattern is opened, and that pattern must be
// in pattern_ before the loop, which saves it as the starting content of missing user files.
ExState LumiPattern::Init(ConditionList& conditions) {
  Application()->Settings().RegisterPatternParticipant(this);
  pattern_ = std::make_unique<UserPattern>();
  char directory[IoConfig::kTextBytes] = {};
  IoConfig().Read_Lumivane_PatternDirectory(directory);
  userFolder_ = LumiFolder(directory);
  std::error_code ignored;
  // This overload reports through the error code instead of throwing, so a folder that cannot be
  // created does not end Init here.
  std::filesystem::create_directories(userFolder_, ignored);
  factoryFolder_ = LumiDataFolder();
  port_ = kind_ == kGeneratorKind ? kGeneratorPort : kAnalyzerPort;

  ExState state = OpenDefaultPattern(conditions);
  // Leaving here keeps user files from being written out of a pattern that did not load.
  if (state >= 2) return state;
  // Every missing user pattern starts as a copy of the default pattern.
  for (int k = 1; k <= 12; ++k) {
    // A file that is present is not overwritten. One that fails does not end the loop; the worst
    // state of all twelve is returned.
    const PatternFile file = PatternFile::AtPath(UserPatternFileName(userFolder_, k));
    state = std::max<ExState>(state, WithPattern(pattern_.get(), file, false, conditions, [&](UserPattern& p) {
      if (PatternFileState(file) != PatternFilePresence::kPresent) SavePatternFile(p, file);
      return 0;
    }));
  }
  return state;
}

ExState LumiPattern::ReadPatternProperty(const Dstring& property, unsigned long& value,
                                         ConditionList& conditions, int mode) {
  // The alternate flag is read from the generator's port even by an analyzer's worker. The
  // conditional makes a temporary Dstring in both cases, and the reference keeps it alive until
  // the method returns.
  const Dstring& port = property == prNameLUMI_PATTERN_ALTERNATE_FLAG ? Dstring(kGeneratorPort) : port_;
  return FirmwareAccess().GetPropertyUInt(property, port, value, conditions, mode);
}

// Takes over the properties one after the other and stops at the first state of 2 or more. The
// fields before that point are then new and the later ones keep their old values. Warnings do not
// stop it but show in the returned state.
ExState LumiPattern::ReadProperties(ConditionList& conditions) {
  ExState worst = 0;
  unsigned long value = 0;
  // Each call overwrites the shared value, so it has to be stored in its field before the next
  // read. Negative states are raised to 0.
  const auto read = [&](const Dstring& property) {
    const ExState state = std::max<ExState>(ReadPatternProperty(property, value, conditions, 1), 0);
    worst = std::max<ExState>(worst, state);
    return state < 2;
  };
  if (!read(prNameLUMI_PATTERN_PACKED_FORMAT)) return worst;
  dataFormat_ = static_cast<int>(value);
  if (!read(prNameLUMI_PATTERN_SELECT)) return worst;
  patternType_ = NormalizePatternType(static_cast<int>(value));
  if (!read(prNameLUMI_PATTERN_UPAT0_FLAG)) return worst;
  currentEdited_ = value != 0;
  if (!read(prNameLUMI_PATTERN_MARK_DENSITY)) return worst;
  densityIndex_ = static_cast<int>(value);
  Dstring name;
  // The file name is a string and cannot go through the lambda, so its state is clamped, merged
  // and tested separately by the same rules.
  const ExState nameState =
      std::max<ExState>(FirmwareAccess().GetPropertyString(prNameLUMI_PATTERN_SELECT_FILE_NAME, port_, name, conditions, 1), 0);
  worst = std::max<ExState>(worst, nameState);
  if (nameState >= 2) return worst;
  selectedFile_ = name.c_str();
  if (!read(prNameLUMI_PATTERN_TRACK)) return worst;
  track_ = static_cast<int>(value);
  // An analyzer's worker skips this read and leaves alternate_ as it was.
  if (kind_ == kGeneratorKind) {
    if (!read(prNameLUMI_PATTERN_ALTERNATE_FLAG)) return worst;
    alternate_ = static_cast<int>(value);
  }
  if (!read(prNameLUMI_PATTERN_ZERO_RUN)) return worst;
  zeroRun_ = value;
  return worst;
}

ExState LumiPattern::Refresh(LumiTransActionItem&, ConditionList& conditions) {
  return ReadProperties(conditions);
}

// Works from the fields that ReadProperties filled, so these must be current. The polynomial
// family decides between a hardware segment, a file derived from the type and density, and the
// file selected by name; another family loads nothing and returns 0.
ExState LumiPattern::LoadSelectedPattern(ConditionList& conditions) {
  const LumiPatternPolynomial polynomial = LumiPatternTypeToPolynomial(patternType_);
  switch (polynomial.family) {
    case kPatternHardwarePrbs:
      return LoadPrbsSegment(patternType_, track_ != 0, conditions);
    case kPatternPrbn:
    case kPatternZeroSubstitution:
    case kPatternMarkDensity:
    case kPatternUser: {
      const PatternFile file =
          PatternFile::AtPath(PatternFileOfType(userFolder_, factoryFolder_, patternType_, densityIndex_));
      return LoadPatternFile(&file, track_ != 0, conditions);
    }
    case kPatternFile: {
      PatternFile file;
      // The selected name is resolved with the user folder; a name that cannot be resolved is
      // reported as an open failure and nothing is loaded.
      if (!ResolvePatternFileName(userFolder_, selectedFile_, file))
        return ReportPatternError(PtrnOpenFail, conditions);
      return LoadPatternFile(&file, track_ != 0, conditions);
    }
    default:
      return 0;
  }
}

// Raises a negative state to 0, as LoadSelectedPattern hands on what the load calls return.
ExState LumiPattern::LoadCurrent(ConditionList& conditions) {
  return std::max<ExState>(LoadSelectedPattern(conditions), 0);
}

ExState LumiPattern::SetOnPort(const Dstring& property, const DataItem& value, ConditionList& conditions) {
  return FirmwareAccess().SetPropertyItem(property, port_, value, conditions);
}

// Generator and analyzer have separate files in the shared factory folder, so storing the edited
// pattern of one does not overwrite that of the other.
PatternFile LumiPattern::CurrentPatternFile() const {
  return {factoryFolder_, kind_ == kGeneratorKind ? "UPAT0_PG.ptrn" : "UPAT0_ED.ptrn"};
}

ExState LumiPattern::OpenDefaultPattern(ConditionList& conditions) {
  const PatternFile file{factoryFolder_, "DefaultPattern.ptrn"};
  return WithPattern(pattern_.get(), file, false, conditions, [&](UserPattern& p) {
    OpenPatternFile(p, file);
    return 0;
  });
}

// Saves just when a store was requested, the current pattern was edited and its type is of the
// user or file family. Otherwise the request stays set.
ExState LumiPattern::Store(STSetting*, ConditionList& conditions) {
  const int family = LumiPatternFamily(patternType_);
  if (!storeRequest_ || !currentEdited_ || (family != kPatternUser && family != kPatternFile)) return 0;
  // The request is used up before the save, so a failed save is not repeated by the next call.
  storeRequest_ = 0;
  const PatternFile file = CurrentPatternFile();
  return WithPattern(pattern_.get(), file, false, conditions, [&](UserPattern& p) {
    SavePatternFile(p, file);
    return 0;
  });
}

ExState LumiPattern::Recall(STSetting*, ConditionList& conditions) {
  // The properties come first because the pattern type and the edited flag read here decide which
  // branch follows.
  const ExState read = ReadProperties(conditions);
  if (read >= 2) return read;
  const int family = LumiPatternFamily(patternType_);
  // An edited pattern comes back from the file that Store writes, again using up the request. In
  // all other cases the selected pattern is loaded afresh.
  if (storeRequest_ && currentEdited_ && (family == kPatternUser || family == kPatternFile)) {
    storeRequest_ = 0;
    const PatternFile file = CurrentPatternFile();
    return std::max<ExState>(read, WithPattern(pattern_.get(), file, false, conditions, [&](UserPattern& p) {
      OpenPatternFile(p, file);
      return 0;
    }));
  }
  return std::max<ExState>(read, LoadSelectedPattern(conditions));
}

// Starts over with an empty pattern object, then the default pattern, then the PRBS segment. If
// reading the properties fails, the old pattern object is kept.
ExState LumiPattern::Reset(ConditionList& conditions) {
  const ExState read = ReadProperties(conditions);
  if (read >= 2) return read;
  pattern_ = std::make_unique<UserPattern>();
  ExState state = OpenDefaultPattern(conditions);
  // The segment is loaded even if the default pattern could not be opened. Its type is fixed, and
  // neither patternType_ nor track_ is used; the worst of the states is returned.
  state = std::max<ExState>(state, LoadPrbsSegment(kPatternTypePrbs23, false, conditions));
  return std::max<ExState>(read, state);
}
