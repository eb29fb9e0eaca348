/*
 * Opens, appends to or overwrites the output file, writes text through a raw descriptor, and turns
 * values into their text form. PrepareItem takes the file name from the options: with FILE_FOLDER
 * each item gets a file named after it, opened here and closed in UnprepareItem; with
 * FILE_FILENAME one file stays open across items until Finish. Text gathered in PendingText
 * reaches the file only when FlushPending runs, which UnprepareItem, CloseFile and WriteDirect
 * call. Failures are reported through DoMessage first, then thrown with the OS message and the
 * path.
 */
#include "filler/datawriters/korFileDataWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "filler/project/korFillOptions.h"
#include "filler/project/korFillable.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {
namespace {

// errno must still hold the failing call's code here, which is why callers that send a message
// first save and restore it.
[[noreturn]] void RaiseOSError(const std::string& fileName) {
  throw Exception(Format("%s: \"%s\"", std::strerror(errno), fileName));
}

// An empty or unreadable file fails the seek and so counts as not ending with a line break.
bool EndsWithLineBreak(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  char last = 0;
  return in.seekg(-1, std::ios::end) && in.get(last) && last == '\n';
}

}  // namespace

TFileDataWriter::TFileDataWriter(bool convertsDateTimes) : TAbstractDataWriter(convertsDateTimes) {}

TFileDataWriter::~TFileDataWriter() {
  if (fd_ >= 0) ::close(fd_);
}

// Only table items pass; unless sequences are allowed, a field linked to a sequence is refused
// too, naming the field.
void TFileDataWriter::RejectUnsupported(TkorFillable& item, bool sequencesAllowed) const {
  VisitItem(item, TOverloaded{
                      [](TkorFillableRelation&) {},
                      [](TkorFillableStoredProcedure&) { throw EKORProjectTypeNotSupported("Stored Procedure"); },
                      [](TkorFillableSQLCommand&) { throw EKORProjectTypeNotSupported("Custom SQL Statement"); },
                  });
  if (sequencesAllowed) return;
  for (const auto& field : item.GetFields())
    if (field->GetFillType() == fltLinkToSequence) throw EKORFillTypeNotSupported("Link To Generator", field->GetName());
}

void TFileDataWriter::PrepareItem(TkorFillable& item) {
  TkorFillableRelation* relation = AsTable(item);
  KOR_ASSERT(relation != nullptr, "File writers write table items only.");
  bool toFolder = HasOption(FILE_FOLDER);
  KOR_ASSERT(toFolder || HasOption(FILE_FILENAME), "No output folder or file name for the file writer.");
  currentItem_ = relation;
  fileName_ = toFolder ? IncludeTrailingPathDelimiter(GetOptionValue(FILE_FOLDER)) + item.Name + GetFileExtension()
                       : GetOptionValue(FILE_FILENAME);
  // In single-file mode the file opened for the first item stays open, so later items keep writing
  // into it.
  if (toFolder || fd_ < 0) OpenFile();
}

void TFileDataWriter::UnprepareItem(TkorFillable* item) {
  FlushPending();
  // In single-file mode the file stays open here and Finish closes it.
  if (HasOption(FILE_FOLDER) && fd_ >= 0) CloseFile();
}

void TFileDataWriter::Finish() {
  if (fd_ >= 0) CloseFile();
}

void TFileDataWriter::OpenFile() {
  KOR_ASSERT(!fileName_.empty(), "No file name to open.");
  if (fd_ >= 0) CloseFile();
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path path(fileName_);
  // A folder that cannot be made is the reason the file cannot be: name it, not the file.
  if (path.has_parent_path() && !fs::create_directories(path.parent_path(), ec) && ec) {
    DoMessage(Format("Error creating file \"%s", fileName_), mkError, "");
    throw Exception(Format("%s: \"%s\"", ec.message(), path.parent_path().string()));
  }
  std::string itemName = currentItem_ ? currentItem_->Name : std::string();
  if (WriterOptions.GetBoolean(FILE_OVERWRITE) && fs::exists(path, ec)) {
    DoMessage(Format("Deleting file \"%s", fileName_), mkMessage, "");
    if (::unlink(fileName_.c_str()) != 0) {
      int saved = errno;
      DoMessage(Format("Error deleting file \"%s", fileName_), mkError, "");
      errno = saved;
      RaiseOSError(fileName_);
    }
  }
  DoMessage(Format("Opening/creating file \"%s", fileName_), mkMessage, itemName);
  bool exists = fs::exists(path, ec);
  // Only a nonempty regular file whose size could be read counts as text being appended to.
  appendsToText_ = exists && fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0 && !ec;
  // An existing file is appended to; a new one is created (O_TRUNC only affects a file that did
  // not exist).
  fd_ = ::open(fileName_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (exists ? O_APPEND : O_TRUNC), 0644);
  if (fd_ < 0) {
    int saved = errno;
    DoMessage(Format("Error creating file \"%s", fileName_), mkError, "");
    errno = saved;
    RaiseOSError(fileName_);
  }
  // What is appended starts on a line of its own.
  if (EmptyLineBeforeAppended() ? exists : appendsToText_ && !EndsWithLineBreak(fileName_)) WriteText("\r\n");
}

