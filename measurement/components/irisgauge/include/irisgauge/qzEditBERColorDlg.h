// qzEditBERColorDlg.h - the "Edit BER Color" dialog: one stop of the BER colour map, its BER in an
// engineering edit and its colour from the colour dialog, edited or added
//   CqzEditBERColorDlg dialog(0.01, 0x00FF00, nullptr);
//   dialog.SetMode(CqzEditBERColorDlg::kAdd);
//   if (dialog.DoModal() == winlite::IDOK) gradient.AddColor(dialog.GetBER(), dialog.GetColor());
#pragma once
#include <cstdint>

#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/pages/qzDialogImpl.h"

class CqzEditBERColorDlg : public CqzDialogImpl {
public:
  static constexpr int kDialogId = 219;
  static constexpr int kBEREdit = 208;
  static constexpr int kColorButton = 209;
  enum Mode : std::int32_t { kEdit = 0, kAdd = 1 };

  CqzEditBERColorDlg(double ber, std::uint32_t colour, winlite::HWND parent);

  void SetMode(std::int32_t mode) { mode_ = mode; }
  void EnableBERField(bool enable);
  bool IsBERFieldEnabled() const;
  void EnableColorButton(bool enable);
  bool IsColorButtonEnabled() const;
  double GetBER() const { return edit_.CommittedValue(); }
  // 0x00BBGGRR.
  std::uint32_t GetColor() const { return colour_; }

  // IDOK or IDCANCEL.
  std::intptr_t DoModal();
  bool ProcessWindowMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                            winlite::LRESULT& result) override;

protected:
  const winlite::DialogTemplate& DialogResource() const override;

private:
  void OnInitDialog();
  void OnChooseColor();
  void OnOk();

  winlite::HWND parent_;
  std::int32_t mode_ = kEdit;
  std::uint32_t colour_;
  bool berEnabled_ = true;
  bool colorEnabled_ = true;
  CqzEngEdit edit_;
};
