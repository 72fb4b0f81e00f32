// datadownload.cpp - data module info: symbol data, detect words and symbol names to the module
#include "basetypes/conditionlist.h"
#include "hwengine/exportednames.h"
#include "rigmodel/sequences/datamoduleinfo.h"
#include "rigmodel/sequences/datasequencergeneration.h"
#include "sequencerules.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr unsigned long kNameBytes = 8;

}  // namespace

ExState R23x8aInfo::DownloadData(const Dstring& sequenceName, SeqFirmware fw,
                                 ConditionList& conditions) {
  DataParcel data;
  data.append(DataItem(sequenceName));
  for (unsigned g = 0; g < portGroups_; ++g) {
    // Streamed symbols first, then the memory symbols; symbol 0 is never sent.
    for (int pass = 0; pass < 2; ++pass) {
      const std::vector<SymbolTableEntry>& symbols = groups_[g].symbols;
      for (unsigned i = 1; i < symbols.size(); ++i) {
        const SymbolTableEntry& symbol = symbols[i];
        if ((pass == 0) != (symbol.streamed != 0)) continue;
        data.append(DataItem(SymbolName(symbol, i)));
        data.append(DataItem(static_cast<unsigned long>(symbol.length)));
        data.append(DataItem(static_cast<unsigned long>(end_[g] - first_[g])));
        for (unsigned c = first_[g]; c < end_[g]; ++c) {
          const SeqConnectorEntry& entry = symbol.entries[c];
          for (unsigned long number :
               {static_cast<unsigned long>(connectors_[c].biosPin),
                static_cast<unsigned long>(GetConnectorMux(c)),
                static_cast<unsigned long>(entry.trace), static_cast<unsigned long>(entry.width),
                static_cast<unsigned long>(entry.fill), static_cast<unsigned long>(entry.attach),
                static_cast<unsigned long>(symbol.hardwarePrbs)})
            data.append(DataItem(number));
          data.append(DataItem(entry.name));
        }
      }
    }
  }
  ExState worst = 0;
  if (data.length() > 1) Raise(worst, SetValue(prNameR23x8_DATA, Name(), data, fw, conditions));
  for (unsigned c = 0; c < connectors_.size(); ++c) {
    const Connector& connector = connectors_[c];
    const Dstring pin = ConnectorPin(c);
    if (connector.detectWords.length() != 0) {
      Raise(worst, SetValue(prNameR2308_DETECT_ENABLE, pin, UnsignedParcel(1), fw, conditions));
      Raise(worst, SetValue(prNameR2308_DETECT_WORDS, pin, connector.detectWords, fw, conditions));
    } else if (connector.receiveMode.length() != 0) {
      Raise(worst, SetValue(prNameR2308_DETECT_ENABLE, pin, UnsignedParcel(0), fw, conditions));
    }
  }
  return worst;
}

bool R23x8aInfo::AppendSymbolNames(unsigned group, Dstring& image, ConditionList& conditions) const {
  const std::vector<SymbolTableEntry>& symbols = groups_[group].symbols;
  const unsigned long count = symbols.size();
  const char size[4] = {static_cast<char>(count >> 24), static_cast<char>(count >> 16),
                        static_cast<char>(count >> 8), static_cast<char>(count)};
  image.appendbin(size, 4);
  for (unsigned i = 0; i < symbols.size(); ++i) {
    const Dstring name = SymbolName(symbols[i], i);
    if (name.length() > kNameBytes) {
      ReportCondition(conditions, "SEQ_TOO_MANY_SYMBOLS", GroupIndex() + 1, ModuleIndex() + 1,
                      static_cast<unsigned long>(count));
      return false;
    }
    char bytes[kNameBytes] = {};
    for (unsigned long k = 0; k < name.length(); ++k) bytes[k] = name.c_str()[k];
    image.appendbin(bytes, kNameBytes);
  }
  return true;
}

ExState R23x8aInfo::DownloadGroupProgram(unsigned group, DataSequencerGeneration& generator,
                                         SeqFirmware fw, ConditionList& conditions) const {
  Dstring image = generator.BuildProgramImage();
  if (!AppendSymbolNames(group, image, conditions)) return 2;
  DataParcel value;
  value.append(DataItem(image));
  const ExState state =
      SetValue(prNameR23XX_SEQ_COMPACT, ConnectorPin(first_[group]), value, fw, conditions);
  generator.DumpToFile(static_cast<int>(GroupIndex()), static_cast<int>(ModuleIndex()),
                       static_cast<int>(group), image);
  return state;
}
