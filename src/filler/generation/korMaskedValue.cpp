/*
 * Compiles a text macro into a flat array of 64-bit entries and runs that array to append one
 * generated value per call. A macro can hold [...] constants, {n} library values, {F...} file
 * values, {C:n} column values, #S and #R numbers and one-character masks. Each command in the
 * array is its code followed by its operands, and the variable-length commands end with a 0. The
 * array also holds run state: EvaluateMacro advances the sequence counters and file positions
 * stored in it. TMacroFiles::Prepare must run first, to load each named file and write its list
 * index into the file commands. MacroCommandList turns the array into editor command objects, and
 * MacroFromCommands turns those back into macro text.
 */
#include "filler/generation/korMaskedValue.h"

#include <array>
#include <utility>

#include "filler/generation/korDataGen.h"
#include "filler/generation/korDataGenStrings.h"
#include "foundation/korEncoding.h"
#include "foundation/korException.h"
#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "foundation/korText.h"

namespace kor {
namespace {

// MacroCommandName indexes this table by command code, so its order follows the numbering of the
// codes.
constexpr std::array<std::string_view, 16> CommandNames = {
    "END",
    "Constant Value",
    "Data Library Value",
    "Random File Value",
    "Uppercase Alpha Character",
    "Lowercase Alpha Character",
    "Mixedcase Alpha Character",
    "Random Character",
    "Random Digit",
    "Random Hexadecimal Digit",
    "Sequential Value",
    "Sequential Value",
    "Random Numerical Value",
    "Random Numerical Value",
    "Random Domain Name",
    "Value from other Column",
};

// Only ASCII letters are converted; every other code point passes through unchanged.
char32_t Upper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }

std::string ToUTF8(std::u32string_view text) { return CodePointsToUTF8(text); }

// Appends a command; empty commands and code 0 are programming errors.
void Append(TMaskedCommands& result, const TMaskedCommands& command) {
  KOR_ASSERT(!command.empty(), "A command cannot have a length of 0 or less");
  KOR_ASSERT(command[0] != mcEnd, "A command cannot have a CommandType of 0");
  result.insert(result.end(), command.begin(), command.end());
}

// The macro as code points; index 0 stands for position 1, reads past the end give 0.
class MacroText {
public:
  explicit MacroText(std::string_view macro) : text_(UTF8ToCodePoints(macro)) {}
  std::size_t Length() const { return text_.size(); }
  char32_t At(std::size_t p) const { return p >= 1 && p <= text_.size() ? text_[p - 1] : 0; }
  // Characters from p up to (not including) the next ":" or ";" or the end; p moves to that stop.
  std::u32string ReadNumberText(std::size_t& p) const {
    std::u32string number;
    while (p <= text_.size() && text_[p - 1] != ':' && text_[p - 1] != ';') number.push_back(text_[p++ - 1]);
    return number;
  }

private:
  std::u32string text_;
};

// An empty or non-numeric text, such as "x", gives the fallback.
std::int64_t NumberOr(const std::u32string& text, std::int64_t fallback) {
  std::int64_t value;
  return TryStrToInt64(ToUTF8(text), value) ? value : fallback;
}

// After "#S:" or "#R:": the digits, then the start (bottom) and, for a number, the span,
// each behind a ":", with an optional ":T" trim flag after any of them.
struct NumberParts {
  // Zero-padding width; 0 when it is absent or not a number.
  std::int64_t Digits = 0;
  // Start of a sequence or bottom of a random number. It keeps the caller's initial value when
  // absent, and becomes 1 when present but not a number.
  std::int64_t Second = 0;
  // Span of a random number; -1 when absent, which tells the caller to derive it.
  std::int64_t Third = -1;
  bool Trim = false;
};

// Example: with p just after "#R:", "3:10;" gives Digits 3, Second 10 and Third -1, and leaves p
// past the ";". For a sequence, "5:100:t;" gives Digits 5, Second 100 and Trim true.
NumberParts ReadNumberParts(const MacroText& m, std::size_t& p, std::int64_t secondInitial, bool hasThird) {
  NumberParts parts;
  parts.Second = secondInitial;
  // p at a ":": a T after it sets the flag, and p moves past the T.
  auto trimAt = [&] {
    if (Upper(m.At(p + 1)) != 'T') return false;
    parts.Trim = true;
    p += 2;
    return true;
  };
  parts.Digits = NumberOr(m.ReadNumberText(p), 0);
  // A trim flag right after the digits ends the reading, so "4:t;" keeps the initial second value.
  if (m.At(p) == ':' && !trimAt()) {
    ++p;
    parts.Second = NumberOr(m.ReadNumberText(p), 1);
    // For a sequence (hasThird false) a third number is not read: p stays on its ":" and the final
    // step moves p onto the number's first digit.
    if (m.At(p) == ':' && !trimAt() && hasThird) {
      ++p;
      parts.Third = NumberOr(m.ReadNumberText(p), -1);
      if (m.At(p) == ':') trimAt();
    }
  }
  ++p;  // the character reading stopped at, normally ";"
  return parts;
}

// Drops backquote, space, quotes, period and comma, and spells "&" as "and": "Smith & Co." becomes
// "SmithandCo".
std::string RemoveSpecialCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '`':
      case ' ':
      case '"':
      case '\'':
      case '.':
      case ',':
        break;
      case '&':
        out.append("and");
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

// Returns the index of the first 0 entry at or after from, or the array size when none follows.
std::int64_t VariableEnd(const TMaskedCommands& commands, std::size_t from) {
  while (from < commands.size() && commands[from] != 0) ++from;
  return static_cast<std::int64_t>(from);
}

}  // namespace

