/*
 * Writes each row as one INSERT statement and buffers it, so the text reaches the file at each
 * commit. PrepareItem must run before any row: it fixes the delimiter, the statement head taken
 * from the item's statement text, the column map, and, for each column linked to a sequence, a
 * GEN_ID call that replaces that column's generated value. WriteRow joins the head, the values and
 * the delimiter. Events become statements of their own with the same delimiter, and Commit puts a
 * COMMIT line ahead of the flush when the option asks for it.
 */
#include "filler/datawriters/korInsertScriptDataWriter.h"

#include "filler/generation/korFillFields.h"
#include "filler/project/korFillOptions.h"
#include "filler/project/korFillable.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {
namespace {

// A quoted SQL text. isql reads its input line by line and drops carriage returns, so
// those join the literal as ASCII_CHAR(13).
void AppendSQLText(std::string& out, std::string_view text) {
  out.push_back('\'');
  for (char c : text) {
    // A quote inside the text is doubled, so O'Neil comes out as 'O''Neil'.
    if (c == '\'') out.append("''");
    else if (c == '\r') out.append("' || ASCII_CHAR(13) || '");
    else out.push_back(c);
  }
  out.push_back('\'');
}

}  // namespace

void TInsertScriptDataWriter::Commit() {
  // The line is buffered before the base Commit flushes, so it lands after the transaction's rows
  // and is written with them.
  if (WriterOptions.GetBoolean(SCRIPT_INSERT_COMMIT)) BufferLine("COMMIT;");
  TFileDataWriter::Commit();
}

void TInsertScriptDataWriter::PrepareItem(TkorFillable& item) {
  RejectUnsupported(item, true);
  TFileDataWriter::PrepareItem(item);
  StatementDelimiter = GetOptionValue(SCRIPT_STATEMENT_DELIMITER);
  // An empty option falls back to ";".
  if (StatementDelimiter.empty()) StatementDelimiter.push_back(';');

  std::string statement = Trim(item.GetStatementText());
  std::size_t params = statement.find("/* PARAMS */ ");
  StatementPrefix = params == std::string::npos ? std::string() : statement.substr(0, params);
  DoMessage("SQL: " + statement, mkMessage, item.Name);
  // Written directly rather than buffered, so this comment block comes before every row of the
  // item.
  WriteDirect(Format("/*%s  Generating %d rows for table/view: %s%s*/%s", "\r\n", item.Rows, item.Name, "\r\n", "\r\n"));

  Columns.MapFilledFields(item);
  // One entry per mapped column. An empty entry means the column's generated value is written.
  sequenceCalls_.assign(static_cast<std::size_t>(ColumnCount()), std::string());
  const TFillFieldList& fields = item.GetFields();
  for (std::size_t k = 0; k < fields.size(); ++k) {
    int column = Columns.ColumnMap[k];
    // A field the map leaves out (negative column) or one not linked to a sequence keeps its
    // generated value.
    if (column < 0 || fields[k]->GetFillType() != fltLinkToSequence) continue;
    auto* numeric = AsField<TNumericFillField>(fields[k].get());
    // A field that is not numeric gives a GEN_ID call with an empty generator name.
    sequenceCalls_[static_cast<std::size_t>(column)] =
        Format("GEN_ID(\"%s\", 1)", numeric ? numeric->GeneratorName : std::string());
  }
}

void TInsertScriptDataWriter::ExecuteEvent(TkorFillable& item, TEventMoment moment) {
  const std::string& text = moment == emBefore ? item.EventBefore : item.EventAfter;
  if (!text.empty()) BufferLine(text + StatementDelimiter);
}

std::string TInsertScriptDataWriter::StepErrorText(int step) const {
  // The doubled %% signs come through this Format as single %s. Step 3, for example, gives `step 3
  // ("%s"):%s%s`, which is left for a later format to fill.
  return Format("Error while setting value for column, step %d (\"%%s\"):%%s%%s", step);
}

void TInsertScriptDataWriter::WriteRow(TRowReader& row) {
  line_.assign(StatementPrefix);
  for (int column = 0; column < ColumnCount(); ++column) {
    const std::string& sequenceCall = sequenceCalls_[static_cast<std::size_t>(column)];
    if (column > 0) line_.append(", ");
    // The reader moves on for every column, even one whose value the sequence call replaces, so
    // the columns after it stay aligned with their values.
    const TVariantView value = row.Next();
    if (!sequenceCall.empty()) {
      line_.append(sequenceCall);
      continue;
    }
    std::visit(TOverloaded{
                   [&](std::monostate) { line_.append("NULL"); },
                   [&](bool flag) { line_.append(flag ? "True" : "False"); },
                   [&](std::int64_t integer) { AppendInteger(line_, integer); },
                   [&](double number) { AppendFloatText(line_, number); },
                   [&](TVarDateTime) {
                     // Date-times become quoted text in the run's short date and long time forms,
                     // because this writer keeps no date conversion.
                     std::string form;
                     AppendTextForm(form, value);
                     AppendSQLText(line_, form);
                   },
                   [&](std::string_view text) {
                     // A number beyond 64 bits is as much a number as the others.
                     if (Columns.WideNumbers[static_cast<std::size_t>(column)] && IsPlainDecimal(text))
                       line_.append(text);
                     else
                       AppendSQLText(line_, text);
                   },
               },
               value);
  }
  // Each statement ends with ")" and the delimiter: ");" with the default.
  line_.append(")").append(StatementDelimiter);
  BufferLine(line_);
}

}  // namespace kor
