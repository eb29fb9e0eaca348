// A second program on the same configuration database, for the tests of two processes and of
// a killed save:
//   korConfigWorker <user.dat> logs <project GID> <count> [busy ms]
//                                                           saves count run logs, one by one
//   korConfigWorker <user.dat> churn <project GID>          saves the project's large document
//                                                           over and over, all "A" or all "B"

#include <iostream>
#include <string>

#include "config/dUser.h"
#include "config/korFillProjectInfo.h"

using namespace kor;

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  try {
    TNameValueList params;
    params.SetValue("USER_NAME", "SYSDBA");
    TdmUser db(argv[1], params);
    if (argc > 5) db.BusyTimeout = std::chrono::milliseconds(std::stoi(argv[5]));
    std::string mode = argv[2];
    TkorFillProjectManager projects(db);
    TkorFillProjectInfo* header = projects.FindByID(argv[3]);
    if (!header) return 3;
    if (mode == "logs") {
      int count = std::stoi(argv[4]);
      for (int i = 0; i < count; ++i)
        db.SaveObject(*header->NewRunLog({{2, 1.0 + i, "Run " + std::to_string(i), std::to_string(::getpid())}}));
      return 0;
    }
    for (long round = 0;; ++round) {
      header->DocumentText = std::string(4 << 20, round % 2 ? 'B' : 'A');
      db.SaveObject(*header);
      std::cout << "saved " << round << std::endl;
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
