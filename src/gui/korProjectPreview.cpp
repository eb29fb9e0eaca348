#include "gui/korProjectPreview.h"

#include "app/korAppDatabases.h"
#include "app/korAppPreview.h"
#include "filler/generation/korFillFields.h"
#include "filler/project/korFillProject.h"
#include "filler/project/korFillProjectDocument.h"
#include "filler/project/korFillStructureEngine.h"
#include "foundation/korText.h"

namespace kor {

TProjectPreview::TProjectPreview(const TCustomDBRegistration& database, QObject* parent)
    : QObject(parent), database_(database), context_(ForkGenerationContext()) {
  qRegisterMetaType<TPreviewResult>();
  worker_ = std::thread([this] { Work(); });
}

TProjectPreview::~TProjectPreview() {
  {
    std::lock_guard guard(lock_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void TProjectPreview::Request(std::string document, std::string item, int rows) {
  {
    std::lock_guard guard(lock_);
    pending_ = TRequest{std::move(document), std::move(item), rows};
  }
  wake_.notify_one();
}

void TProjectPreview::Work() {
  // Opened on the first request and kept, on this thread, until the preview goes.
  std::optional<TOpenDatabase> database;
  for (;;) {
    TRequest request;
    {
      std::unique_lock guard(lock_);
      wake_.wait(guard, [this] { return stopping_ || pending_; });
      if (stopping_) return;
      request = std::move(*pending_);
      pending_.reset();
    }
    TPreviewResult result = Make(request, database);
    // Handed over to the main thread, where the editor shows it.
    QMetaObject::invokeMethod(this, [this, result] { emit Ready(result); }, Qt::QueuedConnection);
  }
}

TPreviewResult TProjectPreview::Make(const TRequest& request, std::optional<TOpenDatabase>& database) {
  TPreviewResult result;
  result.Item = request.Item;
  TGenerationContext context = context_;
  TGenerationContextScope scope(context);
  try {
    // The worker's own connection, schema and project: nothing the editor holds is touched.
    if (!database) database = OpenDatabase(database_);
    TFillStructureEngine engine(database->Connection.get(), database->Schema.get());
    TkorFillProject project;
    project.SetNew();
    project.SetStructureEngine(&engine);
    LoadProjectFromText(project, request.Document, false);
    PreviewProject(project, engine, request.Rows, request.Item,
                   [&](TkorFillable& item, const TPreviewWriter& preview, const std::string& error) {
                     result.Headers = preview.Headers;
                     result.Rows = preview.Rows;
                     result.Error = error;
                     result.ErrorColumn = preview.ErrorColumn;
                     // A field that failed to prepare left no columns: they are the fields with a fill type.
                     if (result.Headers.empty() && !result.ErrorColumn.empty())
                       for (const auto& field : item.GetFields())
                         if (field->GetFillType() != fltNothing) result.Headers.push_back(field->GetName());
                   });
  } catch (const std::exception& e) {
    result.Error = Trim(e.what());
  }
  return result;
}

}  // namespace kor