// Codes outside the table give an empty view.
std::string_view MacroCommandName(std::int64_t code) {
  return code >= 0 && code < static_cast<std::int64_t>(CommandNames.size()) ? CommandNames[code] : std::string_view();
}

TMaskedCommands CompileMacro(std::string_view macro) {
  MacroText m(macro);
  // Entry 0 ends constants and names, so the character cannot be stored.
  for (std::size_t p = 1; p <= m.Length(); ++p)
    if (m.At(p) == 0) throw Exception(Format("Invalid character (code 0) at position %d.", p));
  TMaskedCommands result;
  std::u32string buffer;
  // Set by ":r" inside a {n} or {C:n} item, and reset each time such an item opens.
  bool flag = false;
  // Mode letter of the {F item being read, stored as typed; evaluation upper-cases it.
  char32_t fileMode = 'r';
  // States: 0 is the top level, 1 inside [...], 2 inside {n}, 3 in the name of {F...}, 4 and 5 at
  // the S or R of #S/#R, and 6 inside {C:...}.
  int state = 0;
  std::size_t p = 1;
  // The loop keeps going past the end while an item is still open, so an unclosed item reaches the
  // error below instead of being silently dropped.
  while (p <= m.Length() || state != 0) {
    if (p > m.Length()) {
      // Only a bracketed item can still be open here.
      if (state == 1) throw Exception("Parsing error in \"[\" item, \"]\" expected. Check syntax.");
      throw Exception("Parsing error in \"{\" item, \"}\" expected. Check syntax.");
    }
    char32_t c = m.At(p);
    switch (state) {
      case 0:
        switch (c) {
          case '[':
            buffer.clear();
            state = 1;
            ++p;
            break;
          case '{': {
            // The letter after "{" picks the item: F a file, C a column, anything else a library
            // number.
            char32_t next = Upper(m.At(p + 1));
            if (next == 'F') {
              char32_t modeChar = m.At(p + 2);
              // "{Fs:names.txt}" gives mode 's' and the name "names.txt"; "{F:names.txt}" takes
              // the default 'r'.
              fileMode = (modeChar == ':' || p + 2 > m.Length()) ? U'r' : modeChar;
              std::size_t colon = p;
              while (colon <= m.Length() && m.At(colon) != ':') ++colon;
              // The colon must exist and must not be the last character, so that a name can follow
              // it.
              if (colon >= m.Length()) throw Exception("Parsing error in \"{F\" item. Check syntax.");
              buffer.clear();
              state = 3;
              p = colon + 1;
            } else if (next == 'C') {
              // The colon is checked only when it lies inside the text; p + 3 then skips "{C:".
              if (p + 2 <= m.Length() && m.At(p + 2) != ':')
                throw Exception("Parsing error in \"{C\" item, \":\" expected. Check syntax.");
              flag = false;
              buffer.clear();
              state = 6;
              p += 3;
            } else {
              flag = false;
              buffer.clear();
              state = 2;
              ++p;
            }
            break;
          }
          case '#': {
            // The letter after "#" picks the state, and p is left on that letter, as states 4 and
            // 5 expect.
            char32_t kind = Upper(m.At(p + 1));
            if (kind == 'R') state = 5;
            else if (kind == 'S') state = 4;
            else throw Exception("Parsing error in \"#\" item: unknown number type. Check syntax.");
            ++p;
            break;
          }
          // Only A and a are told apart by case; C, R, N and H accept either case.
          case '@': Append(result, {mcRandomDomainName}); ++p; break;
          case 'A': Append(result, {mcUppercaseAlpha}); ++p; break;
          case 'a': Append(result, {mcLowercaseAlpha}); ++p; break;
          case 'C': case 'c': Append(result, {mcMixedcaseAlpha}); ++p; break;
          case 'R': case 'r': Append(result, {mcRandomCharacter}); ++p; break;
          case 'N': case 'n': Append(result, {mcRandomDigit}); ++p; break;
          case 'H': case 'h': Append(result, {mcRandomHexDigit}); ++p; break;
          default: {
            std::string character;
            AppendUTF8(character, c);
            throw Exception(Format("Unknown command \"%s\" at position %d.", character, p));
          }
        }
        break;
      case 1:  // constant, up to "]"
      case 3:  // file name, up to "}"
        if (c == (state == 1 ? U']' : U'}')) {
          // A constant becomes its code, its code points and a 0. A file command becomes its code,
          // the mode, a list index and a position (both later set by TMacroFiles::Prepare), then
          // the name's code points and a 0.
          TMaskedCommands command = state == 1 ? TMaskedCommands{mcConstantValue}
                                               : TMaskedCommands{mcRandomFileValue, static_cast<std::int64_t>(fileMode), 0, 0};
          command.insert(command.end(), buffer.begin(), buffer.end());
          command.push_back(0);
          Append(result, command);
          state = 0;
        } else {
          buffer.push_back(c);
        }
        ++p;
        break;
      case 2:
      case 6:
        if (c == '}') {
          std::int32_t number;
          std::string text = ToUTF8(buffer);
          if (!TryStrToInt(text, number)) {
            throw Exception(state == 2
                                ? Format("Invalid value (\"%s\") for \"Data Library Number\" specified. Check Syntax.", text)
                                : Format("Invalid value (\"%s\") for \"Column Number\" specified. Check Syntax.", text));
          }
          if (state == 6) {
            if (number < 1) throw Exception("Column numbers are 1-based. Check Syntax.");
            // Column numbers are stored 0-based: "{C:2:r}" becomes the code, 1, 'r' and a 0
            // terminator. Without ":r" the flag entry holds the character '0'.
            Append(result, {mcValueFromOtherColumn, number - 1, flag ? 'r' : '0', 0});
          } else {
            // Example: "{3001}" becomes the code, 3001, '0' and 0; the trailing 0 is where
            // MacroCommandLength finds the end.
            Append(result, {mcDataLibraryValue, number, flag ? 'r' : '0', 0});
          }
          state = 0;
          ++p;
        } else if (c == ':') {
          // The character after ":" is always skipped, and only a lowercase 'r' sets the flag.
          if (m.At(p + 1) == 'r') flag = true;
          p += 2;
        } else {
          buffer.push_back(c);
          ++p;
        }
        break;
      case 4:  // p at the "S"
        // "#S:" starts a formatted sequence whose start defaults to 1. A plain "#S;" becomes a
        // counter starting at 1, and p += 2 steps over the S and the character after it.
        if (m.Length() >= 3 && m.At(p + 1) == ':') {
          p += 2;
          NumberParts parts = ReadNumberParts(m, p, 1, false);
          Append(result, {mcSequentialValueFormatted, parts.Digits, parts.Second, parts.Trim ? 1 : 0});
        } else {
          Append(result, {mcSequentialValue, 1});
          p += 2;
        }
        state = 0;
        break;
      case 5:  // p at the "R"
        // Works like #S, except that the bottom defaults to 0 and a span may follow.
        if (m.Length() >= 3 && m.At(p + 1) == ':') {
          p += 2;
          NumberParts parts = ReadNumberParts(m, p, 0, true);
          std::int64_t bottom = parts.Second;
          std::int64_t span = parts.Third;
          if (span == -1) {
            // Up to the number made of "digits" nines, which must fit in 64 bits.
            if (parts.Digits < 1 || parts.Digits > 18)
              throw Exception(Format("Parsing error in \"#R\" item: without a span the digit count must be at least 1 "
                                     "and at most 18, not %d. Check syntax.",
                                     parts.Digits));
            // Example: "#R:3:10;" gives a span of 999 - 10 = 989. Eighteen nines is the longest
            // such run below the 64-bit maximum.
            span = StrToInt64(std::string(static_cast<std::size_t>(parts.Digits), '9')) - bottom;
          }
          Append(result, {mcRandomNumericalValueFormatted, parts.Digits, bottom, span, parts.Trim ? 1 : 0});
        } else {
          Append(result, {mcRandomNumericalValue});
          p += 2;
        }
        state = 0;
        break;
    }
  }
  return result;
}

