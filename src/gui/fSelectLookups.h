#pragma once
// "Select Lookups": a list of lookups to tick, with select all, deselect all and invert.

#include <QStringList>
#include <vector>

#include "gui/fKORForm.h"

class QListWidget;

namespace kor {

class TfrmSelectLookups : public TfrmKORForm {
  Q_OBJECT
public:
  // All entries start ticked.
  TfrmSelectLookups(QWidget* parent, const QString& text, const QStringList& entries);
  // The positions of the ticked entries.
  std::vector<int> Selected() const;

  QListWidget* lbLookups;

private:
  void SetAll(int how);
};

}  // namespace kor
