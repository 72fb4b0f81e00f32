// qzGLGraphReadout.h - the marker readout table of the graphs over time, voltage and BER: the
// headings "Time", "Voltage", "BER", the row titles and nine cells ("min t" .. "del b"), the text
// of a marker pair, and the two drawing flags those graphs keep after the base's record
//   CqzGLGraphReadout readout(&graph.GetFont());
//   readout.AddItems(list, &graph.GetForeColor());  readout.SetSpan('t', low, high, text);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "com/comtypes.h"
#include "qzframework/graph/qzGLDrawGraphSupport.h"
#include "qzframework/graphics/qzGLFont.h"

struct IStream;
namespace NqzTools {
class CqzGLOrthographicMatrix;
}

class CqzGLGraphReadout {
 public:
  static constexpr int kLabels = 16;

  explicit CqzGLGraphReadout(NqzTools::CqzGLFontWrapper* font);

  // Headings and row titles, then each row's colour and its three cells.
  void AddItems(CqzGLDrawList& list, NqzTools::IqzGLDraw* rowColour);
  // A label by its initial text; null for none.
  NqzTools::CqzGLLabel* Cell(const std::string& initialText);
  // The "min", "max" and "del" cells of a column ('t', 'v' or 'b') from two positions, ordered,
  // written by text.
  void SetSpan(char column, double first, double second, const std::function<std::string(double)>& text);
  // "N/A" in the column's three cells.
  void SetNotAvailable(char column);
  // The readout window's coordinates widened across so that the BER column, the table's last,
  // is in view.
  static void FitProjection(NqzTools::CqzGLOrthographicMatrix& projection);

 private:
  std::vector<NqzTools::CqzGLLabel> labels_;
};

// "{A = a, B = b}", "{A = a}", "{B = b}" or "<Invalid>" for the texts there are (null: none).
std::string QzMarkerPairText(const char* firstWord, const std::string* first, const char* secondWord,
                             const std::string* second);

// The flags prefer-rendering-speed and update-plots-while-running, one byte each.
HRESULT QzSaveDrawingFlags(IStream* stream, bool preferSpeed, bool updateWhileRunning);
HRESULT QzLoadDrawingFlags(IStream* stream, bool& preferSpeed, bool& updateWhileRunning);