// Fixed commands have fixed lengths. The others run to their 0 terminator, scanned from after the
// fixed operands, so an operand that is 0 cannot end them early. Example: a file command named
// "ab" spans 4 + 2 + 1 = 7 entries.
std::size_t MacroCommandLength(const TMaskedCommands& commands, std::size_t index) {
  switch (commands[index]) {
    case mcUppercaseAlpha:
    case mcLowercaseAlpha:
    case mcMixedcaseAlpha:
    case mcRandomCharacter:
    case mcRandomDigit:
    case mcRandomHexDigit:
    case mcRandomNumericalValue:
    case mcRandomDomainName:
      return 1;
    case mcSequentialValue:
      return 2;
    case mcSequentialValueFormatted:
      return 4;
    case mcRandomNumericalValueFormatted:
      return 5;
    case mcDataLibraryValue:
    case mcValueFromOtherColumn:
      return static_cast<std::size_t>(VariableEnd(commands, index + 3)) - index + 1;
    case mcRandomFileValue:
      return static_cast<std::size_t>(VariableEnd(commands, index + 4)) - index + 1;
    default:  // the constant and the terminator
      return static_cast<std::size_t>(VariableEnd(commands, index + 1)) - index + 1;
  }
}

bool MacroHasColumnReference(const TMaskedCommands& commands) {
  // Steps from command to command by length, so the code points inside constants and names are
  // never taken for commands.
  for (std::size_t i = 0; i < commands.size(); i += MacroCommandLength(commands, i))
    if (commands[i] == mcValueFromOtherColumn) return true;
  return false;
}

