// qzListMeasPage.h - the "New" page: a measurement type the connected server supports, its name,
// medium and systems
#pragma once

#include <vector>

#include "mdimeasurement/qzMeasureItem.h"
#include "mfclite/cpropertysheet.h"

// Offers every installed measurement type whose capability the server answers, each with a name
// from the workspace's rising counter, the media of its capability and the server's systems for
// analyzer and generator ("Same as Analyzer" first); the last choices under "Recent New
// Measurement" are proposed again. OK on its sheet fills m_item and remembers the choices. When
// no type is offered, the page ends the sheet at once with the last capability status.
//
//   CqzSelectMeasSheet sheet(1, nullptr);  // holds the page
//   if (sheet.DoModal() == IDOK && sheet.m_result == &sheet.m_newPage) use(sheet.m_newPage.m_item);
class CqzListMeasPage : public mfclite::CPropertyPage {
 public:
  static constexpr int kType = 1064, kAnalyzer = 1065, kGenerator = 1066, kName = 1068;
  static constexpr int kElectrical = 1070, kOptical = 1039, kAll = 1071;
  static constexpr char kSameAsAnalyzer[] = "Same as Analyzer";
  static constexpr char kRecentKey[] = "Recent New Measurement";

  // The sheet the page ends when it has nothing to offer.
  explicit CqzListMeasPage(mfclite::CDialog* sheet);
  bool OnInitDialog() override;
  // The chosen type's item with the name, systems and medium the page shows.
  void FillResult();
  // The type box, analyzer and generator texts and the medium, under "Recent New Measurement".
  void SaveRecentChoices();
  // Enables the media of the capability (4 electrical, 2 optical, 1 all); a disabled choice moves
  // to the first enabled one.
  void ApplyCapability(int capability);
  void OnSelchangeType();

  // The radio choice: 0 electrical, 1 optical, 2 all.
  int m_medium = 0;
  std::vector<CqzMeasureItem> m_items;
  CqzMeasureItem m_item;
  // The last capability status asked.
  int m_lastStatus = 0;

 private:
  // Fills the type box from the installed controls the server supports and the system boxes;
  // false when no type is offered.
  bool FillLists();
  void RestoreRecentChoices();
  void ShowMedium();

  mfclite::CDialog* sheet_;
  // The capability of each type box entry.
  std::vector<int> capabilities_;
};
