// qzEYEGradientEdit.h - the BER colour map beside the eye graph: stops of BER and colour,
// colours between them interpolated in the logarithm of the BER, the six preset maps, the map
// persisted with the graph, and the vertical colour bar drawn from it
//   CqzEYEGradientEdit map(&plotContext);  map.ApplyRainbow();
//   NqzTools::CqzGLColor4d c = map.GetColorAt(1e-3);  std::vector<double> levels = map.GetLevels();
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "com/comtypes.h"
#include "qzValueSubject.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLDraw.h"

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
  HRESULT PersistSave(IStream* stream, std::int32_t version);

  // The bar's axis: from minimum (log10 of a BER) up to 0 (BER 1).
  void SetAxisMinimum(double minimum) { axisMinimum_ = minimum; }
  double GetAxisMinimum() const { return axisMinimum_; }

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
};