// Reloads every file named by a {F command. Repeated names share one list, so the lines one 'u'
// command removes are gone for the others as well. Each command's list index and its position (set
// to 0) are rewritten, so Prepare also restarts sequential reading.
void TMacroFiles::Prepare(TMaskedCommands& commands, std::string_view baseFolder) {
  lists_.clear();
  for (std::size_t i = 0; i < commands.size(); i += MacroCommandLength(commands, i)) {
    if (commands[i] != mcRandomFileValue) continue;
    std::u32string name32;
    for (std::size_t k = i + 4; k < commands.size() && commands[k] != 0; ++k)
      name32.push_back(static_cast<char32_t>(commands[k]));
    std::string name = ToUTF8(name32);
    std::size_t reference = 0;
    while (reference < lists_.size() && lists_[reference].Name != name) ++reference;
    if (reference == lists_.size()) {
      // A relative name is joined to baseFolder; an absolute name, or any name when baseFolder is
      // empty, is used as it is.
      std::string path = IsAbsolutePath(name) || baseFolder.empty()
                             ? name
                             : IncludeTrailingPathDelimiter(baseFolder) + name;
      std::string bytes;
      try {
        bytes = ReadFileBytes(path);
      } catch (const Exception& e) {
        // The path is added to the message so the error names the file that failed.
        throw Exception(Format("Cannot read the file \"%s\" of the macro: %s", path, e.Message()));
      }
      lists_.push_back({name, SplitLines(DecodeSystemText(bytes))});
    }
    commands[i + 2] = static_cast<std::int64_t>(reference);
    commands[i + 3] = 0;
  }
}

