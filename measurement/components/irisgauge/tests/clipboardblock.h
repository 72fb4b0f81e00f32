// clipboardblock.h - a component's block on the clipboard, and what every component's copy and
// paste must do alike: nothing marked copies the end byte alone, nothing is copied during a run,
// a copied entry that does not read is dropped
//   EXPECT_EQ(ClipboardBlock(CqzEYEMeasModel::kClipboardFormat), std::string(1, '\0'));
//   ExpectNothingMarkedCopiesTheEndByteAlone(model, CqzEYEMeasModel::kClipboardFormat);
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "com/comtypes.h"
#include "memstream.h"
#include "winlite/clipboard.h"

// The clipboard's data in the registered format, "none" where it holds none.
inline std::string ClipboardBlock(const char* format) {
  return winlite::GetClipboardData(winlite::RegisterClipboardFormat(format)).value_or("none");
}

inline void EmptyTheClipboard() {
  winlite::OpenClipboard(nullptr);
  winlite::EmptyClipboard();
  winlite::CloseClipboard();
}

// A model with nothing marked copies the end byte alone; it can be pasted and adds nothing.
template <class Model>
void ExpectNothingMarkedCopiesTheEndByteAlone(Model& model, const char* format) {
  ASSERT_EQ(model.CopyDataToClipboard(), S_OK);
  EXPECT_EQ(ClipboardBlock(format), std::string(1, '\0'));
  EXPECT_TRUE(model.CanPasteData());
  ASSERT_EQ(model.PasteData(), S_OK);
  EXPECT_FALSE(model.HasCopiedData());
}

// While the running subject says a run goes on, copying everything succeeds and puts nothing on
// the emptied clipboard.
template <class Model, class Running>
void ExpectACopyDuringARunLeavesNothingToPaste(Model& model, Running& running) {
  EmptyTheClipboard();
  running.SetValue(true);
  EXPECT_EQ(model.CopyAllToClipboard(), S_OK);
  EXPECT_FALSE(model.CanPasteData());
  running.SetValue(false);
}

// Each paste of the clipboard into the model appends a copied data manager to its list of them,
// holding one terminal, which check looks at.
template <class Model, class CopiedList, class Check>
void ExpectPastesAppendCopiesOfOneTerminal(Model& model, CopiedList& copies, std::size_t pastes, Check check) {
  for (std::size_t paste = 0; paste < pastes; ++paste) ASSERT_EQ(model.PasteData(), S_OK) << paste;
  ASSERT_EQ(copies.size(), pastes);
  for (auto& copied : copies) {
    EXPECT_TRUE(copied.IsCopied());
    ASSERT_EQ(copied.GetTerminalList().size(), 1u);
    check(copied, copied.GetTerminalList().front());
  }
}

// Copied data that begin like an entry but hold no data manager fail to read and are dropped.
template <class Model>
void ExpectABrokenEntryIsDropped(Model& model) {
  MemStream stream;
  stream.Append({1, 'n', 'o', 't', ' ', 'a', ' ', 't', 'a', 'g'});
  stream.Rewind();
  EXPECT_TRUE(FAILED(model.ReadCopiedData(stream)));
  EXPECT_FALSE(model.HasCopiedData());
}
