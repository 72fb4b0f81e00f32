// qzExportMgr.h - the settings of a measurement's result export: destination, locale and
// delimiter of the text, and what it holds
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/variant.h"
#include "qzframework/persist/qzMeasurePersist.h"
#include "qzframework/qzExportLocales.h"

// The settings interface; string getters return a new BSTR the caller frees. Flag setters take
// only VARIANT_TRUE and VARIANT_FALSE.
class IqzExport {
 public:
  virtual HRESULT SetFileName(BSTR name) = 0;
  virtual BSTR GetFileName() = 0;
  virtual HRESULT SetToClipboard(VARIANT_BOOL flag) = 0;
  virtual VARIANT_BOOL GetToClipboard() = 0;
  virtual HRESULT SetLocale(BSTR locale) = 0;
  virtual BSTR GetLocale() = 0;
  virtual HRESULT SetDelimiter(BSTR delimiter) = 0;
  virtual BSTR GetDelimiter() = 0;
  virtual HRESULT SetDataType(std::int32_t type) = 0;
  virtual std::int32_t GetDataType() = 0;
  virtual HRESULT SetUseAll1s0s(VARIANT_BOOL flag) = 0;
  virtual VARIANT_BOOL GetUseAll1s0s() = 0;
  virtual HRESULT SetUse1s(VARIANT_BOOL flag) = 0;
  virtual VARIANT_BOOL GetUse1s() = 0;
  virtual HRESULT SetUse0s(VARIANT_BOOL flag) = 0;
  virtual VARIANT_BOOL GetUse0s() = 0;
  virtual HRESULT SetUseExtrapolatedFlag(VARIANT_BOOL flag) = 0;
  virtual VARIANT_BOOL GetUseExtrapolatedFlag() = 0;

 protected:
  ~IqzExport() = default;
};

enum ExportDataEnums : std::int32_t { BER = 0, ALL = 1 };

// A locale other than the user's own and English (United States) is never kept: the user's
// own is stored instead.
class CqzExportMgr : public IqzExport, public IqzMeasurePersist {
 public:
  CqzExportMgr();
  ~CqzExportMgr() override;

  HRESULT SetFileName(BSTR name) override;
  BSTR GetFileName() override;
  HRESULT SetToClipboard(VARIANT_BOOL flag) override { return SetFlag(toClipboard_, flag); }
  VARIANT_BOOL GetToClipboard() override { return toClipboard_; }
  HRESULT SetLocale(BSTR locale) override;
  BSTR GetLocale() override;
  HRESULT SetDelimiter(BSTR delimiter) override;
  BSTR GetDelimiter() override;
  HRESULT SetDataType(std::int32_t type) override;
  std::int32_t GetDataType() override { return dataType_; }
  HRESULT SetUseAll1s0s(VARIANT_BOOL flag) override { return SetFlag(useAll_, flag); }
  VARIANT_BOOL GetUseAll1s0s() override { return useAll_; }
  HRESULT SetUse1s(VARIANT_BOOL flag) override { return SetFlag(use1s_, flag); }
  VARIANT_BOOL GetUse1s() override { return use1s_; }
  HRESULT SetUse0s(VARIANT_BOOL flag) override { return SetFlag(use0s_, flag); }
  VARIANT_BOOL GetUse0s() override { return use0s_; }
  HRESULT SetUseExtrapolatedFlag(VARIANT_BOOL flag) override { return SetFlag(useExtrapolated_, flag); }
  VARIANT_BOOL GetUseExtrapolatedFlag() override { return useExtrapolated_; }

  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

 private:
  static HRESULT SetFlag(VARIANT_BOOL& setting, VARIANT_BOOL flag);

  std::string fileName_ = "Export.txt";
  VARIANT_BOOL toClipboard_ = VARIANT_FALSE;
  std::string locale_;
  std::string delimiter_;
  std::int32_t dataType_ = BER;
  VARIANT_BOOL useAll_ = VARIANT_TRUE;
  VARIANT_BOOL use1s_ = VARIANT_FALSE;
  VARIANT_BOOL use0s_ = VARIANT_FALSE;
  VARIANT_BOOL useExtrapolated_ = VARIANT_FALSE;
};