namespace {

// Copies the code points up to the 0 terminator, re-encoded as UTF-8.
void AppendCodePoints(const TMaskedCommands& commands, std::size_t from, std::string& out) {
  for (std::size_t k = from; k < commands.size() && commands[k] != 0; ++k)
    AppendUTF8(out, static_cast<char32_t>(commands[k]));
}

char RandomItem(TRandomGenerator& random, std::string_view table) {
  return table[random.Random(static_cast<std::uint32_t>(table.size()))];
}

// The characters a one-character command draws from; empty for the other commands.
std::string_view CharacterTable(std::int64_t command) {
  switch (command) {
    case mcUppercaseAlpha: return UpperCaseLetters;
    case mcLowercaseAlpha: return LowerCaseLetters;
    case mcMixedcaseAlpha: return MixedCaseLetters;
    case mcRandomCharacter: return RandomCharacters;
    case mcRandomDigit: return Digits;
    case mcRandomHexDigit: return HexDigits;
    default: return {};
  }
}

// A draw over a span of any size: one draw when it fits in 31 bits, as always;
// larger spans combine two draws so that every value of the span can come out.
std::int64_t DrawInSpan(std::int64_t span) {
  // Example: a span of 10^10 takes the second path, where two 32-bit draws form one 64-bit number
  // that is reduced modulo the span.
  if (span <= 0x7FFFFFFF) return Rng().Random(static_cast<std::uint32_t>(span));
  std::uint64_t high = Rng().Random(0xFFFFFFFFu);
  std::uint64_t low = Rng().Random(0xFFFFFFFFu);
  return static_cast<std::int64_t>(((high << 32) | low) % static_cast<std::uint64_t>(span));
}

}  // namespace

