#pragma once
// A project over a fresh embedded Firebird database with the real schema, structure engine,
// fill fields and database writer, run by the run driver.

#include <memory>
#include <string>
#include <vector>

#include "../../interbase/korIBTestDatabase.h"
#include "db/korDBConnectivityFactory.h"
#include "db/korDBRegistration.h"
#include "filler/datawriters/korDataWriters.h"
#include "filler/datawriters/korDatabaseDataWriter.h"
#include "filler/generation/korFillFields.h"
#include "filler/project/korDataGenRunner.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillStructureEngine.h"
#include "foundation/korText.h"
#include "interbase/uIBSDatabase.h"
#include "korTestSupport.h"
#include "schema/korDBSchemaFactory.h"

namespace kor::test {

struct TDatabaseProject {
  // serverPrefix: the database on that server ("host/port:") instead of the embedded engine.
  explicit TDatabaseProject(std::initializer_list<std::string> ddl, const std::string& serverPrefix = "",
                            const std::string& password = "masterkey")
      : Database("UTF8", serverPrefix, password) {
    Database.Execute(ddl);
    Connection = Database.Connect();
    Schema = CreateSchemaForConnection(*Connection);
    Engine = std::make_unique<TFillStructureEngine>(Connection.get(), Schema.get());
    Project.SetStructureEngine(Engine.get());
  }

  // The table item, selected for filling.
  TkorFillableRelation& Table(const std::string& name) {
    auto* item = Project.FindItem<TkorFillableRelation>(name);
    KOR_ASSERT(item != nullptr, "no table item " + name);
    item->Fill = true;
    return *item;
  }
  template <class T>
  T& Field(TkorFillable& item, const std::string& name) {
    for (const auto& field : item.GetFields())
      if (field->GetName() == name) return dynamic_cast<T&>(*field);
    throw Exception("no field " + name);
  }
  // The integer field counting up by 1 from `from`.
  TIntegerFillField& Increasing(TkorFillable& item, const std::string& name, std::int64_t from = 1) {
    auto& field = Field<TIntegerFillField>(item, name);
    field.SetFillType(fltIncreasingValues);
    field.RandomFrom = from;
    field.FixedValue = 1;
    return field;
  }
  TDatabaseDataWriter& Writer() { return dynamic_cast<TDatabaseDataWriter&>(Project.GetDataWriter()); }

  // A registration of another test database, as the configuration store would hold it.
  static TCustomDBRegistration Registration(const TIBTestDatabase& database, const std::string& alias) {
    TCustomDBRegistration registration;
    registration.GID = "{" + alias + "}";
    registration.Alias = alias;
    registration.ConnectString = database.Name();
    registration.UserName = "SYSDBA";
    registration.Password = "masterkey";
    registration.Options.Add("CHARACTERSET=UTF8");
    return registration;
  }

  // Runs the project with the run driver and answers its log.
  std::vector<TDataGenMessage> Run() {
    TDataGeneratorRunner runner(Project);
    runner.Start();
    runner.WaitFor();
    Log = runner.LogEntries();
    return Log;
  }
  bool Logged(const std::string& start) const {
    for (const TDataGenMessage& m : Log)
      if (StartsText(start, m.Text)) return true;
    return false;
  }
  // The texts of the messages of that kind that hold the part.
  std::vector<std::string> Messages(std::uint8_t kind, const std::string& part) const {
    std::vector<std::string> texts;
    for (const TDataGenMessage& m : Log)
      if (m.Kind == kind && m.Text.find(part) != std::string::npos) texts.push_back(m.Text);
    return texts;
  }
  std::string LogText() const {
    std::string text;
    for (const TDataGenMessage& m : Log) text += IntToStr(m.Kind) + " " + m.Text + "\n";
    for (const std::string& m : WriterMessages) text += "w " + m + "\n";
    return text;
  }


  struct TRegister {
    TRegister() {
      RegisterInterBaseConnectivity();
      RegisterInterBaseSchema();
      RegisterFillFieldClasses();
      RegisterDataWriters();
    }
  } Registered;
  TIBTestDatabase Database;
  std::unique_ptr<TZPL_Connection> Connection;
  std::unique_ptr<IZPL_Schema> Schema;
  std::unique_ptr<TFillStructureEngine> Engine;
  TkorFillProject Project;
  std::vector<TDataGenMessage> Log;
  std::vector<std::string> WriterMessages;
};

}  // namespace kor::test
