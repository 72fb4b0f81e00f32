// textproperty.h - a control's text property written and read through its interface's members in
// UTF-8, the BSTR freed
//   PutTextProperty(*control, &IqzMeasureBer::put_ExportDelimiter, ";");
//   EXPECT_EQ(TextProperty(*control, &IqzMeasureBer::get_ExportDelimiter), ";");
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "com/bstr.h"

template <class I>
void PutTextProperty(I& control, HRESULT (I::*put)(BSTR), const std::string& text) {
  BSTR value = com::BstrFromUtf8(text);
  EXPECT_EQ((control.*put)(value), S_OK) << text;
  SysFreeString(value);
}

template <class I>
std::string TextProperty(I& control, HRESULT (I::*get)(BSTR*)) {
  BSTR value = nullptr;
  EXPECT_EQ((control.*get)(&value), S_OK);
  const std::string text = com::Utf8FromBstr(value);
  SysFreeString(value);
  return text;
}