// For file commands this needs TMacroFiles::Prepare first. Sequence counters and file positions
// advance inside commands, so repeated calls on the same array give successive rows.
void EvaluateMacro(TMaskedCommands& commands, TMacroFiles& files, TMacroSources& sources, std::string& out) {
  // Looked up once: masks draw a character at a time.
  TRandomGenerator& random = Rng();
  for (std::size_t i = 0; i < commands.size(); i += MacroCommandLength(commands, i)) {
    if (std::string_view table = CharacterTable(commands[i]); !table.empty()) {
      // A run of one-character commands is drawn into a buffer and appended in pieces.
      char drawn[32];
      std::size_t count = 0;
      // The increment moves to the next command and reloads its table, and the run ends at the
      // first command that has no table. Each time the 32-character buffer fills, it is flushed to
      // out.
      for (; !table.empty(); table = ++i < commands.size() ? CharacterTable(commands[i]) : std::string_view()) {
        drawn[count++] = RandomItem(random, table);
        if (count == sizeof drawn) out.append(drawn, std::exchange(count, 0));
      }
      out.append(drawn, count);
      --i;  // the loop steps over the run's last command
      continue;
    }
    switch (commands[i]) {
      case mcConstantValue:
        AppendCodePoints(commands, i + 1, out);
        break;
      case mcDataLibraryValue: {
        const std::vector<std::string>* list;
        try {
          // Any failure to get the list, other than an abort, is turned into an abort with the
          // same message.
          list = &sources.LibraryList(static_cast<int>(commands[i + 1]));
        } catch (const EDataGeneratorAbort&) {
          throw;
        } catch (const Exception& e) {
          throw EDataGeneratorAbort(e.Message());
        }
        // An empty list adds nothing to the value.
        if (list->empty()) break;
        const std::string& word = (*list)[Rng().Random(static_cast<std::uint32_t>(list->size()))];
        out.append(commands[i + 2] == 'r' ? RemoveSpecialCharacters(word) : word);
        break;
      }
      case mcRandomFileValue: {
        std::vector<std::string>& lines = files.Lines(commands[i + 2]);
        std::int64_t& position = commands[i + 3];
        // The mode is compared upper-cased. R draws with repetition, S reads the lines in order
        // and fails past the last one, and U draws a line and removes it so it never repeats. Any
        // other letter adds nothing.
        switch (Upper(static_cast<char32_t>(commands[i + 1]))) {
          case 'R':
            if (!lines.empty()) out.append(lines[Rng().Random(static_cast<std::uint32_t>(lines.size()))]);
            break;
          case 'S':
            if (position >= static_cast<std::int64_t>(lines.size()))
              throw Exception(Format("Custom file exhausted - data for row %d cannot acquired.", position));
            out.append(lines[static_cast<std::size_t>(position++)]);
            break;
          case 'U': {
            if (lines.empty())
              throw Exception(Format("Custom file exhausted - data for row %d cannot acquired.", position));
            std::size_t pick = Rng().Random(static_cast<std::uint32_t>(lines.size()));
            out.append(lines[pick]);
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(pick));
            break;
          }
          default:
            break;
        }
        break;
      }
      case mcSequentialValue:
        out.append(IntToStr(commands[i + 1]++));
        break;
      case mcSequentialValueFormatted: {
        std::int64_t& current = commands[i + 2];
        // Example: digits 4 and current 7 give "0007" and current becomes 8; with the trim flag
        // the text is "7".
        if (commands[i + 3] != 0) out.append(IntToStr(current));
        else out.append(Format("%.*d", static_cast<int>(commands[i + 1]), static_cast<std::int32_t>(current)));
        ++current;
        break;
      }
      case mcRandomNumericalValue:
        out.append(IntToStr(Rng().Random(2147483647u)));
        break;
      case mcRandomNumericalValueFormatted: {
        std::int64_t digits = commands[i + 1];
        std::int64_t bottom = commands[i + 2];
        std::int64_t span = commands[i + 3];
        // A negative span falls back to a 31-bit draw. A digit count of 0, or the trim flag,
        // writes the number without padding.
        std::int64_t v = bottom + (span >= 0 ? DrawInSpan(span) : Rng().Random(2147483647u));
        if (commands[i + 4] != 0 || digits == 0) out.append(IntToStr(v));
        else out.append(Format("%.*d", static_cast<int>(digits), v));
        break;
      }
      case mcRandomDomainName: {
        // Picks one mail provider label and one suffix, joined by a dot.
        std::string_view label = MailProviderLabels[Rng().Random(MailProviderLabels.size())];
        std::string_view suffix = DomainSuffixes[Rng().Random(DomainSuffixes.size())];
        out.append(label).append(".").append(suffix);
        break;
      }
      case mcValueFromOtherColumn: {
        // The column index is 0-based, as it was compiled.
        std::string text = sources.ColumnText(static_cast<int>(commands[i + 1]));
        out.append(commands[i + 2] == 'r' ? RemoveSpecialCharacters(text) : text);
        break;
      }
      default:
        throw Exception(Format("Unknown MASKED command: %d", commands[i]));
    }
  }
}

