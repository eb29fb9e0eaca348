#pragma once
// The macro language of text values: a pattern such as "AAANNN[CONSTANT]" is compiled once
// into a flat array of entries and evaluated once per row. The array also converts into
// command objects for the macro editor, and those back into macro text.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/korStatedObject.h"

namespace kor {

// Entries: a command code followed by its data; characters are stored as their code points.
using TMaskedCommands = std::vector<std::int64_t>;

enum TMacroCommandCode : std::int64_t {
  mcEnd = 0,
  mcConstantValue = 1,
  mcDataLibraryValue = 2,
  mcRandomFileValue = 3,
  mcUppercaseAlpha = 4,
  mcLowercaseAlpha = 5,
  mcMixedcaseAlpha = 6,
  mcRandomCharacter = 7,
  mcRandomDigit = 8,
  mcRandomHexDigit = 9,
  mcSequentialValue = 10,
  mcSequentialValueFormatted = 11,
  mcRandomNumericalValue = 12,
  mcRandomNumericalValueFormatted = 13,
  mcRandomDomainName = 14,
  mcValueFromOtherColumn = 15,
};

// The names the macro editor shows, indexed by code.
std::string_view MacroCommandName(std::int64_t code);

// Raises EConvertError-free exceptions of class Exception with the parser's messages.
TMaskedCommands CompileMacro(std::string_view macro);
bool MacroHasColumnReference(const TMaskedCommands& commands);
// Number of entries of the command starting at index, its code included.
std::size_t MacroCommandLength(const TMaskedCommands& commands, std::size_t index);

// Where a macro's library words, file lines and other columns come from during a run.
class TMacroSources {
public:
  virtual ~TMacroSources() = default;
  // A data-library list; its errors are EDataLibraryError.
  virtual const std::vector<std::string>& LibraryList(int libraryID) = 0;
  // The value of a column of the current row as text, NULL giving "".
  virtual std::string ColumnText(int columnIndex) = 0;
};

// The lines of the files a macro names, read once per run; file commands naming the same
// file share its lines and keep their own positions.
class TMacroFiles {
public:
  // Resets the positions of the file commands and reads their files; relative names are
  // taken from baseFolder. A file that cannot be read raises an error naming it.
  void Prepare(TMaskedCommands& commands, std::string_view baseFolder);
  std::vector<std::string>& Lines(std::int64_t listReference) { return lists_[static_cast<std::size_t>(listReference)].Lines; }

private:
  struct FileList {
    std::string Name;
    std::vector<std::string> Lines;
  };
  std::vector<FileList> lists_;
};

// Appends the value of one row to out. Sequence counters advance inside commands.
void EvaluateMacro(TMaskedCommands& commands, TMacroFiles& files, TMacroSources& sources, std::string& out);

// Command objects for the macro editor.
class TCommand : public TStatedObject {
public:
  explicit TCommand(std::int64_t commandType) : commandType_(commandType) {}
  std::int64_t CommandType() const { return commandType_; }
  virtual std::string GetCommandString() const = 0;
  virtual const char* ClassName() const = 0;

protected:
  template <typename T>
  void Assign(T& field, const T& value) {
    if (field != value) {
      field = value;
      Change();
    }
  }

private:
  std::int64_t commandType_;
};

class TTextCommand : public TCommand {
public:
  using TCommand::TCommand;
};

class TTextRandomCharOrDigitCommand : public TTextCommand {
public:
  using TTextCommand::TTextCommand;
  std::string GetCommandString() const override;
  const char* ClassName() const override { return "TTextRandomCharOrDigitCommand"; }
};

class TTextDomainNameCommand : public TTextCommand {
public:
  TTextDomainNameCommand() : TTextCommand(mcRandomDomainName) {}
  std::string GetCommandString() const override { return "@"; }
  const char* ClassName() const override { return "TTextDomainNameCommand"; }
};

class TTextConstantValueCommand : public TTextCommand {
public:
  TTextConstantValueCommand() : TTextCommand(mcConstantValue) {}
  const std::string& Value() const { return value_; }
  void SetValue(const std::string& value) { Assign(value_, value); }
  std::string GetCommandString() const override { return "[" + value_ + "]"; }
  const char* ClassName() const override { return "TTextConstantValueCommand"; }

private:
  std::string value_;
};

class TNumericCommand : public TCommand {
public:
  using TCommand::TCommand;
  bool TrimZeroes() const { return trimZeroes_; }
  void SetTrimZeroes(bool value) { Assign(trimZeroes_, value); }
  std::int64_t Digits() const { return digits_; }
  void SetDigits(std::int64_t value) { Assign(digits_, value); }

private:
  bool trimZeroes_ = false;
  std::int64_t digits_ = 0;
};

class TNumericSequenceValueCommand : public TNumericCommand {
public:
  using TNumericCommand::TNumericCommand;
  std::int64_t StartAt() const { return startAt_; }
  void SetStartAt(std::int64_t value) { Assign(startAt_, value); }
  std::string GetCommandString() const override;
  const char* ClassName() const override { return "TNumericSequenceValueCommand"; }

private:
  std::int64_t startAt_ = 0;
};

class TNumericRandomValueCommand : public TNumericCommand {
public:
  using TNumericCommand::TNumericCommand;
  std::int64_t Span() const { return span_; }
  void SetSpan(std::int64_t value) { Assign(span_, value); }
  std::int64_t Bottom() const { return bottom_; }
  void SetBottom(std::int64_t value) { Assign(bottom_, value); }
  std::string GetCommandString() const override;
  const char* ClassName() const override { return "TNumericRandomValueCommand"; }

private:
  std::int64_t span_ = 0;
  std::int64_t bottom_ = 0;
};

class TSpecialCommand : public TCommand {
public:
  using TCommand::TCommand;
  bool RemoveSpecialChars() const { return removeSpecialChars_; }
  void SetRemoveSpecialChars(bool value) { Assign(removeSpecialChars_, value); }

private:
  bool removeSpecialChars_ = false;
};

class TColumnValueCommand : public TSpecialCommand {
public:
  TColumnValueCommand() : TSpecialCommand(mcValueFromOtherColumn) {}
  std::int64_t ColumnNumber() const { return columnNumber_; }  // 1-based
  void SetColumnNumber(std::int64_t value) { Assign(columnNumber_, value); }
  std::string GetCommandString() const override;
  const char* ClassName() const override { return "TColumnValueCommand"; }

private:
  std::int64_t columnNumber_ = 1;
};

class TDataLibaryValueCommand : public TSpecialCommand {
public:
  TDataLibaryValueCommand() : TSpecialCommand(mcDataLibraryValue) {}
  std::int64_t LibraryID() const { return libraryID_; }
  void SetLibraryID(std::int64_t value) { Assign(libraryID_, value); }
  std::string GetCommandString() const override;
  const char* ClassName() const override { return "TDataLibaryValueCommand"; }

private:
  std::int64_t libraryID_ = 0;
};

class TFileValueCommand : public TSpecialCommand {
public:
  TFileValueCommand() : TSpecialCommand(mcRandomFileValue) {}
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& value) { Assign(fileName_, value); }
  int SelectMode() const { return selectMode_; }  // 0 random, 1 sequential, 2 unique
  void SetSelectMode(int value) { Assign(selectMode_, value); }
  std::string GetCommandString() const override;
  const char* ClassName() const override { return "TFileValueCommand"; }

private:
  std::string fileName_;
  int selectMode_ = 0;
};

using TCommandList = std::vector<std::unique_ptr<TCommand>>;

// One object per compiled command.
TCommandList MacroCommandList(const TMaskedCommands& commands);
// A fresh command of that code for the editor.
std::unique_ptr<TCommand> NewMacroCommand(std::int64_t code);
// The macro text of a list of commands, as the editor builds it.
std::string MacroFromCommands(const TCommandList& commands);

}  // namespace kor
