// kitfixture.h - a kit on a headless backend for one test, with its error reports collected
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/headless.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"

class KitTest : public ::testing::Test {
protected:
  void SetUp() override {
    Errors().clear();
    CORE_SetNDApp("oikit_tests", &backend);
    RES_LibInstall();
    NDEvent::SetErrReportProc([](NDErrFrame* frame) { Errors().push_back(frame->message); });
    NDRLib::AddSearchDir(OIKIT_TEST_DATA);
  }
  void TearDown() override {
    RES_LibExit();
    NDEvent::SetErrReportProc(nullptr);
  }
  static std::vector<std::string>& Errors() {
    static std::vector<std::string> errors;
    return errors;
  }
  // Queues a mouse event of the left button (or a close request) for a surface.
  void Inject(display::InputEvent::Kind kind, int surface, int x, int y) {
    display::InputEvent e;
    e.kind = kind;
    e.surface = surface;
    e.at = {x, y};
    e.button = 1;
    backend.Queue().Inject(e);
  }
  void Click(int surface, int x, int y) { backend.Queue().Click(surface, {x, y}); }
  display::HeadlessBackend backend;
};
