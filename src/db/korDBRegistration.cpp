/*
 * Turns a stored database registration into a connection ready to open, and moves registrations to
 * and from a table row, SQL parameters and XML. A replaceable password source and a replaceable
 * registration finder live in function-local statics, each guarded by its own mutex; callers copy
 * the function under the lock and call it outside. The setters mark the object changed only when a
 * value really differs.
 */
#include "db/korDBRegistration.h"

#include <cstdlib>
#include <mutex>

#include "db/korDBConnectivityFactory.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"
#include "foundation/lxXMLParser.h"

namespace kor {
namespace {

std::mutex passwordLock;
TDBPasswordSource& PasswordSource() {
  static TDBPasswordSource source;
  return source;
}

std::string EnvironmentPassword() {
  const char* value = std::getenv("ISC_PASSWORD");
  return value ? std::string(value) : std::string();
}

}  // namespace

void SetDBPasswordSource(TDBPasswordSource source) {
  std::lock_guard lock(passwordLock);
  PasswordSource() = std::move(source);
}

std::unique_ptr<TZPL_Connection> TCustomDBRegistration::CreateConnection() const {
  std::unique_ptr<TZPL_Connection> connection = kor::CreateConnection(connectionType_);
  connection->DatabaseName = ConnectString;
  // An empty user name adds no line, since SetValue with an empty value only removes.
  connection->Params.SetValue("USER_NAME", UserName);
  std::string password = Password;
  if (password.empty()) {
    TDBPasswordSource source;
    {
      std::lock_guard lock(passwordLock);
      // Copying under the lock and calling afterwards keeps a slow source, or one that itself
      // calls SetDBPasswordSource, from holding or re-entering the lock.
      source = PasswordSource();
    }
    // When a source is set, the environment is not consulted, even if the source returns an empty
    // password.
    password = source ? source(*this) : EnvironmentPassword();
  }
  connection->Params.SetValue("PASSWORD", password);
  // Options are appended without replacing, so the registration's own USER_NAME and PASSWORD lines
  // come first and lookups find them; with an empty UserName, a USER_NAME option line is the one
  // found.
  for (const std::string& line : Options.Lines()) connection->Params.Add(line);
  // An empty character set is no character set at all.
  if (connectionType_ == zctInterBase || connectionType_ == zctFirebird)
    connection->Params.SetValue("CHARACTERSET", connection->Params.Value("CHARACTERSET"));
  return connection;
}

void TCustomDBRegistration::TestConnection() const {
  std::unique_ptr<TZPL_Connection> connection = CreateConnection();
  OpenConnection(*connection);
  CloseConnection(*connection);
}

void TCustomDBRegistration::SetConnectString(const std::string& value) {
  if (value == ConnectString) return;
  ConnectString = value;
  Change();
}

void TCustomDBRegistration::SetUserName(const std::string& value) {
  if (value == UserName) return;
  UserName = value;
  Change();
}

void TCustomDBRegistration::SetPassword(const std::string& value) {
  if (value == Password) return;
  Password = value;
  Change();
}

void TCustomDBRegistration::LoadFromDataset(TZPL_Cursor& row) {
  // DBID and the description are trimmed, the other columns are kept as stored; a missing column
  // raises from FieldAsString. The connection type is not read from the row.
  SetGIDString(Trim(row.FieldAsString("DBID")));
  Alias = row.FieldAsString("DB_ALIAS");
  Description = Trim(row.FieldAsString("DB_DESCRIPTION"));
  ConnectString = row.FieldAsString("CONNECT_STRING");
  UserName = row.FieldAsString("USR_NAME");
  Password = row.FieldAsString("USR_PASS");
  SetOptionsText(row.FieldAsString("ADD_OPTIONS"));
}

void TCustomDBRegistration::BeforeSave(IkorConfigDatabase& database) {
  // The widths of the REGISTERED_DATABASES columns.
  CheckTextLength(Alias, 250, Format("database registration name \"%s\"", Alias));
  CheckTextLength(ConnectString, 999, Format("connect string of the database registration \"%s\"", Alias));
  CheckTextLength(UserName, 63, Format("user name of the database registration \"%s\"", Alias));
  CheckTextLength(Password, 255, Format("password of the database registration \"%s\"", Alias));
}

std::string TCustomDBRegistration::GetSaveSQL() const {
  // UPDATE OR INSERT matching DBID makes a save either add the row or overwrite the row with the
  // same GID.
  return "UPDATE OR INSERT INTO REGISTERED_DATABASES (DBID, DB_ALIAS, DB_DESCRIPTION, SERVER_TYPE, CONNECT_STRING, "
         "USR_NAME, USR_PASS, ADD_OPTIONS)\r\nVALUES (:DBID, :DB_ALIAS, :DB_DESCRIPTION, :SERVER_TYPE, :CONNECT_STRING, "
         ":USR_NAME, :USR_PASS, :ADD_OPTIONS)\r\nMATCHING (DBID)";
}

void TCustomDBRegistration::SetSaveParams(TkorParams& params) {
  params.Set("DBID", GID);
  params.Set("DB_ALIAS", Alias);
  params.Set("DB_DESCRIPTION", Description);
  // The enumerator's numeric value is stored, so reordering TZPL_ConnectionType would change the
  // meaning of rows already saved.
  params.Set("SERVER_TYPE", static_cast<std::int64_t>(connectionType_));
  params.Set("CONNECT_STRING", ConnectString);
  params.Set("USR_NAME", UserName);
  params.Set("USR_PASS", Password);
  params.Set("ADD_OPTIONS", OptionsText());
}

std::string TCustomDBRegistration::GetDeleteSQL() const {
  return "delete from REGISTERED_DATABASES where dbid = :dbid";
}

void TCustomDBRegistration::SetDeleteParams(TkorParams& params) { params.Set("DBID", GID); }

void TCustomDBRegistration::AssignTo(TkorBasePersistentObject& target, int mode) const {
  // The base fields are copied first; the connection fields, including the connection type, only
  // when the target is a TCustomDBRegistration.
  TkorBasePersistentObject::AssignTo(target, mode);
  if (auto* registration = dynamic_cast<TCustomDBRegistration*>(&target)) {
    registration->ConnectString = ConnectString;
    registration->UserName = UserName;
    registration->Password = Password;
    registration->Options = Options;
    registration->connectionType_ = connectionType_;
  }
}

void TCustomDBRegistration::LoadFromXMLData(const TlxXMLNode& element, int mode) {
  // The connection type stays as the constructor set it; the CONNECTIVITY_TYPE attribute written
  // by SaveToXMLData is not read here.
  ConnectString = element.ReadString("CONNECT_STRING");
  UserName = element.ReadString("USER");
  Password = element.ReadString("PASSWORD");
  SetOptionsText(element.ReadString("OPTIONS"));
}

void TCustomDBRegistration::SaveToXMLData(TlxXMLNode& element, int mode) const {
  element.AddIntegerAttribute("CONNECTIVITY_TYPE", connectionType_);
  element.AddAttribute("CONNECT_STRING", ConnectString);
  element.AddAttribute("USER", UserName);
  // None is written when none is stored (or the exporter left it out); it reads back as empty.
  if (!Password.empty()) element.AddAttribute("PASSWORD", Password);
  element.AddAttribute("OPTIONS", OptionsText());
}

std::string TCustomDBRegistration::OptionsText() const {
  std::string text;
  // Each line gets its own CRLF, so lines "A=1" and "B=2" give "A=1\r\nB=2\r\n".
  for (const std::string& line : Options.Lines()) text += line + "\r\n";
  return text;
}

void TCustomDBRegistration::SetOptionsText(std::string_view text) {
  Options.Clear();
  // Empty lines are dropped, so the trailing break OptionsText writes adds no line and saving then
  // loading keeps the same lines.
  for (std::string& line : SplitLines(text))
    if (!line.empty()) Options.Add(std::move(line));
}

std::unique_ptr<TkorBasePersistentObject> TCustomDBRegistration::NewInstance() const {
  // The new object shares only the connection type; AssignTo fills in the rest.
  return std::make_unique<TCustomDBRegistration>(connectionType_);
}

namespace {
std::mutex finderLock;
TDBRegistrationFinder& Finder() {
  static TDBRegistrationFinder finder;
  return finder;
}
}  // namespace

void SetDBRegistrationFinder(TDBRegistrationFinder finder) {
  std::lock_guard lock(finderLock);
  Finder() = std::move(finder);
}

const TCustomDBRegistration* FindDBRegistration(std::string_view gid) {
  TDBRegistrationFinder finder;
  {
    std::lock_guard lock(finderLock);
    finder = Finder();
  }
  // Gives null when no finder has been set.
  return finder ? finder(gid) : nullptr;
}

bool IsNullGID(std::string_view gid) {
  return gid.empty() || gid == "{00000000-0000-0000-0000-000000000000}";
}

}  // namespace kor
