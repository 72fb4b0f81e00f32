// stsegment.h - a segment record: pattern data with its shape, coding, type and parameters
#pragma once

#include <memory>

#include "settingsdb/stbytestream.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/stitem.h"

struct SegmentParameters;

// One pattern of the settings database: width traces of length vectors, each
// state coded in GetCoding_bitsUsed() bits of a trace row of
// ceil(length × bits / 8) bytes, the rows one after the other in the byte
// stream. It also carries a semantic (1 pattern data, 2 algorithmic), a segment
// type (see SegGetType) and named parameters, each a text or a number.
// A save refuses a segment whose width × row size exceeds
// STByteStream::kMaxLength (4 GiB) or does not fit 64 bits.
//   segment->SetLength(100); segment->SetWidth(3); segment->SetCoding(SegCoding01);
//   segment->SetSemantic(1);
//   segment->GetByteStream().put(rows, 3 * 13);
class STSegment : public STItem {
public:
  // Kinds of a parameter as TypeOfParameter gives them; 0 for a missing name.
  enum ParameterType { kNoParameter = 0, kText = 1, kUnsigned = 2, kSigned = 3, kFloat = 4, kDouble = 5 };

  STSegment();
  ~STSegment() override;

  // Empties the segment: shape, coding, semantic, type, parameters and data.
  void Clear();

  void SetSemantic(int semantic) { semantic_ = semantic; }
  int GetSemantic() const { return semantic_; }
  void SetWidth(unsigned int width) { width_ = width; }
  unsigned int GetWidth() const { return width_; }
  void SetLength(unsigned int length) { length_ = length; }
  unsigned int GetLength() const { return length_; }
  void SetCoding(const STCString& coding) { coding_ = coding; }
  const STCString& GetCoding() const { return coding_; }
  // Bits per state: 0 for an empty coding, 1 for one character, else the
  // smallest b with 2^b at least the number of characters.
  unsigned int GetCoding_bitsUsed() const;

  STByteStream& GetByteStream() { return data_; }
  const STByteStream& GetByteStream() const { return data_; }

  // Parameters, kept in the order of their first setting; setting an existing
  // name replaces its value in place. SetParameter refuses (non-zero) an empty
  // name; RemParameter refuses a missing one.
  int SetParameter(const STCString& name, const STCString& text);
  int SetParameter(const STCString& name, long value);
  int SetParameter(const STCString& name, unsigned long value);
  int SetParameter(const STCString& name, float value);
  int SetParameter(const STCString& name, double value);
  int RemParameter(const STCString& name);
  // 0, or non-zero (value untouched) when the name is missing or holds
  // another kind.
  int GetParameter(const STCString& name, STCString& text) const;
  int GetParameter(const STCString& name, long& value) const;
  int GetParameter(const STCString& name, unsigned long& value) const;
  int GetParameter(const STCString& name, float& value) const;
  int GetParameter(const STCString& name, double& value) const;
  int TypeOfParameter(const STCString& name) const;
  unsigned long NrOfParaEntries() const;
  void ListOfParaNames(STCStringList& names) const;  // replaces the list's contents

private:
  friend class RecordAccess;
  friend int SegGetType(const STSegment* segment);
  friend void SegSetType(STSegment* segment, int type);

  unsigned int width_ = 0;
  unsigned int length_ = 0;
  int semantic_ = 0;
  int type_ = 0;
  STCString coding_;
  std::unique_ptr<SegmentParameters> parameters_;
  STByteStream data_;
};
