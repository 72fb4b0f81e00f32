// patterntypes.cpp - pattern type decoding, pattern file names and the mark density table
#include "serialtester/patterns/patterntypes.h"

#include "serialtester/patterns/patternfile.h"

#include <cctype>
#include <filesystem>

namespace {

// Maps the numeric pattern types to a family and a number, and builds from these the names of the
// files they play from. The type ranges are decoded in LumiPatternTypeToPolynomial alone, and the
// file name functions go through it. The density table is shared by the index lookup, the value
// lookup and the factory file suffixes, so its order fixes the meaning of a density index. Names
// given from outside are checked here as text only, without touching the disk.
constexpr int kExponents[] = {7, 10, 11, 13, 15, 23};
// Not the same list as kExponents: this one has no 13 but goes up to 31, so the two cannot be
// exchanged.
constexpr int kHardwareExponents[] = {7, 10, 11, 15, 23, 31};

// Both limits lie outside the interval, as MarkDensityIndex compares strictly.
struct DensityInterval {
  double low, high;
  float value;
  const char* suffix;
};
constexpr DensityInterval kDensities[] = {
    {0.12, 0.13, 0.125f, "1-8"},   {0.245, 0.255, 0.25f, "2-8"}, {0.495, 0.505, 0.5f, "1-2"},
    {0.745, 0.755, 0.75f, "6-8"}, {0.87, 0.88, 0.875f, "7-8"},
};

std::string FactoryFile(const std::string& folder, int exponent, const char* suffix) {
  return folder + "PRBS" + std::to_string(exponent) + "_" + suffix + ".ptrn";
}

}  // namespace

LumiPatternPolynomial LumiPatternTypeToPolynomial(int type) {
  if (type >= 0 && type <= 5) return {kPatternHardwarePrbs, kHardwareExponents[type]};
  if (type >= 6 && type <= 11) return {kPatternPrbn, kExponents[type - 6]};
  // The range holds the six exponents twice, once for each spelling: type 20 gives (20 - 12) % 6 =
  // 2, exponent 11, just as type 14 does.
  if (type >= 12 && type <= 23) return {kPatternZeroSubstitution, kExponents[(type - 12) % 6]};
  if (type >= 24 && type <= 35) return {kPatternMarkDensity, kExponents[(type - 24) % 6]};
  if (type >= 36 && type <= 61) {
    // Each spelling has 13 types: the first, without a number, means pattern 1, and the rest mean
    // 1 to 12. Types 36 and 37 thus both give 1, and 48 gives 12.
    const int k = (type - 36) % 13;
    return {kPatternUser, k == 0 ? 1 : k};
  }
  if (type == kPatternTypeFile) return {kPatternFile, 0};
  return {kPatternNone, -1};
}

int LumiPatternFamily(int type) { return LumiPatternTypeToPolynomial(type).family; }

// Each long range lies directly behind its short one, so the size of the range is subtracted: 20
// becomes 14, 32 becomes 26 and 50 becomes 37.
int NormalizePatternType(int type) {
  if (type >= 18 && type <= 23) return type - 6;
  if (type >= 30 && type <= 35) return type - 6;
  if (type >= 49 && type <= 61) return type - 13;
  return type;
}

std::string UserPatternFileName(const std::string& userFolder, int k) {
  return userFolder + "UPAT" + std::to_string(k) + ".ptrn";
}

std::string FactoryPatternFileName(const std::string& factoryFolder, int type, int densityIndex) {
  const LumiPatternPolynomial polynomial = LumiPatternTypeToPolynomial(type);
  if (polynomial.family == kPatternMarkDensity) {
    if (densityIndex < 0 || densityIndex > 4) return factoryFolder;
    // Type 26 with density index 1 gives "PRBS11_2-8.ptrn" in the factory folder.
    return FactoryFile(factoryFolder, polynomial.number, kDensities[densityIndex].suffix);
  }
  if (polynomial.family == kPatternPrbn || polynomial.family == kPatternZeroSubstitution)
    return FactoryFile(factoryFolder, polynomial.number, "1-2");
  // Families without a factory file of their own get the PRBS7 file.
  return FactoryFile(factoryFolder, 7, "1-2");
}

std::string PatternFileOfType(const std::string& userFolder, const std::string& factoryFolder,
                              int type, int densityIndex) {
  const LumiPatternPolynomial polynomial = LumiPatternTypeToPolynomial(type);
  if (polynomial.family == kPatternUser) return UserPatternFileName(userFolder, polynomial.number);
  return FactoryPatternFileName(factoryFolder, type, densityIndex);
}

// The intervals do not touch, so a density between them, such as 0.2, gives -1.
int MarkDensityIndex(double density) {
  for (int i = 0; i < 5; ++i)
    if (density > kDensities[i].low && density < kDensities[i].high) return i;
  return -1;
}

// An index out of range, including the -1 of MarkDensityIndex, reads as one half.
float MarkDensityValue(int index) {
  return index >= 0 && index <= 4 ? kDensities[index].value : 0.5f;
}

bool ResolvePatternFileName(const std::string& userFolder, const std::string& name, PatternFile& file) {
  // A drive name leads to no folder here; backslashes separate folders as slashes do.
  if (name.find(':') != std::string::npos) return false;
  std::string relative = name;
  // Must come before the checks below, so that "..\x" is split into parts and refused like "../x".
  for (char& c : relative)
    if (c == '\\') c = '/';
  const std::filesystem::path parts(relative);
  if (parts.empty() || parts.has_root_directory()) return false;
  // Compares whole parts, so a name such as "a..b" is still accepted.
  for (const std::filesystem::path& part : parts)
    if (part == "..") return false;
  // Reached only when all checks pass; file is left as it was when the answer is false.
  file = {userFolder, relative};
  return true;
}

bool HasPtrnEnding(const std::string& name) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Searches from the front, so "A.PTRN.PTRN" fails: the first hit is at 1, and 1 + 5 is not the
  // length 11.
  const std::size_t first = upper.find(".PTRN");
  return first != std::string::npos && first + 5 == upper.size();
}
