// gradientedit.cpp - the BER colour map: its stops, the colour at a BER, the presets, its
// persisted form and the colour bar
#include <algorithm>
#include <cmath>

#include "gl/gl.h"
#include "irisgauge/qzEYEGradientEdit.h"
#include "irisgauge/qzEYEPlotInformation.h"
#include "qzSubjectLock.h"
#include "qzframework/persist/qzStreamFields.h"

namespace {

using Stops = std::vector<CqzEYEGradientEdit::Stop>;

constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | g << 8 | b << 16; }

// The two-colour presets: a colour at BER 1, one at one in a million, one at 0.
struct TwoColourPreset {
  std::uint32_t one, micro, zero;
};
constexpr TwoColourPreset kYellowBlue{Rgb(0xFF, 0xFF, 0), Rgb(0x40, 0x40, 0xC0), Rgb(0, 0, 0xFF)};
constexpr TwoColourPreset kGreenBlue{Rgb(0, 0xFF, 0), Rgb(0, 0x40, 0xC0), Rgb(0, 0, 0xFF)};
constexpr TwoColourPreset kRedGreen{Rgb(0xFF, 0, 0), Rgb(0x40, 0xC0, 0), Rgb(0, 0xFF, 0)};
constexpr TwoColourPreset kBlackWhite{Rgb(0, 0, 0), Rgb(0xC0, 0xC0, 0xC0), Rgb(0xFF, 0xFF, 0xFF)};
constexpr TwoColourPreset kWhiteBlack{Rgb(0xFF, 0xFF, 0xFF), Rgb(0x40, 0x40, 0x40), Rgb(0, 0, 0)};

Stops ThreeStops(const TwoColourPreset& preset) {
  return {{1, preset.one}, {0.000001, preset.micro}, {0, preset.zero}};
}

NqzTools::CqzGLColor4d Black() { return NqzTools::CqzGLColor4d(0, 0, 0, 1); }

}  // namespace

CqzEYEGradientEdit::CqzEYEGradientEdit(CqzEYEPlotInformation* context) : context_(context) {
  pickMatrix_.Enabled() = false;
}

CqzEYEGradientEdit::~CqzEYEGradientEdit() = default;

void CqzEYEGradientEdit::AddColor(double ber, std::uint32_t colour) {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    if (stops_.find(ber) == stops_.end()) stops_.emplace(ber, std::make_unique<CqzEYEColorEditor>(this, ber, colour));
  }
  NotifyChanged(true);
}

void CqzEYEGradientEdit::RemoveColor(double ber) {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    const auto stop = stops_.find(ber);
    if (stop != stops_.end()) {
      retired_.push_back(std::move(stop->second));
      stops_.erase(stop);
    }
  }
  NotifyChanged(true);
}

void CqzEYEGradientEdit::RetireAll() {
  std::lock_guard<std::mutex> hold(mutex_);
  for (auto& stop : stops_) retired_.push_back(std::move(stop.second));
  stops_.clear();
}

NqzTools::CqzGLColor4d CqzEYEGradientEdit::GetColorAt(double ber) const {
  std::lock_guard<std::mutex> hold(mutex_);
  auto low = stops_.lower_bound(ber);
  const auto high = stops_.upper_bound(ber);
  if (ber <= 0 || ber >= 1 || low == stops_.end()) return low == stops_.end() ? Black() : low->second->GetColor();
  if (low->first == ber) return low->second->GetColor();
  if (low == stops_.begin()) return Black();
  --low;
  double l = low->first, h = high->first, x = ber;
  if (l != 0 && h != 0 && x != 0 && context_) {
    l = context_->ToAxis(l);
    h = context_->ToAxis(h);
    x = context_->ToAxis(x);
  }
  const double t = (x - l) / (h - l);
  return high->second->GetColor() * t + low->second->GetColor() * (1 - t);
}

std::vector<double> CqzEYEGradientEdit::GetLevels() const {
  std::lock_guard<std::mutex> hold(mutex_);
  std::vector<double> levels;
  levels.reserve(stops_.size());
  for (const auto& stop : stops_) levels.push_back(stop.first);
  return levels;
}

std::vector<CqzEYEGradientEdit::Stop> CqzEYEGradientEdit::GetStops() const {
  std::lock_guard<std::mutex> hold(mutex_);
  std::vector<Stop> stops;
  for (const auto& [ber, stop] : stops_) stops.push_back({ber, stop->GetPackedColor()});
  return stops;
}

void CqzEYEGradientEdit::NotifyChanged(bool force) {
  if (force || dynamic_) changed_.SetValue(changed_.Value() + 1);
  if (context_) context_->Invalidate();
}

bool CqzEYEGradientEdit::ApplyPreset(const std::vector<Stop>& stops) {
  NqzTools::CqzSubjectLock<ChangeSubject> lock(changed_);
  RetireAll();
  for (const Stop& stop : stops) AddColor(stop.ber, stop.colour);
  return true;
}

