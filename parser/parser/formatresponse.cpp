// formatresponse.cpp - a query's answer parcel into SCPI response text
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

#include "parser/commandcontext.h"
#include "parser/formatcursors.h"
#include "parser/nr3text.h"
#include "parser/parserclass.h"

namespace {

using P = ParserClass;

enum class ValueText { kWritten, kWrongKind, kNoMemory };

template <class Integer>
void AppendInteger(Dstring& response, Integer value) {
  char buffer[24];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  response.appendbin(buffer, static_cast<unsigned long>(written.ptr - buffer));
}

// Inline into each format that writes the bytes as they are, the unquoted string among them.
[[gnu::always_inline]] inline void AppendBytes(Dstring& response, const Dstring& bytes) {
  response.appendbin(bytes.c_str(), bytes.length());
}

void AppendQuoted(Dstring& response, const Dstring& text) {
  response += '"';
  // The text ends at its first zero byte; inner quotes are doubled.
  for (const char* p = text.c_str(); *p; ++p) {
    if (*p == '"') response += '"';
    response += *p;
  }
  response += '"';
}

ValueText AppendHex(Dstring& response, const Dstring& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  const unsigned long length = bytes.length();
  std::unique_ptr<char[]> text(new (std::nothrow) char[2 * length + 2]);
  if (!text) return ValueText::kNoMemory;
  char* out = text.get();
  *out++ = '"';
  for (unsigned long i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    *out++ = digits[byte >> 4];
    *out++ = digits[byte & 0x0F];
  }
  *out++ = '"';
  response.appendbin(text.get(), static_cast<unsigned long>(out - text.get()));
  return ValueText::kWritten;
}

ValueText AppendValue(int format, const DataItem& item, const char* word, Dstring& response,
                      int& outputEnded) {
  const DataItemType kind = item.ValueType();
  const bool stringFormat = format >= P::OUT_DEFINITE_BLOCK && format <= P::OUT_HEX_STRING;
  if (stringFormat && kind != DIstringT) return ValueText::kWrongKind;
  switch (format) {
    case P::OUT_NR1:
      if (kind == DIintT) {
        AppendInteger(response, static_cast<std::int32_t>(item.i()));
      } else if (kind == DIuintT) {
        AppendInteger(response, static_cast<std::uint32_t>(item.u()));
      } else {
        return ValueText::kWrongKind;
      }
      return ValueText::kWritten;
    case P::OUT_NR3:
      if (kind == DIdoubleT) {
        AppendDoubleNr3(response, item.d());
      } else if (kind == DIfloatT) {
        AppendFloatNr3(response, item.f());
      } else {
        return ValueText::kWrongKind;
      }
      return ValueText::kWritten;
    case P::OUT_CHARACTER:
      if (kind != DIuintT) return ValueText::kWrongKind;
      if (word) response += word;  // an index beyond the words writes nothing
      return ValueText::kWritten;
    case P::OUT_DEFINITE_BLOCK: {
      char header[24];
      const int length = std::snprintf(header, sizeof header, "#9%09lu", item.s().length());
      response.appendbin(header, static_cast<unsigned long>(length));
      AppendBytes(response, item.s());
      return ValueText::kWritten;
    }
    case P::OUT_INDEFINITE_BLOCK:
      response += "#0";
      AppendBytes(response, item.s());
      outputEnded = 1;  // the message terminator ends the block
      return ValueText::kWritten;
    case P::OUT_ARBITRARY_ASCII:
      AppendBytes(response, item.s());
      outputEnded = 1;
      return ValueText::kWritten;
    case P::OUT_QUOTED_STRING:
      AppendQuoted(response, item.s());
      return ValueText::kWritten;
    case P::OUT_UNQUOTED_STRING:
      AppendBytes(response, item.s());
      return ValueText::kWritten;
    case P::OUT_HEX_STRING:
      return AppendHex(response, item.s());
    default:
      return ValueText::kWritten;  // a format without a text
  }
}

// The value as the word lookup of character data reads it.
unsigned long AsUnsigned(const DataItem& item) {
  if (item.ValueType() == DIuintT) return item.u();
  if (item.ValueType() == DIintT) return static_cast<unsigned long>(item.i());
  return 0;
}

}  // namespace

ExState CommandContext::FormatResponse(ParseTree* /*node: the cursors stand on its formats*/,
                                       const DataParcel& output, Dstring& response) {
  const unsigned long count = output.length();
  if (count == 0) return 0;
  // Most answers are one value: its item is looked up once.
  const DataItem& head = output[0];
  Dstring letters;
  if (head.TagType() == DIstringT) head.GetTag(letters);
  const unsigned long lettered = letters.length();
  for (unsigned long i = 0; i < count; ++i) {
    if (outputEnded) {
      loader.ConditionToken("PARSER_OUTPUT_ALREADY_ENDED");
      loader.ConditionDone();
      return 2;
    }
    if (i > 0) {
      response += ',';
    } else if (response.length() > 0) {
      response += ';';
    }
    const DataItem& item = i == 0 ? head : output[i];
    const char letter = i < lettered ? letters[i] : '.';
    const char* word = nullptr;
    const int format = NextOutputFormat(letter, AsUnsigned(item), word);
    if (format == 0) {
      loader.ConditionToken("PARSER_INTERNAL_OUTPUT_FORMAT_NOT_FOUND");
      return ReportAtColumn();
    }
    switch (AppendValue(format, item, word, response, outputEnded)) {
      case ValueText::kWritten:
        break;
      case ValueText::kWrongKind:
        loader.ConditionToken("PARSER_INTERNAL_OUTPUT_DATA_TYPE");
        return ReportAtColumn();
      case ValueText::kNoMemory:
        loader.ConditionToken("PARSER_OUT_OF_MEMORY");
        loader.ConditionDone();
        return 2;
    }
  }
  return 0;
}
