// paramsheet.cpp - the lines of a generated segment's parameter sheet
#include <cstdio>
#include <string>

#include "segments/editor/paramedit.h"
#include "segments/segmentproperties.h"

namespace {

// Turns a segment's properties into the ordered label, value and description lines that ParamEdit
// draws. ParamSheetLines begins with the type and chooses the remaining lines by kind, while the
// helpers translate codes into words and check the range before they index a table.
std::string TypeWord(unsigned long type) {
  static const char* const words[] = {"MEMORY", "PRBS", "PRWS", "SFI5"};
  return type >= SEGMENT_MEM && type <= SEGMENT_SFI5 ? words[type - 1] : "unknown";
}

const char* TypeDescription(unsigned long type) {
  static const char* const texts[] = {"Pattern Data", "Pseudo Random Bit Stream", "Pseudo Random Word Stream",
                                      "Serdes Framer Interface 5"};
  // Null instead of "unknown" lets ParamSheetLines leave the description line out. The index is
  // type - 1, so the texts must stay in the order of the type codes.
  return type >= SEGMENT_MEM && type <= SEGMENT_SFI5 ? texts[type - 1] : nullptr;
}

std::string DensityText(unsigned long density) {
  static const char* const texts[] = {"1/8", "1/4", "1/2", "3/4", "7/8"};
  // The lowest density code maps to index 0, so the texts must keep the order of the codes from
  // DENSITY_1_8 to DENSITY_7_8.
  return density >= DENSITY_1_8 && density <= DENSITY_7_8 ? texts[density - 1] : "unknown";
}

std::string SubTypeText(const SegmentProperties& p) {
  // The letter completes the stream's short name: 'B' makes "Pure PRBS", 'W' makes "Pure PRWS".
  const char stream = p.mKind == SEGMENT_PRBS ? 'B' : 'W';
  char text[96];
  switch (p.mPrxsSubType) {
    case PRXS_PURE: std::snprintf(text, sizeof text, "Pure PR%cS", stream); break;
    case PRXS_ERRORED:
      std::snprintf(text, sizeof text, "PR%cS with %ld inserted errors", stream, long(p.mErrors));
      break;
    case PRXS_DENSITY:
      std::snprintf(text, sizeof text, "PR%cS with variable mark density of %s", stream,
                    DensityText(p.mDensity).c_str());
      break;
    default: return "unknown";
  }
  return text;
}

std::string LogicText(unsigned long logic) {
  return logic == PRXS_NORMAL ? "Normal" : logic == PRXS_INVERTED ? "Inverted" : "unknown";
}

}  // namespace

std::vector<ParamSheetLine> ParamSheetLines(const SegmentProperties& p) {
  using K = ParamSheetLine::Kind;
  std::vector<ParamSheetLine> lines{{K::Label, "Type:"}, {K::Value, TypeWord(p.mKind)}};
  if (const char* description = TypeDescription(p.mKind)) lines.push_back({K::Description, description});
  // Keeps each label directly before its value; NfyRedraw starts a new group at every label.
  const auto add = [&lines](const char* label, std::string value) {
    lines.push_back({K::Label, label});
    lines.push_back({K::Value, std::move(value)});
  };
  if (p.mKind == SEGMENT_MEM) {
    add("Coding:", p.mCoding.c_str());
    add("Width:", std::to_string(p.mWidth));
    add("Length:", std::to_string(p.mLength));
  } else if (p.mKind >= SEGMENT_PRBS && p.mKind <= SEGMENT_SFI5) {
    // The generated kinds form one unbroken range of codes. A kind outside both branches gets the
    // type lines alone.
    add("Polynom:", p.mPolynomial.c_str());
    add("Logic:", LogicText(p.mLogic));
    add("SubType:", SubTypeText(p));
  }
  return lines;
}
