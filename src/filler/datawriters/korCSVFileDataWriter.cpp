/*
 * Writes a fillable item's rows as CSV text. PrepareItem reads the delimiter, NULL-text and date
 * options, writes an optional header line naming the fields filled on insert, and maps the filled
 * fields to columns. WriteRow then appends one line per row to PendingText, the text of the
 * transaction, using what PrepareItem set, so PrepareItem must come first for each item. A row
 * that throws part-way is cut back out, so PendingText only holds whole lines.
 */
#include "filler/datawriters/korCSVFileDataWriter.h"

#include <cstring>

#include "filler/generation/korDataGen.h"
#include "filler/project/korFillOptions.h"
#include "filler/project/korFillable.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {
namespace {
// The fixed digit pattern for dates when UseWindowsDate is off; it is built once and shared by
// every writer.
const TDateTimeDigits dateDigits("MM/DD/YYYY hh:mm:ss:zzz");
}  // namespace

void TCSVFileDataWriter::PrepareItem(TkorFillable& item) {
  RejectUnsupported(item, false);
  TFileDataWriter::PrepareItem(item);

  // A delimiter option that is present but empty cannot give a character.
  auto firstCharacter = [&](std::string_view key, char fallback) {
    if (!HasOption(key)) return fallback;
    std::string value = GetOptionValue(key);
    // An absent option gives the fallback, an empty one throws, and only the first character
    // counts: ";;" gives ';'.
    if (value.empty()) throw ERangeError();
    return value[0];
  };
  ColumnDelimiter = firstCharacter(CSV_COLUMN_DELIM, ',');
  // "NONE" is tested first, so it turns quoting off instead of giving the character 'N'.
  TextDelimiter = GetOptionValue(CSV_TEXT_DELIM) == "NONE" ? '\0' : firstCharacter(CSV_TEXT_DELIM, '"');
  NullText = GetOptionValue(CSV_NULL_AS);
  UseWindowsDate = WriterOptions.GetBoolean(CSV_USE_WINDOWS_DATE);
  // Joined once per item, so AppendDate does not rebuild the format for each row.
  dateFormat_ = FormatSettings.ShortDateFormat + " " + FormatSettings.LongTimeFormat;

  // A file that is appended to has its header already.
  if (WriterOptions.GetBoolean(CSV_INCLUDE_HEADER) && !AppendsToText()) {
    std::string header;
    for (const auto& field : item.GetFields()) {
      // Fields that are not filled on insert get no name in the header, and names are written
      // without quotes.
      if (!field->FilledOnInsert()) continue;
      if (!header.empty()) header.push_back(ColumnDelimiter);
      header.append(field->GetName());
    }
    WriteDirect(header + "\r\n");
  }
  Columns.MapFilledFields(item);
}

void TCSVFileDataWriter::AppendQuoted(std::string_view text, char quote) {
  std::string& out = PendingText;
  if (std::memchr(text.data(), quote, text.size()) == nullptr) {
    // The usual text, without a quote inside: its room and both quotes at once.
    const std::size_t start = out.size();
    // Example: abc with a double quote appends five quotes, then copies abc over the middle three,
    // giving "abc".
    out.append(text.size() + 2, quote);
    std::memcpy(out.data() + start + 1, text.data(), text.size());
    return;
  }
  out.push_back(quote);
  // Runs without a quote go in whole; each quote inside is doubled.
  for (const void* hit; (hit = std::memchr(text.data(), quote, text.size())) != nullptr;) {
    // Example: for a"b the first pass appends a" and one more quote, leaving b; the tail then
    // gives "a""b".
    auto length = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) + 1;
    out.append(text.data(), length).push_back(quote);
    text.remove_prefix(length);
  }
  out.append(text).push_back(quote);
}

void TCSVFileDataWriter::AppendDate(TDateTime value) {
  if (UseWindowsDate) {
    PendingText.append(FormatDateTime(dateFormat_, value, FormatSettings));
    return;
  }
  dateDigits.Append(PendingText, value);
}

void TCSVFileDataWriter::WriteRow(TRowReader& row) {
  // Straight into the text of the transaction; a row that fails on the way leaves nothing.
  std::string& out = PendingText;
  const std::size_t start = out.size();
  try {
    AppendRow(out, row);
  } catch (...) {
    out.resize(start);
    throw;
  }
}

void TCSVFileDataWriter::AppendRow(std::string& out, TRowReader& row) {
  // One value is read from the row for each column, in column order, so the row must offer exactly
  // ColumnCount values.
  for (int column = 0; column < ColumnCount(); ++column) {
    const TFieldType fieldType = Columns.FieldTypes[static_cast<std::size_t>(column)];
    if (column > 0) out.push_back(ColumnDelimiter);
    const TVariantView value = row.Next();
    std::visit(
        TOverloaded{
            [&](std::monostate) {
              // A NULL is quoted only in string columns, and only when a text delimiter is set.
              if (fieldType == ftString && TextDelimiter)
                AppendQuoted(NullText, TextDelimiter);
              else
                out.append(NullText);
            },
            [&](bool flag) { out.append(flag ? "True" : "False"); },
            [&](std::int64_t integer) { AppendInteger(out, integer); },
            [&](double number) { AppendFloatText(out, number); },
            [&](TVarDateTime date) {
              // A date in a column of any other type is written as its text form inside single
              // quotes.
              if (fieldType == ftDateTime) {
                AppendDate(date.Value);
              } else {
                std::string form;
                AppendTextForm(form, value);
                AppendQuoted(form, '\'');
              }
            },
            [&](std::string_view text) {
              // Text is written bare when there is no text delimiter, or when the column is marked
              // in WideNumbers and the text is a plain decimal such as 12.50.
              if (TextDelimiter && !(Columns.WideNumbers[static_cast<std::size_t>(column)] && IsPlainDecimal(text)))
                AppendQuoted(text, TextDelimiter);
              else
                out.append(text);
            },
        },
        value);
  }
  // Every row ends with CR LF, the last one included.
  out.append("\r\n");
}

}  // namespace kor