void TFileDataWriter::CloseFile() {
  DoMessage(Format("Closing file \"%s", fileName_), mkMessage, currentItem_ ? currentItem_->Name : std::string());
  // The descriptor is kept aside so that a failed flush still closes it and leaves fd_ at -1, and
  // the destructor does not close it a second time.
  int fd = fd_;
  try {
    FlushPending();
  } catch (...) {
    ::close(fd);
    fd_ = -1;
    throw;
  }
  fd_ = -1;
  // fd_ is already -1, so a failing close is reported once and never retried.
  if (::close(fd) != 0) RaiseOSError(fileName_);
}

void TFileDataWriter::WriteText(std::string_view text) {
  while (!text.empty()) {
    // A short write drops the bytes already written and loops for the rest; EINTR just retries.
    ssize_t written = ::write(fd_, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      RaiseOSError(fileName_);
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void TFileDataWriter::FlushPending() {
  if (PendingText.empty()) return;
  // Without an open file the pending text is discarded rather than kept.
  if (fd_ >= 0) WriteText(PendingText);
  PendingText.clear();
}

void TFileDataWriter::WriteDirect(std::string_view text) {
  FlushPending();
  WriteText(text);
}

void TFileDataWriter::AppendFloatText(std::string& out, double value) { AppendFloatToStr(out, value); }

void TFileDataWriter::AppendInteger(std::string& out, std::int64_t value) {
  // 24 bytes hold the 20 characters of the most negative int64; to_chars writes no terminator, so
  // only up to result.ptr is appended.
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void TFileDataWriter::AppendTextForm(std::string& out, const TVariantView& value) const {
  std::visit(TOverloaded{
                 [](std::monostate) {},
                 [&](bool flag) { out.append(flag ? "True" : "False"); },
                 [&](std::int64_t integer) { AppendInteger(out, integer); },
                 [&](double number) { AppendFloatText(out, number); },
                 [&](TVarDateTime date) {
                   // A zero date part prints only the time, a zero time part only the date; when
                   // both are zero the time form is printed so the value is not empty.
                   bool hasDate = DateOf(date.Value) != 0;
                   bool hasTime = TimeOf(date.Value) != 0;
                   if (hasDate) out.append(FormatDateTime(FormatSettings.ShortDateFormat, date.Value, FormatSettings));
                   if (hasDate && hasTime) out.push_back(' ');
                   if (hasTime || !hasDate)
                     out.append(FormatDateTime(FormatSettings.LongTimeFormat, date.Value, FormatSettings));
                 },
                 [&](std::string_view text) { out.append(text); },
             },
             value);
}

TVariant TFileDataWriter::ToDateTime(const TVariant& value) const {
  // Other kinds are rendered to text and parsed back with the writer's format settings.
  if (VarIsNull(value) || std::holds_alternative<TVarDateTime>(value)) return value;
  std::string text;
  AppendTextForm(text, ViewOf(value));
  return TVarDateTime{StrToDateTime(text, FormatSettings)};
}

void TFileDataWriter::ConvertColumnValue(int column, TVariant& value) {
  switch (Columns.FieldTypes[static_cast<std::size_t>(column)]) {
    case ftFloat:
      // Integers in float columns become doubles so they are written in float form.
      if (auto* integer = std::get_if<std::int64_t>(&value)) value = static_cast<double>(*integer);
      break;
    case ftDateTime:
      if (ConvertsDateTimes()) value = ToDateTime(value);
      break;
    default:
      break;
  }
}

bool TFileDataWriter::ConvertsColumn(int column) const {
  TFieldType fieldType = Columns.FieldTypes[static_cast<std::size_t>(column)];
  // Must name the same cases that ConvertColumnValue changes.
  return fieldType == ftFloat || (fieldType == ftDateTime && ConvertsDateTimes());
}

std::string TFileDataWriter::StepErrorText(int step) const {
  // Step 3 alone gets the "(pass 2)" suffix.
  return step == 3 ? "Error while setting value for column (\"%s\"):%s%s (pass 2)"
                   : "Error while setting value for column (\"%s\"):%s%s";
}

}  // namespace kor
