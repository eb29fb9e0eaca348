/*
 * Seeds the PRESETS and PRESET_VALUES tables with sample presets, gated by the SAMPLE_TEMPLATES
 * row in CONF. AddSampleTemplates reads that level and passes each sample of the groups still
 * missing to AddSample. AddSample writes the preset row and its value rows as literal SQL inside
 * its own write transaction. Afterwards the level is set to 2, whether or not the insertion threw.
 */
#include "config/korSampleTemplates.h"

#include <string>
#include <vector>

#include "config/dUser.h"
#include "foundation/korFolders.h"
#include "foundation/korText.h"

namespace kor {
namespace {

// One sample preset row. StringFillType and Options are pasted into the statement exactly as they
// stand, so they must already be SQL text. ID, Name and each entry of Values go through Quoted
// instead.
struct TSample {
  const char* ID;
  const char* Name;
  int DataType;
  int FillType;
  const char* StringFillType;  // SQL text: a number or NULL
  const char* Options;         // SQL text: a quoted text or NULL
  std::vector<std::string> Values;
};

// Doubles every single quote so the text stays one SQL string literal: O'Brien becomes 'O''Brien'.
std::string Quoted(const std::string& text) { return "'" + StringReplaceAll(text, "'", "''") + "'"; }

// One write transaction per sample; the first statement that fails ends the sample's batch.
void AddSample(TdmUser& database, const TSample& sample) {
  database.StartWrite();
  try {
    // PR_TYPE is always written as 0. If this insert fails, for a sample that is already stored,
    // control jumps to the catch before any value row is written.
    database.ExecuteSQL(std::string("INSERT INTO PRESETS (PRESETID, PR_NAME, PR_DATATYPE, PR_TYPE, PR_FILLTYPE, "
                                    "PR_STRINGFILLTYPE, PR_OPTIONS) VALUES (") +
                        Quoted(sample.ID) + ", " + Quoted(sample.Name) + ", " + std::to_string(sample.DataType) +
                        ", 0, " + std::to_string(sample.FillType) + ", " + sample.StringFillType + ", " +
                        sample.Options + ")");
    // PR_VAL_ID counts from 1 within each sample, so the two values of "Product Images" get rows 1
    // and 2.
    int position = 0;
    for (const std::string& value : sample.Values)
      database.ExecuteSQL("INSERT INTO PRESET_VALUES (PR_VAL_ID, PRESETID, PRE_VALUE) VALUES (" +
                          std::to_string(++position) + ", " + Quoted(sample.ID) + ", " + Quoted(value) + ")");
  } catch (const std::exception&) {
    // Already there: what ran stays, the rest of the batch is skipped.
  }
  // Reached both on success and after a caught error; an error thrown by the commit itself goes up
  // to AddSampleTemplates.
  database.CommitWrite();
}

}  // namespace

void AddSampleTemplates(TdmUser& database) {
  TdmUser::TSession session(database);
  std::string level;
  // The callback runs once per row; when there is no row, level stays empty.
  database.ReadRows("SELECT CONF_VALUE FROM CONF WHERE CONF_NAME = 'SAMPLE_TEMPLATES'", nullptr,
                    [&](TZPL_Cursor& row) { level = row.FieldAsString(0); });
  // A missing or non-numeric level becomes 0: "" or "x" gives 0, " 2 " gives 2.
  int sampleLevel = StrToIntDef(Trim(level), 0);
  const char* done =
      "UPDATE OR INSERT INTO CONF (CONF_VALUE, CONF_NAME) VALUES ('2',  'SAMPLE_TEMPLATES') MATCHING (CONF_NAME)";
  try {
    // Level 0 receives both groups, level 1 only this group, and level 2 or higher neither.
    if (sampleLevel < 2) {
      const TSample groupA[] = {
          {"{4552B53F-A8E4-4A06-9E50-F5B6A9EE628B}", "Sequence, 4 digits, leading zeros", 1, 8, "0", "NULL", {"1,1,4,True"}},
          {"{C33A924D-1AFB-438C-BD15-B723CDA57BE9}", "Sequence, 6 digits leading zeros", 1, 8, "0", "NULL", {"1,1,6,True"}},
          {"{3600B9F6-5EBF-4CC5-9FC1-F08BDA14B56A}", "Company domain name", 1, 5, "5", "NULL", {"[www.]{200:r}[.com]"}},
          {"{748C23B1-7438-4930-A24E-444031D6CD3C}", "Phonenr: NL", 1, 5, "5", "NULL",
           {"[0]#R:3:100:800;[-]#R:6:100000:780000;"}},
          {"{28E34118-9576-42D5-A2EA-1E0DD92D5224}", "Sequence, starting at 1", 2, 8, "NULL", "NULL", {"1,1,1"}},
      };
      for (const TSample& sample : groupA) AddSample(database, sample);
    }
    if (sampleLevel == 0) {
      const TSample groupB[] = {
          {"{0EA2D448-4424-4392-8C50-602E5A455B58}", "Postcode: German", 1, 5, "5", "NULL", {"#R:5:1000:97999;"}},
          {"{1146C5DC-D025-4424-83DF-EC5436F7B147}", "Postcode: UK", 1, 5, "5", "NULL", {"AAN[ ]NAA"}},
          {"{285120FA-9CE1-4C1C-B3DA-5F7B8EC8AFFF}", "Postcode: Belgian", 1, 5, "5", "NULL", {"#R:4:1000:9999;"}},
          {"{328DB03D-4E7B-4A9A-8EE8-2B2D99648332}", "Postcode: French", 1, 5, "5", "NULL", {"#R:5:1000:95999;"}},
          {"{618123DD-C58D-4496-AA1B-1B269779B7FE}", "Postcode: Dutch", 1, 5, "5", "NULL", {"NNNN[ ]AA"}},
          {"{8CE2D65F-0B19-431C-BA4D-4FC1F5A51EEA}", "Postcode: US", 1, 5, "5", "NULL", {"#R:5:0:99999;"}},
          {"{A5AECBCC-54A6-4143-8BB7-F9564CFF6C3D}", "Postcode: Australian", 1, 5, "5", "NULL", {"#R:4:200:9999;"}},
          {"{ED7DB0C9-E1CE-4938-9114-9BB9D83A4C8B}", "Postcode: Spanish", 1, 5, "5", "NULL", {"#R:5:1000:52006;"}},
          {"{E4577281-DF01-4EE0-A908-F392533EADF3}", "Product Images", 5, 3, "NULL", "'MAXFILES=0'",
           {Folders().SampleDataFolder + "Product Images/", "*.jpg"}},
      };
      for (const TSample& sample : groupB) AddSample(database, sample);
    }
  } catch (...) {
    // Records level 2 even when something outside AddSample's own catch threw, such as StartWrite
    // or a commit, so the samples are not tried again. The error is then passed on.
    database.ExecuteInOwnTransaction(done);
    throw;
  }
  database.ExecuteInOwnTransaction(done);
}

}  // namespace kor
