/*
 * Writes an item as one XML data packet. PrepareItem forces the file to be overwritten, writes the
 * header with a FIELD element for each field filled on insert, and opens ROWDATA. Each row then
 * becomes one ROW element whose attributes are its non-NULL columns, named from a list built with
 * the same column map the rows are read through. UnprepareItem buffers the closing ROWDATA and
 * DATAPACKET tags before the base class finishes the item.
 */
#include "filler/datawriters/korXMLFileDataWriter.h"

#include "filler/generation/korFillFields.h"
#include "filler/project/korFillOptions.h"
#include "filler/project/korFillable.h"
#include "foundation/korFormat.h"
#include "foundation/lxXMLParser.h"
#include "schema/korDBObjects.h"

namespace kor {
namespace {
// Date-time columns are written as these digits: the date, then, unless the time is exactly
// midnight, "T" and the time with milliseconds.
const TDateTimeDigits dateDigits("YYYYMMDD");
const TDateTimeDigits timeDigits("Thh:mm:sszzz");

// XML parsers turn a tab inside an attribute into a blank; a character reference keeps it.
void AppendRowValue(std::string& out, std::string_view text) {
  std::size_t start = 0;
  // The loop runs one past the end, so the piece after the last tab, or the whole text when there
  // is no tab, is still written.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\t') continue;
    AppendXMLAttributeValue(out, text.substr(start, i - start));
    // Each tab between pieces becomes a character reference: "a\tb" gives a&#009;b.
    if (i < text.size()) out.append("&#009;");
    start = i + 1;
  }
}

}  // namespace

std::string XMLFieldTypeText(TFieldType fieldType, std::string_view width) {
  // Any type not listed gives an empty text.
  switch (fieldType) {
    case ftString:
    case ftFixedChar:
      return Format("\"string\" WIDTH=\"%s\"", width);
    case ftWideString:
    case ftFixedWideChar:
      return Format("\"string.uni\" WIDTH=\"%s\"", width);
    case ftSmallint:
    case ftInteger:
    case ftWord:
      return "\"i4\"";
    case ftLargeint:
      return "\"i8\"";
    case ftAutoInc:
      return "\"i4\" SUBTYPE=\"Autoinc\"";
    case ftBoolean:
      return "\"boolean\"";
    case ftFloat:
    case ftBCD:
      return "\"r8\"";
    case ftCurrency:
      return "\"r8\" SUBTYPE=\"Money\"";
    case ftDate:
      return "\"date\"";
    case ftTime:
      return "\"time\"";
    case ftDateTime:
      return "\"datetime\"";
    case ftBlob:
      return "\"bin.hex\" SUBTYPE=\"Binary\"";
    case ftMemo:
    case ftWideMemo:
      return "\"bin.hex\" SUBTYPE=\"Text\"";
    case ftGuid:
      // GUIDs are typed as strings of fixed width 38, whatever the column says.
      return "\"string\" WIDTH=\"38\"";
    default:
      return {};
  }
}

void TXMLFileDataWriter::PrepareItem(TkorFillable& item) {
  RejectUnsupported(item, false);
  // A data packet is one document: it is always replaced, never appended to.
  SetOptionValue(FILE_OVERWRITE, "1");
  TFileDataWriter::PrepareItem(item);

  std::string header =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<DATAPACKET Version=\"2.0\">\r\n"
      "<METADATA><FIELDS>\r\n";
  for (const auto& field : item.GetFields()) {
    // Only fields filled on insert are listed: the same ones the column map gives row values for.
    if (!field->FilledOnInsert()) continue;
    std::string width = field->Column ? field->Column->GetSize() : std::string();
    header.append("    <FIELD attrname=\"");
    AppendXMLAttributeValue(header, field->GetName());
    header.append("\" fieldtype=").append(XMLFieldTypeText(field->GetParamFieldType(), width)).append("/>\r\n");
  }
  header.append("</FIELDS></METADATA>\r\n<ROWDATA>\r\n");
  // The header goes out directly, ahead of the buffered rows.
  WriteDirect(header);

  Columns.MapFilledFields(item);
  ColumnNames.assign(static_cast<std::size_t>(ColumnCount()), std::string());
  const TFillFieldList& fields = item.GetFields();
  for (std::size_t k = 0; k < fields.size(); ++k)
    if (const int column = Columns.ColumnMap[k]; column >= 0) ColumnNames[static_cast<std::size_t>(column)] = fields[k]->GetName();
}

void TXMLFileDataWriter::UnprepareItem(TkorFillable* item) {
  // A null item had no packet opened, so no closing tags are buffered and only the base class's
  // unpreparing runs.
  if (item) {
    BufferLine("</ROWDATA>");
    BufferLine("</DATAPACKET>");
  }
  TFileDataWriter::UnprepareItem(item);
}

void TXMLFileDataWriter::WriteRow(TRowReader& row) {
  line_.assign("    <ROW");
  for (int column = 0; column < ColumnCount(); ++column) {
    auto c = static_cast<std::size_t>(column);
    const TVariantView value = row.Next();
    // A NULL column gets no attribute at all.
    if (VarIsNull(value)) continue;
    line_.push_back(' ');
    line_.append(ColumnNames[c]).append("=\"");
    std::visit(TOverloaded{
                   [&](std::int64_t integer) { AppendInteger(line_, integer); },
                   [&](double number) { AppendFloatText(line_, number); },
                   [&](TVarDateTime date) {
                     // Date and time columns, as opposed to date-times, take the run's text forms
                     // instead of the digits.
                     if (Columns.FieldTypes[c] != ftDateTime) return AppendTextForm(line_, value);
                     dateDigits.Append(line_, date.Value);
                     // A time of zero is midnight, and the date alone is written.
                     if (TimeOf(date.Value) != 0) timeDigits.Append(line_, date.Value);
                   },
                   [&](std::string_view text) { AppendRowValue(line_, text); },
                   [&](auto) { AppendTextForm(line_, value); },
               },
               value);
    line_.push_back('"');
  }
  line_.append("/>");
  BufferLine(line_);
}

}  // namespace kor
