#include "korGenerationTestSupport.h"

#include "db/korDBConnectivityFactory.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor::test {

std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

std::string Text(const TVariant& value) {
  if (VarIsNull(value)) return "NULL";
  if (auto* text = std::get_if<std::string>(&value)) return *text;
  if (auto* integer = std::get_if<std::int64_t>(&value)) return IntToStr(*integer);
  if (auto* number = std::get_if<double>(&value)) return FloatToStr(*number);
  if (auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  return "date " + FloatToStr(std::get<TVarDateTime>(value).Value);
}

TRoutineLog& RoutineLog() {
  static TRoutineLog log;
  return log;
}

namespace {

class TStubTransaction : public TZPL_Transaction {
public:
  bool GetActive() const override { return active_; }
  bool GetReadOnly() const override { return false; }
  void SetReadOnly(bool) override {}
  void StartTransaction() override { active_ = true; }
  void Rollback() override { active_ = false; }
  void Commit() override { active_ = false; }

private:
  bool active_ = false;
};

// ADD_ONE: inputs A and B, output RESULT = A + 1, or -1 for a NULL A.
class TStubRoutine : public TZPL_StoredProcedure {
public:
  std::string GetProcedureName() const override { return name_; }
  void SetProcedureName(const std::string& name) override {
    name_ = name;
    RoutineLog().Names.push_back(name);
  }
  TZPL_Transaction* GetTransaction() const override { return transaction_; }
  void SetTransaction(TZPL_Transaction* transaction) override { transaction_ = transaction; }
  bool GetPrepared() const override { return prepared_; }
  int GetParamCount() override { return 3; }
  std::string GetParamName(int index) override { return names_[index]; }
  TFieldType GetParamDataType(int) override { return ftString; }
  TParamType GetParamKind(int index) override { return index < 2 ? ptInput : ptOutput; }
  std::string GetParamAsString(int index) override { return VarIsNull(values_[index]) ? "" : Text(values_[index]); }
  void SetParamAsString(int index, const std::string& value) override { values_[index] = value; }
  std::int32_t GetParamAsInteger(int) override { return 0; }
  void SetParamAsInteger(int, std::int32_t) override {}
  std::int64_t GetParamAsInt64(int) override { return 0; }
  void SetParamAsInt64(int, std::int64_t) override {}
  double GetParamAsFloat(int) override { return 0; }
  void SetParamAsFloat(int, double) override {}
  TVariant GetParamValue(int index) override { return values_[index]; }
  void SetParamValue(int index, const TVariant& value) override { values_[index] = value; }
  TDateTime GetParamAsDateTime(int) override { return 0; }
  void SetParamAsDateTime(int, TDateTime) override {}
  void ClearParam(int index) override { values_[index] = TVariant(); }
  void SetParamAsBlob(int, std::string_view) override {}
  void Execute() override {
    KOR_ASSERT(prepared_ && transaction_ && transaction_->GetActive(), "routine run outside a transaction");
    ++RoutineLog().Executes;
    RoutineLog().LastB = VarIsNull(values_[1]) ? "<null>" : std::get<std::string>(values_[1]);
    values_[2] = VarIsNull(values_[0]) ? std::int64_t{-1} : StrToInt64(std::get<std::string>(values_[0])) + 1;
  }
  void Prepare() override { prepared_ = true; }
  void Unprepare() override { prepared_ = false; }

private:
  std::string name_;
  TZPL_Transaction* transaction_ = nullptr;
  bool prepared_ = false;
  std::string names_[3] = {"A", "B", "RESULT"};
  TVariant values_[3];
};

}  // namespace

TStubConnection::TStubConnection() {
  TZPL_ConnectivityRegistration registration;
  registration.ConnectionType = zctADO;
  registration.CreateConnection = [] { return std::make_unique<TStubConnection>(); };
  registration.CreateTransaction = [] { return std::make_unique<TStubTransaction>(); };
  registration.CreateStoredProcedure = [] { return std::make_unique<TStubRoutine>(); };
  RegisterConnectivity(registration);
}

TCustomDataLookup* TStubItem::FindLookup(std::string_view name) const {
  TCustomDataLookup* found = nullptr;
  for (const auto& lookup : Lookups)
    if (SameText(lookup->GetName(), name)) found = lookup.get();
  return found;
}

void TStubItem::ReferenceValues(const std::string& table, const std::string& column, std::vector<std::string>& values,
                                const std::vector<std::string>& orderBy, const std::string& where) {
  if (table == "FAIL") throw Exception("connection lost");
  auto it = Reference.find(table + "." + column);
  values = it == Reference.end() ? std::vector<std::string>() : it->second;
}

}  // namespace kor::test
