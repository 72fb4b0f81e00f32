// genpage.h - the frame generator's Generation/Expected page: the frames, their coding and the
// test patterns, written to a segment file or into a generator segment
#pragma once
#include <cstdint>
#include <random>
#include <string>

#include "framegen/segmenttext.h"
#include "framegen/xauicoding.h"
#include "mfclite/cpropertysheet.h"

class CFramegenApp;

namespace genpage {
constexpr int kMode = 1200;
constexpr int kSquareWave = 1201;
constexpr int kSquareWaveLabel = 1202;
constexpr int kGap = 1203;
constexpr int kGapSpin = 1204;
constexpr int kOutput10G = 1205;
constexpr int kOutputXaui = 1206;
constexpr int kSingle = 1207;
constexpr int kMultiple = 1208;
constexpr int kFrameCount = 1209;
constexpr int kFrameCountSpin = 1210;
constexpr int kPayload = 1211;
constexpr int kPayloadFileField = 1212;
constexpr int kDataLength = 1213;
constexpr int kDataLengthSpin = 1214;
constexpr int kDestination = 1215;
constexpr int kSource = 1216;
constexpr int kAddressKind = 1217;
constexpr int kPatchScrambler = 1218;
constexpr int kScramblerOff = 1219;
constexpr int kEndNegative = 1220;
constexpr int kCodingOff = 1221;
constexpr int kToDevice = 1222;
constexpr int kToFile = 1223;
}  // namespace genpage

class CFramegenGenPage : public mfclite::CPropertyPage {
public:
  explicit CFramegenGenPage(CFramegenApp& app);

  bool OnInitDialog() override;
  bool OnSetActive() override;
  void DoDataExchange(mfclite::CDataExchange& dx) override;

  void OnModeChange();
  void OnSquareWaveChange();
  void OnPayloadChange();
  void OnAddressKindChange();
  // A file dropped on the page (one that exists) becomes the payload.
  void OnPayloadFileDrop(const std::string& path);
  // An address field lost the focus: a valid text is shown normalised and kept, any other
  // gets the kept text back.
  void OnAddressEdited(bool destination);
  // up: +1 for the up arrow, -1 for the down arrow.
  void OnFrameCountStep(int delta);
  void OnDataLengthStep(int delta);
  void OnGapStep(int delta);
  void OnGapEdited();
  void OnDataLengthEdited();
  void OnFrameCountEdited();
  void OnSingle();
  void OnMultiple();
  void OnOutputXaui();
  void OnOutput10G();
  void OnScramblerOff();

  void GenerateToFile();
  void GenerateToDevice();

  // The draw of the idle gap's /A/ columns; seeded when the page starts, replaced by tests.
  UniformSource uniform;

  int gap = 12;
  int scramblerOff = 0;
  int patchScrambler = 1;
  int endNegative = 1;
  int codingOff = 0;
  std::string payloadFile;
  int halfPeriod = 4;
  XauiDisparity disparity;

private:
  // The run: the frames (or the test pattern) of the page's settings to the file or the segment.
  void Generate(bool toFile);
  void GenerateTestPattern(int mode);
  void GenerateFrames(bool toFile, const std::string& path, const std::string& name, std::int32_t handle);
  bool GenerateXaui(bool toFile, const std::string& path, const std::string& name, std::int32_t handle);
  bool Generate10G(bool toFile, const std::string& path, const std::string& name, std::int32_t handle);
  // Saves and closes the generator segment; false (reported) when either fails.
  bool FinishSegment(std::int32_t handle);
  int Selected(int id) const;
  int Message(const std::string& text);
  void ApplyGapRule(bool up);
  void Check(int id, bool on);
  bool IsChecked(int id) const;
  void Enable(int id, bool on);
  void Show(int id, bool on);
  void EnableFrameControls(bool on);
  void ShowPayloadFile();

  CFramegenApp& app_;
  std::mt19937 random_;
  bool gapUp_ = true;
  bool checking_ = false;
};
