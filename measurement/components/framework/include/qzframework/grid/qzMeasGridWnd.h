// qzMeasGridWnd.h - the results grid every measurement component shows, over the component's
// model: its rows of data sets, ports and terminals, its check and fail marks, its logger and the
// colours and texts its cells share; the component names its row classes and its columns
//   class CqzEYEGridWnd : public CqzMeasGridWnd<CqzEYEMeasModel, CqzEYEGridRowMeasure, CqzEYEGridRowPort,
//                                               CqzEYEGridRowTerminal> { ... };
#pragma once

#include <list>

#include "qzModelLinkage.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/grid/qzGridMarks.h"
#include "qzframework/grid/qzGridRowTips.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "sfttree/cells.h"

// The rows live in the grid's lists, made in place: each keeps its own observers and logger.
template <class ModelT, class MeasureRow, class PortRow, class TerminalRow>
class CqzMeasGridWnd : public CqzGridWndBase, public NqzTools::CqzModelLinkageImpl<ModelT> {
 public:
  // The cell texts of values that cannot be shown.
  static constexpr const char* kNoData = NqzGridTips::kNoData;
  static constexpr const char* kInvalid = NqzGridTips::kInvalid;
  static constexpr const char* kNotApplicable = "<not applicable>";
  static constexpr winlite::COLORREF kOutOfSync = 0x0000EBEB;    // RGB(235, 235, 0)
  static constexpr winlite::COLORREF kButtonFace = 0x8000000Fu;  // system colour 15
  static constexpr int kFailBitmapId = 123;

  winlite::HBITMAP FailBitmap() const { return marks_.Fail(); }

  // The rows gone from the control and from the lists.
  void ClearRows() {
    sfttree::DeleteAllRows(m_hWnd);
    measureRows_.clear();
    portRows_.clear();
    terminalRows_.clear();
  }

 protected:
  explicit CqzMeasGridWnd(const char* loggerName) : logger_(loggerName) {}

  CqzGridMarkSet marks_;
  CqzLogger logger_;
  std::list<MeasureRow> measureRows_;
  std::list<PortRow> portRows_;
  std::list<TerminalRow> terminalRows_;
};
