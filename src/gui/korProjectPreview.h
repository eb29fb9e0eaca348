#pragma once
// The live preview of the editor: the first rows an item would get, made on a worker thread
// from the project's document, on a connection of its own, so the editor never waits. Only
// the newest request counts; its result comes back on the main thread.

#include <QObject>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/korRandom.h"

namespace kor {

class TCustomDBRegistration;
struct TOpenDatabase;

struct TPreviewResult {
  std::string Item;
  std::vector<std::string> Headers;
  std::vector<std::vector<std::string>> Rows;
  // The error that ended the rows early, if any.
  std::string Error;
  // The header of the column whose value failed; empty when the error belongs to no column.
  std::string ErrorColumn;
};

class TProjectPreview : public QObject {
  Q_OBJECT
public:
  explicit TProjectPreview(const TCustomDBRegistration& database, QObject* parent = nullptr);
  ~TProjectPreview() override;

  // The rows of the item of that name in the project the document describes; the items
  // before it are previewed too, so that links to tables still empty find their values.
  void Request(std::string document, std::string item, int rows);

signals:
  void Ready(const kor::TPreviewResult& result);

private:
  struct TRequest {
    std::string Document;
    std::string Item;
    int Rows = 0;
  };
  void Work();
  TPreviewResult Make(const TRequest& request, std::optional<TOpenDatabase>& database);

  const TCustomDBRegistration& database_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::optional<TRequest> pending_;
  bool stopping_ = false;
  // Every preview starts from this fork of the starting thread's random sequence and "now":
  // the same settings show the same rows, and no run's sequence moves.
  TGenerationContext context_;
  std::thread worker_;
};

}  // namespace kor

Q_DECLARE_METATYPE(kor::TPreviewResult)