bool CqzEYEGradientEdit::ApplyRainbow() {
  return ApplyPreset({{1, Rgb(0xFF, 0xFF, 0xFF)},
                      {0.5, Rgb(0xFF, 0, 0)},
                      {0.1, Rgb(0xFF, 0xFF, 0)},
                      {0.01, Rgb(0, 0xFF, 0)},
                      {0.001, Rgb(0, 0xFF, 0xFF)},
                      {0.0001, Rgb(0, 0, 0xFF)},
                      {0.00001, Rgb(0xFF, 0, 0xFF)},
                      {0, Rgb(0, 0, 0)}});
}

bool CqzEYEGradientEdit::ApplyYellowBlue() { return ApplyPreset(ThreeStops(kYellowBlue)); }
bool CqzEYEGradientEdit::ApplyGreenBlue() { return ApplyPreset(ThreeStops(kGreenBlue)); }
bool CqzEYEGradientEdit::ApplyRedGreen() { return ApplyPreset(ThreeStops(kRedGreen)); }
bool CqzEYEGradientEdit::ApplyBlackWhite() { return ApplyPreset(ThreeStops(kBlackWhite)); }
bool CqzEYEGradientEdit::ApplyWhiteBlack() { return ApplyPreset(ThreeStops(kWhiteBlack)); }

HRESULT CqzEYEGradientEdit::PersistLoad(IStream* stream, std::int32_t version) {
  try {
    NqzTools::CqzSubjectLock<ChangeSubject> lock(changed_);
    std::int32_t count = 0;
    HRESULT hr = NqzPersist::Read(stream, count);
    if (FAILED(hr)) return hr;
    if (count < 0) return NqzPersist::kDocfileCorrupt;
    if (FAILED(hr = NqzPersist::CheckCountFits(stream, std::uint64_t(count), sizeof(double) + sizeof(std::int32_t))))
      return hr;
    // The stops are checked before the map changes: a BER that is not a number has no place in
    // the ordered map, the file is corrupt and the map stays as it was.
    Stops stops(static_cast<std::size_t>(count));
    for (Stop& stop : stops) {
      std::int32_t colour = 0;
      if (FAILED(hr = NqzPersist::Read(stream, stop.ber)) || FAILED(hr = NqzPersist::Read(stream, colour))) return hr;
      if (std::isnan(stop.ber)) return NqzPersist::kDocfileCorrupt;
      stop.colour = std::uint32_t(colour);
    }
    RetireAll();
    for (const Stop& stop : stops) AddColor(stop.ber, stop.colour);
    if (count == 0) ApplyRainbow();
    if (version > 1 && FAILED(hr = NqzPersist::ReadBool(stream, dynamic_))) return hr;
    return S_OK;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzEYEGradientEdit::PersistSave(IStream* stream, BOOL, std::int32_t version) {
  try {
    const std::vector<Stop> stops = GetStops();
    HRESULT hr = NqzPersist::Write(stream, std::int32_t(stops.size()));
    for (const Stop& stop : stops) {
      if (FAILED(hr)) return hr;
      if (SUCCEEDED(hr = NqzPersist::Write(stream, stop.ber))) hr = NqzPersist::Write(stream, std::int32_t(stop.colour));
    }
    if (SUCCEEDED(hr) && version > 1) hr = NqzPersist::WriteBool(stream, dynamic_);
    return FAILED(hr) ? hr : S_OK;
  } catch (...) {
    return E_FAIL;
  }
}

bool CqzEYEGradientEdit::DrawStrip() {
  try {
    if (!shown_ || !context_) return true;
    gl::glBegin(gl::GL_TRIANGLE_STRIP);
    for (const Stop& stop : GetStops()) {
      const double y = std::max(context_->ToAxis(stop.ber), axisMinimum_);
      const NqzTools::CqzGLColor4d colour = GetColorAt(context_->FromAxis(y));
      const double rgba[4] = {colour.red, colour.green, colour.blue, colour.alpha};
      gl::glColor4dv(rgba);
      gl::glVertex2d(0, y);
      gl::glVertex2d(1, y);
    }
    gl::glEnd();
    // Each stop is named and listens once it is in the bar.
    for (std::size_t k = 0; CqzEYEColorEditor* stop = GetStop(k); ++k) stop->Initalize();
    return true;
  } catch (...) {
    return false;
  }
}

bool CqzEYEGradientEdit::OnDraw() {
  strip_.DrawAll();
  outline_.DrawAll();
  marker_.DrawAll();
  if (!shown_) return true;
  for (std::size_t k = 0; CqzEYEColorEditor* stop = GetStop(k); ++k) stop->DrawAll();
  return true;
}
