// oneportmodelfixture.h - a component's model without an instrument holding one port with two
// terminals in the calculation, for the model tests of the components
//   class BerModelFixture
//       : public OnePortModelFixture<CqzBERMeasModel, CqzBERDataPort, CqzBERDataTerminal, _ViBerData> {};
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Port 1 "Port" with terminals 1 "A" and 2 "B"; a derived fixture that sets twoTerminals_ false
// in its constructor does with the first alone. Record is what a terminal's data arrive as.
template <class Model, class Port, class Terminal, class Record>
class OnePortModelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Initalize();
    auto& data = model.GetDataMgr();
    port = data.AddPort("Port", 1);
    first = data.AddTerminal(port, "A", 1, true);
    if (twoTerminals_) second = data.AddTerminal(port, "B", 2, true);
  }
  void TearDown() override { model.Finalize(); }

  static void Append(Terminal& terminal, const std::vector<Record>& records) {
    terminal.DataAppend(records.data(), std::int32_t(records.size()));
  }
  // Everything marked and copied into a new copied data set of the model, as a paste makes one,
  // and the model's lists brought up to date; the new set.
  auto& CopyEverythingIntoACopiedSet() {
    model.GetDataMgr().MarkAllForCopy();
    auto& copy = model.GetCopiedDataSets().emplace_back();
    copy.SetModel(&model);
    copy.Initalize();
    EXPECT_TRUE(copy.CopyMarked(model.GetDataMgr()));
    model.UpdateLists();
    return copy;
  }
  std::string LastError() const {
    std::string text;
    model.GetLastError(text);
    return text;
  }

  bool twoTerminals_ = true;
  Model model;
  Port* port = nullptr;
  Terminal* first = nullptr;
  Terminal* second = nullptr;
};
