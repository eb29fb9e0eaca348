#pragma once
// "Order By Clause": the source's columns, each ticked to order by it, ascending or descending,
// in the order of the list. Reads and writes the text the Order By boxes hold ("A, B DESC").

#include <QStringList>

#include "gui/fKORForm.h"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace kor {

class TfrmOrderBy : public TfrmKORForm {
  Q_OBJECT
public:
  // The terms of the clause come first, ticked, in their order; the other columns follow.
  TfrmOrderBy(QWidget* parent, const QStringList& columns, const QString& clause);
  // The ticked terms, joined by ", ".
  QString Clause() const;
  // Sets the direction of the current column.
  void SetDescending(bool descending);

  QListWidget* lbColumns;
  QRadioButton* rbAscending;
  QRadioButton* rbDescending;

private:
  void ShowDirection();
};

// Opens the dialog on the box's text and puts the clause chosen back (as if typed).
void EditOrderBy(QLineEdit* edit, const QStringList& columns);

}  // namespace kor
