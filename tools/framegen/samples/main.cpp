// main.cpp - framegen_samples: writes the CRPAT and CJPAT segment files that the analyzer
// synchronisation loads, for the generator and as the analyzer's expected data, below the
// folder named on the command line
#include <cstdio>
#include <filesystem>
#include <string>

#include "framegen/testpatterns.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: framegen_samples <settings folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  struct Sample {
    int mode;
    const char* kind;
    const char* name;
  };
  for (const Sample sample : {Sample{kModeRandomPattern, "crpat", "CRPAT_33"}, {kModeJitterPattern, "cjpat", "CJPAT_33"}}) {
    const std::string kind = sample.kind;
    const std::filesystem::path generator = folder / "framegen_XAUI_Generator" / ("xaui_" + kind + "_33_seg.txt");
    const std::filesystem::path analyzer = folder / "framegen_XAUI_Analyzer" / ("xaui_" + kind + "_sync_seg.txt");
    for (const auto& [path, name] : {std::pair{generator, std::string(sample.name)},
                                     {analyzer, std::string(sample.name) + "_SYNC"}}) {
      std::error_code error;
      std::filesystem::create_directories(path.parent_path(), error);
      XauiDisparity disparity;
      if (WriteXauiPatternFile(sample.mode, path.string(), name, nullptr, disparity) != 0) {
        std::fprintf(stderr, "framegen_samples: cannot write %s\n", path.string().c_str());
        return 1;
      }
    }
  }
  return 0;
}
