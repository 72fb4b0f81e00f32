// testcontrollibrary.h - the framework's test control, which has a window side and property pages
// of its own library, registered from its server library for the life of the object
#pragma once

#include <string>

#include "com/activation.h"
#include "com/server.h"
#include "vyrbuildtree.h"

inline constexpr char kWindowedTestControl[] = "{6D1B4C31-2F0A-4E55-9A31-5C0E7B421109}";
// The caption of its property sheet: its short type name.
inline constexpr char kTestControlPropertiesTitle[] = "TestMeasure Properties";

class TestControlLibrary {
 public:
  TestControlLibrary() : registered_(com::RegisterServerLibrary(path_, false) == S_OK) {}
  ~TestControlLibrary() {
    CoFreeUnusedLibraries();
    com::RegisterServerLibrary(path_, true);
  }
  TestControlLibrary(const TestControlLibrary&) = delete;
  TestControlLibrary& operator=(const TestControlLibrary&) = delete;
  bool Registered() const { return registered_; }

 private:
  const std::string path_ = VyrBuildTreePath("lib/libqzframework_testcontrol.so");
  bool registered_;
};
