// qzEYEGradientEdit.h - the BER colour map beside the eye graph: stops of BER and colour,
// colours between them interpolated in the logarithm of the BER, the six preset maps, the map
// persisted with the graph, and the vertical colour bar drawn from it
//   CqzEYEGradientEdit map(&plotContext);  map.ApplyRainbow();
//   NqzTools::CqzGLColor4d c = map.GetColorAt(1e-3);  std::vector<double> levels = map.GetLevels();
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <mutex>
#include <vector>

#include "com/comtypes.h"
#include "qzSubject.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLDraw.h"
#include "qzframework/graphics/qzGLFont.h"
#include "qzframework/graphics/qzGLItems.h"
#include "qzframework/graphics/qzGLMatrix.h"
#include "qzframework/graphics/qzGLViewport.h"

class CqzEYEPlotInformation;
struct IStream;

class CqzEYEGradientEdit : public NqzTools::IqzGLDraw {
public:
  using ChangeSubject = NqzTools::CqzSimpleSubject<std::uint32_t>;
  struct Stop {
    double ber;
    std::uint32_t colour;  // 0x00BBGGRR
  };

  explicit CqzEYEGradientEdit(CqzEYEPlotInformation* context);
  CqzEYEGradientEdit(const CqzEYEGradientEdit&) = delete;
  CqzEYEGradientEdit& operator=(const CqzEYEGradientEdit&) = delete;

  // Adds a stop unless one has that BER; notifies in either case.
  void AddColor(double ber, std::uint32_t colour);
  // Removes the stop of exactly that BER, if any; notifies in either case.
  void RemoveColor(double ber);
  // The colour at a BER: on a stop its colour, between stops interpolated in log10 of the BER
  // (linearly next to a stop at 0), opaque black below the lowest stop or above the highest
  // while below 1; at 0 or less and at 1 or more the colour of the first stop not below it.
  NqzTools::CqzGLColor4d GetColorAt(double ber) const;
  // The stops' BERs ascending; safe from any thread.
  std::vector<double> GetLevels() const;
  std::vector<Stop> GetStops() const;
  ChangeSubject& GetChangeSubject() { return changed_; }
  // Counts one more change when forced or while plots update dynamically; the plots retrace.
  void NotifyChanged(bool force);
  bool& ColorMapShown() { return shown_; }
  bool IsColorMapShown() const { return shown_; }
  bool& UpdatePlotsDynamically() { return dynamic_; }

  bool ApplyRainbow();
  bool ApplyYellowBlue();
  bool ApplyGreenBlue();
  bool ApplyRedGreen();
  bool ApplyBlackWhite();
  bool ApplyWhiteBlack();

  // Count, then BER and colour per stop ascending, then (version > 1) the dynamic flag. A count
  // that the stream cannot hold fails with STG_E_DOCFILECORRUPT; a count of 0 loads Rainbow.
  HRESULT PersistLoad(IStream* stream, std::int32_t version);
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version);

  // The bar's axis: from minimum (log10 of a BER) up to 0 (BER 1).
  void SetAxisMinimum(double minimum) { axisMinimum_ = minimum; }
  double GetAxisMinimum() const { return axisMinimum_; }

  // Beside the graph: the plot viewport narrowed by half a character width W plus a sixth of
  // it, the bar right of it and the labels right of the bar (W, H: the graph's character size).
  void LayoutViewports(NqzTools::CqzGLViewport& plot, int characterWidth, int characterHeight);
  // The bar's list (viewport, projection, bar, outline in the foreground colour) and the
  // labels' list (viewport, projection, foreground colour, labels).
  void BuildDrawLists(NqzTools::CqzGLColor4d* foreground);
  // The axis from one decade below the lowest positive BER (measured or threshold) up to BER
  // 1, labelled at every k-th tick so that the labels fit (berText gives a label's text).
  void BuildAxis(NqzTools::CqzGLFontWrapper* font, const std::function<std::string(double)>& berText);
  // Both lists, as the graph draws them after itself.
  bool DrawColorBar();
  // The smallest step k for which ticks / k labels fit into room.
  static int LabelStep(int ticks, double room);
  NqzTools::CqzGLViewport& GetBarViewport() { return barViewport_; }
  NqzTools::CqzGLViewport& GetLabelViewport() { return labelViewport_; }
  std::vector<NqzTools::CqzGLLabel>& Labels() { return labels_.Items(); }

protected:
  // The bar in a projection of x 0..1 and y over the axis: one triangle strip through the stops.
  bool OnDraw() override;

private:
  void ApplyPreset(const std::vector<Stop>& stops);

  CqzEYEPlotInformation* context_;
  mutable std::mutex mutex_;  // the stops, read by the plot workers
  std::map<double, std::uint32_t> stops_;
  ChangeSubject changed_{0};
  bool dynamic_ = false;
  bool shown_ = true;
  double axisMinimum_ = -1;
  double barUnitWidth_ = 16.0;
  double labelUnitHeight_ = 16.0;
  NqzTools::CqzGLMatrixBase identity_{true, true, 0x1700, false};
  NqzTools::CqzGLViewport barViewport_;
  NqzTools::CqzGLOrthographicMatrix projection_{0, 1, -1, 0, -1, 1, true, true, 0x1701};
  NqzTools::CqzGLOutline outline_{NqzTools::CqzGLColor4d(0, 0, 0, 1), 0x0002, 2.0};
  NqzTools::CqzGLViewport labelViewport_;
  NqzTools::CqzGLDrawEachOwnedList<NqzTools::CqzGLLabel> labels_;
  NqzTools::CqzGLDrawEachList<NqzTools::IqzGLDraw> barList_;
  NqzTools::CqzGLDrawEachList<NqzTools::IqzGLDraw> labelList_;
};
