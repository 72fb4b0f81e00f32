// qzMeasurementFile.h - the information stream of the measurement application's compound files
#pragma once

#include <cstdint>
#include <string>

#include "com/comtypes.h"

struct IStorage;

// Kind 2 marks a measurement file (workspace files use 1); three texts follow, empty here.
struct CqzFileInformation {
  static constexpr std::int32_t kMeasurementFile = 2;
  std::int32_t kind = -1;
  std::string texts[3];
};

// Creates "QZ File Information" in the root, writes the record and commits the root.
HRESULT WriteFileInformation(IStorage* root, const CqzFileInformation& information);
// E_FAIL for a file that is no compound file, lacks the stream or cannot be read; kind is -1
// then, and also for an empty stream.
HRESULT ReadFileInformation(const std::string& path, CqzFileInformation& information);
