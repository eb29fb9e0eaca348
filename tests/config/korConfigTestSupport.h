#pragma once
// A configuration database of its own in a temp folder, made the way the program makes one.

#include <sys/stat.h>

#include <memory>
#include <string>

#include "config/dUser.h"
#include "korTestSupport.h"

namespace kor::test {

class TConfigTestDatabase {
public:
  TConfigTestDatabase() : name_(folder_.File("korvane/user.dat")) { Open(); }

  TdmUser& DB() { return *db_; }
  const std::string& Name() const { return name_; }
  const TempFolder& Folder() const { return folder_; }
  // A fresh module on the same file, as a new process would have it.
  void Open() {
    db_.reset();
    TNameValueList params;
    params.SetValue("USER_NAME", "SYSDBA");
    db_ = std::make_unique<TdmUser>(name_, params);
  }

  std::int64_t Count(const std::string& sql) { return Scalar(sql).empty() ? 0 : std::stoll(Scalar(sql)); }
  std::string Scalar(const std::string& sql) {
    std::string value;
    db_->ReadRows(sql, nullptr, [&](TZPL_Cursor& row) { value = row.FieldAsString(0); });
    return value;
  }

private:
  TempFolder folder_;
  std::string name_;
  std::unique_ptr<TdmUser> db_;
};

inline unsigned FileMode(const std::string& name) {
  struct stat info{};
  ::stat(name.c_str(), &info);
  return info.st_mode & 0777;
}

}  // namespace kor::test
