// patterntypes.h - serial tester pattern types, their families and the pattern file names
#pragma once

#include <string>

struct PatternFile;

// The pattern families of the SELect words.
enum LumiPatternFamilyKind : int {
  kPatternNone = 0,
  kPatternHardwarePrbs = 1,
  kPatternPrbn = 2,
  kPatternZeroSubstitution = 3,
  kPatternMarkDensity = 4,
  kPatternUser = 5,
  kPatternFile = 6,
};

// The pattern types that the worker's code names.
inline constexpr int kPatternTypePrbs23 = 4;
inline constexpr int kPatternTypeUpat = 36;
inline constexpr int kPatternTypeFile = 62;

// A pattern type's family and its polynomial exponent (families 1 to 4) or user pattern number
// (family 5); family 6 gives 0, an unknown type family 0 and -1.
struct LumiPatternPolynomial {
  int family;
  int number;
};
LumiPatternPolynomial LumiPatternTypeToPolynomial(int type);
int LumiPatternFamily(int type);
// The long spellings (ZSUBSTITUT, MDENSITY, UPATTERN) become the short ones.
int NormalizePatternType(int type);

// "UPATk.ptrn" in the user pattern folder (which ends with a separator).
std::string UserPatternFileName(const std::string& userFolder, int k);
// The factory file of a PRBN, zero substitution or mark density type: the "_1-2" file of the type's polynomial, for mark density types the file of
// the density index; a density index outside 0 to 4 gives the bare folder.
std::string FactoryPatternFileName(const std::string& factoryFolder, int type, int densityIndex);
// The file a type plays from: user pattern k for types 36 to 61, else the factory file.
std::string PatternFileOfType(const std::string& userFolder, const std::string& factoryFolder,
                              int type, int densityIndex);

// The mark density's index 0 to 4, or -1 outside the five intervals; and back.
int MarkDensityIndex(double density);
float MarkDensityValue(int index);

// A file name of a command as a file beneath the user pattern folder; false when it is empty,
// names a drive, is absolute or leads out of the folder with "..". A link on its way is refused
// when the file is opened.
bool ResolvePatternFileName(const std::string& userFolder, const std::string& name, PatternFile& file);
// The name, in upper case, ends with its one ".PTRN".
bool HasPtrnEnding(const std::string& name);
