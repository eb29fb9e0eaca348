#pragma once
// The contract between the run driver and a data writer, the sink of an item's rows. The
// calls come in this order for each item:
//   PrepareItem      requires: the item prepared, the previous item unprepared (UnprepareItem
//                    with nullptr). Promises: Columns laid out for the item, the target ready.
//   StartTransaction, then WriteRow for each row, FlushRows, Commit (any number of times).
//   UnprepareItem    with the item: its last bytes are written. With nullptr: whatever the
//                    last item left open is let go.
//   Finish           once at the end of the run.
// The rows come from a row computer (korRowComputer.h) that asks the writer how each column
// takes its values (ConvertColumnValue, DrawBLOBColumn) on the computing thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/korDBAccess.h"
#include "filler/generation/korDataGen.h"
#include "filler/generation/korFillTypes.h"
#include "filler/project/korFillOptions.h"
#include "filler/project/korRowComputer.h"
#include "foundation/korDateTime.h"
#include "foundation/korVariant.h"

namespace kor {

class TFillStructureEngine;
class TCustomDBRegistration;
class TkorFillable;
class TkorFillProject;
class TCustomFillField;

// Message kinds of a run.
enum TDataGenMessageKind : std::uint8_t {
  mkWarning,
  mkError,
  mkMessage,
};

// Raised by a writer whose target can take nothing more (its database connection is gone),
// carrying the one message to report; the run driver ends the run.
KOR_DECLARE_EXCEPTION(EDataTargetLost, Exception);

using TWriterMessage = std::function<void(const std::string& text, std::uint8_t kind, const std::string& detail)>;

class TAbstractDataWriter {
public:
  TAbstractDataWriter() = default;
  virtual ~TAbstractDataWriter() = default;

  virtual void AddTargetDatabase(const TCustomDBRegistration& registration) {}
  virtual void ClearTargetDatabases() {}
  virtual void StartTransaction() = 0;
  virtual void Commit() = 0;
  virtual void PrepareItem(TkorFillable& item) = 0;
  // nullptr for "no item": whatever the last item left open is finished.
  virtual void UnprepareItem(TkorFillable* item) = 0;
  virtual void EmptyTargetTable(TkorFillable& item) {}
  virtual void Finish() {}
  virtual void ExecuteEvent(TkorFillable& item, TEventMoment moment) {}
  // The row's values, one per column of the layout, read once. A row the writer cannot take
  // raises, and leaves nothing of it in the target.
  virtual void WriteRow(TRowReader& row) = 0;
  // A writer may hold rows back and send them together: this sends what it holds. Each row
  // the target then refuses goes to OnRowFailed, in row order; WriteRow itself raises only
  // for the row it was given when it sends that row at once.
  virtual void FlushRows() {}

  // Links set after the rows: only a writer whose target holds the rows can change them.
  virtual bool UpdatesRows() const { return false; }
  // The update of the item's rows, prepared on every target; UnprepareItem frees it.
  virtual void PrepareUpdate(TkorFillable& item, const std::string& sql) {}
  // One run of the update with the values; raises when the main target refuses it (then no
  // other target runs it), while another target's refusal is reported.
  virtual void UpdateRow(const std::vector<TVariant>& values) {}

  // Whether the rows of the prepared item may be computed on another thread while earlier
  // ones are written.
  virtual bool CanComputeAhead() const { return Columns.CanComputeAhead(); }

  // How the computed values become what the writer keeps; called on the computing thread.
  // They may read the writer's per-item settings but must not change what WriteRow uses.
  // Turns the value into what the writer keeps; a NULL result makes the column NULL.
  virtual void ConvertColumnValue(int column, TVariant& value) {}
  // Whether ConvertColumnValue may change the column's values; asked once per item.
  virtual bool ConvertsColumn(int column) const { return true; }
  // A BLOB column's value; a writer that writes no BLOB content leaves it NULL.
  virtual void DrawBLOBColumn(int column, TVariant& value) {}
  // Format(text, column name, line break, message) that replaces a failing column's error
  // message in each step; empty keeps the error as it is.
  virtual std::string StepErrorText(int step) const { return {}; }
  // Whether the date-time texts of date-time columns are read back as dates; their
  // generators then give the dates themselves.
  bool ConvertsDateTimes() const { return convertsDateTimes_; }

  bool HasOption(std::string_view key) const { return WriterOptions.HasOption(key); }
  std::string GetOptionValue(std::string_view key) const { return WriterOptions.GetText(key); }
  void SetOptionValue(std::string_view key, std::string_view value) { WriterOptions.SetText(key, value); }
  void DoMessage(const std::string& text, std::uint8_t kind, const std::string& detail);

  TWriterMessage OnWriterMessage;
  // A row held back by the writer was refused by its target (FlushRows).
  std::function<void(const std::exception& error)> OnRowFailed;
  // The columns of the prepared item.
  TColumnLayout Columns;
  TkorOptionList WriterOptions;
  TFillStructureEngine* StructureEngine = nullptr;
  // The run's date and time text forms, set by the run driver.
  TFormatSettings FormatSettings;

protected:
  explicit TAbstractDataWriter(bool convertsDateTimes) : convertsDateTimes_(convertsDateTimes) {}
  int ColumnCount() const { return Columns.Count(); }

private:
  bool convertsDateTimes_ = false;
};

// The one field type a writer handles for each family of field types: ftString, ftInteger,
// ftBoolean, ftFloat, ftDateTime, ftBlob, ftGuid, else ftUnknown.
TFieldType CanonicalFieldType(TFieldType fieldType);

// The writers live above this library and register their makers at start.
using TDataWriterFactory = std::function<std::unique_ptr<TAbstractDataWriter>(TkorFillProject& project)>;
void RegisterDataWriter(std::uint8_t dataTarget, TDataWriterFactory factory);
// Raises "Unhandled data target type in GetDataWriter" for a target without a writer.
std::unique_ptr<TAbstractDataWriter> CreateDataWriter(std::uint8_t dataTarget, TkorFillProject& project);

}  // namespace kor
