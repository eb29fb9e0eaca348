/*
 * Writes an item as a YAML mapping whose single key is the item's name and whose value is a list,
 * one entry per row, each entry mapping column names to values. Names and texts go through
 * AppendYAMLScalar, which leaves a text plain only when a parser would read it back as the same
 * text, and otherwise double-quotes it with escapes. PrepareItem lays out the date-time digits
 * with the run's time separator and quotes the column names once, and WriteRow uses both for every
 * row.
 */
#include "filler/datawriters/korYAMLFileDataWriter.h"

#include <array>

#include "filler/project/korFillable.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {
namespace {

// Plain scalars a YAML parser would take for something other than text.
constexpr std::array<std::string_view, 15> ReservedWords = {"null", "true",  "false", "yes", "no",
                                                           "on",   "off",   "y",     "n",   "~",
                                                           ".inf", ".nan", "=",     "<<",  ".Inf"};

bool IsPlainSafe(std::string_view text) {
  // An empty text is quoted, giving "".
  if (text.empty()) return false;
  unsigned char first = static_cast<unsigned char>(text[0]);
  // Starting with a letter rules out numbers, dates and every indicator character.
  bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first >= 0x80;
  if (!letter) return false;
  // A trailing blank would be lost, and a trailing colon would read as a key.
  if (text.back() == ' ' || text.back() == ':') return false;
  for (std::string_view word : ReservedWords)
    if (SameText(text, word)) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return false;
    // ": " inside a text would start a mapping value, and " #" a comment. text[i - 1] always
    // exists here, because the first character is a letter.
    if (c == ':' && i + 1 < text.size() && text[i + 1] == ' ') return false;
    if (c == '#' && text[i - 1] == ' ') return false;
  }
  return true;
}

}  // namespace

void AppendYAMLScalar(std::string& out, std::string_view text) {
  if (IsPlainSafe(text)) {
    out.append(text);
    return;
  }
  out.push_back('"');
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out.append("\\\""); break;
      case '\\': out.append("\\\\"); break;
      case '\n': out.append("\\n"); break;
      case '\r': out.append("\\r"); break;
      case '\t': out.append("\\t"); break;
      default:
        // The remaining control bytes are escaped as two hex digits: byte 0x07 gives \x07.
        if (c < 0x20 || c == 0x7F) out.append(Format("\\x%.2x", static_cast<int>(c)));
        else out.push_back(ch);
    }
  }
  out.push_back('"');
}

void TYAMLFileDataWriter::PrepareItem(TkorFillable& item) {
  RejectUnsupported(item, false);
  TFileDataWriter::PrepareItem(item);
  // The time's separators are the settings' own.
  char pattern[] = "YYYY-MM-DD hh:mm:ss:zzz";
  // Positions 13, 16 and 19 are the three colons of the pattern, between hours, minutes, seconds
  // and milliseconds.
  pattern[13] = pattern[16] = pattern[19] = FormatSettings.TimeSeparator;
  dateDigits_ = TDateTimeDigits(pattern);
  std::string header;
  AppendYAMLScalar(header, item.Name);
  // The quoted name followed by ":" opens the item's list.
  WriteDirect(header + ":\r\n");
  Columns.MapFilledFields(item);
  ColumnNames.assign(static_cast<std::size_t>(ColumnCount()), std::string());
  const TFillFieldList& fields = item.GetFields();
  for (std::size_t k = 0; k < fields.size(); ++k)
    if (const int column = Columns.ColumnMap[k]; column >= 0)
      AppendYAMLScalar(ColumnNames[static_cast<std::size_t>(column)], fields[k]->GetName());
}

void TYAMLFileDataWriter::WriteRow(TRowReader& row) {
  entry_.clear();
  for (int column = 0; column < ColumnCount(); ++column) {
    auto c = static_cast<std::size_t>(column);
    if (column > 0) entry_.append("\r\n");
    // The first column opens a list entry and the rest line up under it, as in "  - ID : 1", then
    // "    NAME : Ann" on the next line.
    entry_.append(column == 0 ? "  - " : "    ").append(ColumnNames[c]).append(" : ");
    const TVariantView value = row.Next();
    auto scalar = [&] {
      std::string form;
      AppendTextForm(form, value);
      AppendYAMLScalar(entry_, form);
    };
    std::visit(TOverloaded{
                   [&](std::monostate) { entry_.append("NULL"); },
                   [&](bool flag) { entry_.append(flag ? "True" : "False"); },
                   [&](std::int64_t integer) { AppendInteger(entry_, integer); },
                   [&](double number) { AppendFloatText(entry_, number); },
                   [&](TVarDateTime date) {
                     // Only ftDateTime columns take the digits. Date or time columns take the text
                     // forms, quoted where needed.
                     if (Columns.FieldTypes[c] == ftDateTime)
                       dateDigits_.Append(entry_, date.Value);
                     else
                       scalar();
                   },
                   [&](std::string_view text) {
                     // A number beyond 64 bits arrives as text and stays unquoted when it is a
                     // plain decimal, so it reads back as a number.
                     if (Columns.WideNumbers[c] && IsPlainDecimal(text))
                       entry_.append(text);
                     else
                       scalar();
                   },
               },
               value);
  }
  BufferLine(entry_);
}

}  // namespace kor