std::string TTextRandomCharOrDigitCommand::GetCommandString() const {
  // Writes the upper-case letter for the mixed, random, digit and hex masks, which the parser
  // accepts in either case; only A and a differ.
  switch (CommandType()) {
    case mcUppercaseAlpha: return "A";
    case mcLowercaseAlpha: return "a";
    case mcMixedcaseAlpha: return "C";
    case mcRandomCharacter: return "R";
    case mcRandomDigit: return "N";
    case mcRandomHexDigit: return "H";
    default:
      throw Exception(Format("Unknown command type in %s.GetCommandString: %d", ClassName(), CommandType()));
  }
}

std::string TNumericSequenceValueCommand::GetCommandString() const {
  // The trim flag is written only after the numbers: the parser would read "#S:t;" as a digit
  // count and drop the flag. Without digits the plain "#S;" is a decimal without zeroes anyway.
  std::string text = "#S";
  // Example: Digits 0 and StartAt 42 give "#S:2:42;", with the width taken from the length of the
  // start's own text.
  if (Digits() > 0 || StartAt() != 0) {
    text += ":" + IntToStr(Digits() != 0 ? Digits() : static_cast<std::int64_t>(IntToStr(StartAt()).size())) + ":" +
            IntToStr(StartAt());
    if (TrimZeroes()) text += ":t";
  }
  return text + ";";
}

// As for the sequence: "#R:t;" would not compile (no digits for the run of nines), and the plain
// "#R;" has nothing to trim.
std::string TNumericRandomValueCommand::GetCommandString() const {
  std::string text = "#R";
  // Example: Digits 0, Bottom 100 and Span 50 give "#R:3:100:50;". A span of 0 is left out, so
  // compiling the text again derives the span from the digit count.
  if (Digits() > 0 || Bottom() != 0 || Span() != 0) {
    std::int64_t digits = Digits();
    if (digits == 0)
      digits = static_cast<std::int64_t>(std::max(IntToStr(Bottom()).size(), IntToStr(Span()).size()));
    text += ":" + IntToStr(digits) + ":" + IntToStr(Bottom());
    if (Span() != 0) text += ":" + IntToStr(Span());
    if (TrimZeroes()) text += ":t";
  }
  return text + ";";
}

std::string TColumnValueCommand::GetCommandString() const {
  // Example: column 2 with the flag set gives "{C:2:r}".
  return "{C:" + IntToStr(ColumnNumber()) + (RemoveSpecialChars() ? ":r" : "") + "}";
}

std::string TDataLibaryValueCommand::GetCommandString() const {
  return "{" + IntToStr(LibraryID()) + (RemoveSpecialChars() ? ":r" : "") + "}";
}

std::string TFileValueCommand::GetCommandString() const {
  static constexpr const char* Modes[] = {"r", "s", "u"};
  // Select modes 0, 1 and 2 write r, s and u, and any other value writes r. Example: mode 1 and
  // "a.txt" give "{Fs:a.txt}".
  return std::string("{F") + Modes[SelectMode() >= 0 && SelectMode() <= 2 ? SelectMode() : 0] + ":" + FileName() + "}";
}

std::unique_ptr<TCommand> NewMacroCommand(std::int64_t code) {
  // The plain and formatted codes of a sequence or random number make the same class, which
  // receives the code.
  switch (code) {
    case mcConstantValue: return std::make_unique<TTextConstantValueCommand>();
    case mcDataLibraryValue: return std::make_unique<TDataLibaryValueCommand>();
    case mcRandomFileValue: return std::make_unique<TFileValueCommand>();
    case mcUppercaseAlpha:
    case mcLowercaseAlpha:
    case mcMixedcaseAlpha:
    case mcRandomCharacter:
    case mcRandomDigit:
    case mcRandomHexDigit:
      return std::make_unique<TTextRandomCharOrDigitCommand>(code);
    case mcSequentialValue:
    case mcSequentialValueFormatted:
      return std::make_unique<TNumericSequenceValueCommand>(code);
    case mcRandomNumericalValue:
    case mcRandomNumericalValueFormatted:
      return std::make_unique<TNumericRandomValueCommand>(code);
    case mcRandomDomainName: return std::make_unique<TTextDomainNameCommand>();
    case mcValueFromOtherColumn: return std::make_unique<TColumnValueCommand>();
    default:
      throw Exception(Format("Unknown command type: %d", code));
  }
}

