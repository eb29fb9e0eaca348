#pragma once
// A driver without a server: tables are rows held in memory, and it answers the two
// statements an item runs on its master table ("select count(*) from" and "select * from").

#include <map>
#include <string>
#include <vector>

#include "db/korDBAccess.h"

namespace kor::test {

struct TFakeTable {
  std::vector<std::string> Fields;
  std::vector<std::vector<TVariant>> Rows;
};

struct TFakeDatabase {
  std::map<std::string, TFakeTable> Tables;  // by the name as the SQL text writes it
  std::vector<std::string> Statements;       // every statement opened, in order
  int OpenConnections = 0;                    // connected clones and originals
  int Commits = 0;
};

// The one fake database of the test program; registered as the ODBC driver.
TFakeDatabase& FakeDatabase();
void RegisterFakeDriver();

class TFakeConnection : public TZPL_Connection {
public:
  ~TFakeConnection() override { DisconnectQuietly(); }
  void LoadDatabaseInfo() override {}
  TZPL_ConnectionType GetConnectionType() const override { return zctODBC; }

protected:
  void DoConnect() override;
  void DoDisconnect() override;
  bool IsConnected() const override { return connected_; }

private:
  bool connected_ = false;
};

}  // namespace kor::test
