// colourmap_test.cpp - the BER colour map: colours on and between stops, the presets, levels,
// change notices and the persisted map
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "irisgauge/qzEYEGradientEdit.h"
#include "irisgauge/qzEYEPlotInformation.h"
#include "memstream.h"
#include "notificationcount.h"
#include "qzframework/persist/qzStreamFields.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb Bytes(const NqzTools::CqzGLColor4d& c) {
  return {int(std::lround(c.red * 255)), int(std::lround(c.green * 255)), int(std::lround(c.blue * 255))};
}

class ColourMapTest : public ::testing::Test {
protected:
  CqzEYEPlotInformation context_{nullptr, nullptr, nullptr};
  CqzEYEGradientEdit map_{&context_};
};

TEST_F(ColourMapTest, RainbowColoursOnAndBetweenStopsInTheLogarithmOfTheBER) {
  map_.ApplyRainbow();
  const struct {
    double ber;
    Rgb colour;
  } cases[] = {
      {0.01, {0, 255, 0}},                         // on a stop
      {std::pow(10.0, -1.5), {128, 255, 0}},       // halfway between 0.01 and 0.1 in decades
      {1.0, {255, 255, 255}},                      // exactly 1: the stop at 1
      {2.0, {0, 0, 0}},                            // above every stop: black
      {0.0, {0, 0, 0}},                            // the stop at 0
      {0.5e-5, {128, 0, 128}},                     // next to the 0 stop: linear in BER
      {0.75, {255, 149, 149}},                     // between 0.5 and 1: t = log(1.5) / log(2)
  };
  for (const auto& c : cases) {
    const Rgb got = Bytes(map_.GetColorAt(c.ber));
    EXPECT_NEAR(got.r, c.colour.r, 2) << c.ber;
    EXPECT_NEAR(got.g, c.colour.g, 2) << c.ber;
    EXPECT_NEAR(got.b, c.colour.b, 2) << c.ber;
  }
  EXPECT_EQ(map_.GetLevels(), (std::vector<double>{0, 0.00001, 0.0001, 0.001, 0.01, 0.1, 0.5, 1}));
}

TEST_F(ColourMapTest, OutsideTheStopsIsOpaqueBlackAndTheFirstColourAtABERStays) {
  map_.AddColor(0.1, 0x0000FF);
  map_.AddColor(0.01, 0x00FF00);
  map_.AddColor(0.01, 0xFF0000);  // a second stop at 0.01 changes nothing
  for (double ber : {0.001, 0.5}) {
    const NqzTools::CqzGLColor4d black = map_.GetColorAt(ber);
    EXPECT_EQ(black.red + black.green + black.blue, 0) << ber;
    EXPECT_EQ(black.alpha, 1) << ber;
  }
  EXPECT_EQ(Bytes(map_.GetColorAt(0.01)).g, 255);
  EXPECT_EQ(Bytes(map_.GetColorAt(0.01)).b, 0);
  map_.RemoveColor(0.01);
  map_.RemoveColor(0.02);  // no such stop
  EXPECT_EQ(map_.GetLevels(), std::vector<double>{0.1});
}

TEST_F(ColourMapTest, PresetsNotifyOnceAndChangesCountEvenWithoutEffect) {
  NotificationCount changes(map_.GetChangeSubject());
  const struct {
    bool (CqzEYEGradientEdit::*apply)();
    std::uint32_t atOne, atMicro, atZero;
  } presets[] = {
      {&CqzEYEGradientEdit::ApplyYellowBlue, 0x00FFFF, 0xC04040, 0xFF0000},
      {&CqzEYEGradientEdit::ApplyGreenBlue, 0x00FF00, 0xC04000, 0xFF0000},
      {&CqzEYEGradientEdit::ApplyRedGreen, 0x0000FF, 0x00C040, 0x00FF00},
      {&CqzEYEGradientEdit::ApplyBlackWhite, 0x000000, 0xC0C0C0, 0xFFFFFF},
      {&CqzEYEGradientEdit::ApplyWhiteBlack, 0xFFFFFF, 0x404040, 0x000000},
  };
  for (const auto& preset : presets) {
    const int before = changes.count();
    EXPECT_TRUE((map_.*preset.apply)());
    EXPECT_EQ(changes.count(), before + 1);
    const std::vector<CqzEYEGradientEdit::Stop> stops = map_.GetStops();
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[0].colour, preset.atZero);
    EXPECT_EQ(stops[1].colour, preset.atMicro);
    EXPECT_EQ(stops[1].ber, 0.000001);
    EXPECT_EQ(stops[2].colour, preset.atOne);
  }
  const int before = changes.count();
  map_.AddColor(1, 0);  // already a stop: still a notice
  map_.NotifyChanged(false);  // not while dragging without dynamic updates
  EXPECT_EQ(changes.count(), before + 1);
  map_.UpdatePlotsDynamically() = true;
  map_.NotifyChanged(false);
  EXPECT_EQ(changes.count(), before + 2);
  // Each notification took the changes it counted.
  EXPECT_EQ(map_.GetChangeSubject().Value(), 0u);
}

TEST_F(ColourMapTest, TheMapPersistsAndBadCountsAreRefused) {
  map_.ApplyGreenBlue();
  map_.UpdatePlotsDynamically() = true;
  MemStream stream;
  ASSERT_EQ(map_.PersistSave(stream, FALSE, 2), S_OK);
  EXPECT_EQ(stream.Size(), 4u + 3 * 12 + 1);

  CqzEYEGradientEdit loaded(&context_);
  stream.Rewind();
  ASSERT_EQ(loaded.PersistLoad(stream, 2), S_OK);
  EXPECT_EQ(loaded.GetLevels(), map_.GetLevels());
  EXPECT_EQ(loaded.GetStops()[1].colour, map_.GetStops()[1].colour);
  EXPECT_TRUE(loaded.UpdatePlotsDynamically());

  // Count 0: Rainbow; version 1 leaves the flag alone.
  MemStream empty;
  NqzPersist::Write(empty.get(), std::int32_t(0));
  empty.Rewind();
  ASSERT_EQ(loaded.PersistLoad(empty, 1), S_OK);
  EXPECT_EQ(loaded.GetLevels().size(), 8u);
  EXPECT_TRUE(loaded.UpdatePlotsDynamically());

  // A count that the stream cannot hold, or a negative one, is a corrupt file; the map stays.
  for (std::int32_t count : {4, -1}) {
    MemStream bad;
    NqzPersist::Write(bad.get(), count);
    NqzPersist::Write(bad.get(), 0.5);
    NqzPersist::Write(bad.get(), std::int32_t(0));
    bad.Rewind();
    EXPECT_EQ(loaded.PersistLoad(bad, 2), NqzPersist::kDocfileCorrupt) << count;
    EXPECT_EQ(loaded.GetLevels().size(), 8u);
  }
}

TEST(ColourBarAxis, TheLabelStepGrowsUntilTheLabelsFit) {
  const struct {
    int ticks;
    double room;
    int step;
  } cases[] = {{13, 5, 3}, {13, 13, 1}, {13, 6.5, 2}, {4, 0.5, 4}, {0, 5, 1}};
  for (const auto& c : cases) EXPECT_EQ(CqzEYEGradientEdit::LabelStep(c.ticks, c.room), c.step) << c.ticks << " " << c.room;
}

}  // namespace