namespace {

// A command object filled from its compiled entries, left clean for the editor.
std::unique_ptr<TCommand> CommandFromEntries(const TMaskedCommands& c, std::size_t i) {
  std::int64_t code = c[i];
  // Codes outside the range from mcConstantValue to mcValueFromOtherColumn are rejected before any
  // command object is made.
  if (code < mcConstantValue || code > mcValueFromOtherColumn)
    throw Exception(Format("Unknown command type in CommandInfo array: %d", code));
  std::unique_ptr<TCommand> command = NewMacroCommand(code);
  command->BeginLoad();
  switch (code) {
    case mcConstantValue: {
      std::string value;
      AppendCodePoints(c, i + 1, value);
      static_cast<TTextConstantValueCommand&>(*command).SetValue(value);
      break;
    }
    case mcDataLibraryValue: {
      auto& library = static_cast<TDataLibaryValueCommand&>(*command);
      library.SetLibraryID(c.at(i + 1));
      library.SetRemoveSpecialChars(c.at(i + 2) == 'r');
      break;
    }
    case mcRandomFileValue: {
      auto& file = static_cast<TFileValueCommand&>(*command);
      char32_t mode = Upper(static_cast<char32_t>(c.at(i + 1)));
      // S maps to 1, U to 2 and anything else to 0, which are the modes TFileValueCommand writes
      // back as s, u and r.
      file.SetSelectMode(mode == 'S' ? 1 : mode == 'U' ? 2 : 0);
      std::string name;
      AppendCodePoints(c, i + 4, name);
      file.SetFileName(name);
      break;
    }
    case mcSequentialValueFormatted: {
      auto& sequence = static_cast<TNumericSequenceValueCommand&>(*command);
      sequence.SetDigits(c.at(i + 1));
      sequence.SetStartAt(c.at(i + 2));
      sequence.SetTrimZeroes(c.at(i + 3) != 0);
      break;
    }
    case mcRandomNumericalValueFormatted: {
      auto& number = static_cast<TNumericRandomValueCommand&>(*command);
      number.SetDigits(c.at(i + 1));
      number.SetBottom(c.at(i + 2));
      number.SetSpan(c.at(i + 3));
      number.SetTrimZeroes(c.at(i + 4) != 0);
      break;
    }
    case mcValueFromOtherColumn: {
      auto& column = static_cast<TColumnValueCommand&>(*command);
      // Converted back to 1-based, as {C:n} and the editor show it.
      column.SetColumnNumber(c.at(i + 1) + 1);
      column.SetRemoveSpecialChars(c.at(i + 2) == 'r');
      break;
    }
    default:  // the plain sequence and number take no settings
      break;
  }
  command->SetClean();
  return command;
}

}  // namespace

TCommandList MacroCommandList(const TMaskedCommands& commands) {
  TCommandList list;
  for (std::size_t i = 0; i < commands.size(); i += MacroCommandLength(commands, i)) {
    try {
      list.push_back(CommandFromEntries(commands, i));
    } catch (const Exception& e) {
      std::string entries;
      // The message gives how many commands were already converted and the failing command's raw
      // entries, clipped to the end of the array.
      std::size_t end = std::min(commands.size(), i + MacroCommandLength(commands, i));
      for (std::size_t k = i; k < end; ++k) entries += (k > i ? "," : "") + IntToStr(commands[k]);
      throw Exception(Format("Error adding command: %d. ", list.size()) + "\n\r" + e.Message() + "\n\r" + entries);
    }
  }
  return list;
}

std::string MacroFromCommands(const TCommandList& commands) {
  std::string text;
  // Each command writes its own syntax and nothing is placed between them, which is how
  // CompileMacro reads a macro.
  for (const auto& command : commands) text += command->GetCommandString();
  return text;
}

}  // namespace kor
