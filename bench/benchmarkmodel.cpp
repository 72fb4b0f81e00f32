// benchmarkmodel.cpp - description files and connection of the benchmarks' instrument model
#include "benchmarkmodel.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "basetypes/vyrenvironment.h"

BenchmarkModel& BenchmarkModel::Shared() {
  static BenchmarkModel model;
  return model;
}

BenchmarkModel::BenchmarkModel() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vyrbench-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) directory_ = pattern;
  std::string large = "CLK2";
  std::string instruments =
      "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
      "INSTRUMENT GEN1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A } } }\n"
      "INSTRUMENT CLK2 = R2350B { CONNECT offline { } }\n";
  for (int i = 1; i <= kLargeDataModules; ++i) {
    std::string name = "D";
    name += std::to_string(i);
    const char* frontEnds = i % 2 == 1 ? "R2316A, R2316A" : "R2319A, R2319A";
    instruments += "INSTRUMENT " + name + " = R2318A { CONNECT offline { FRONTENDS_offline = { " +
                   frontEnds + " } } }\n";
    large += " " + name;
  }
  std::ofstream(directory_ + "/vyrsys.txt") << "SYSTEM DEMO { COMPONENTS { CLK1 GEN1 } }\n"
                                            << "SYSTEM LARGE { COMPONENTS { " << large << " } }\n";
  std::ofstream(directory_ + "/vyrits.txt") << instruments;
  VYREnvironment::SetEnv(VYRKESSCFGDIR, directory_.c_str());
  VYREnvironment::SetEnv(VYRKESSDBDIR, directory_.c_str());
  connected_ = instrument_.ConnectToServer("") == 0;
}

BenchmarkModel::~BenchmarkModel() {
  instrument_.DisconnectServer();
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}
