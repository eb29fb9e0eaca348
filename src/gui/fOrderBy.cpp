/*
 * Edits the text of an ORDER BY clause as a list of columns. The constructor splits the clause on
 * commas, strips each term's direction with ColumnOf and matches the column case-insensitively
 * against the known columns. Ticked clause terms come first and the remaining columns follow
 * unticked. An item's text carries " DESC" when it is descending; the radio buttons show and
 * change that suffix for the current item. Clause joins the ticked texts, and EditOrderBy links
 * the dialog to a line edit.
 */
#include "gui/fOrderBy.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "gui/korListMoves.h"

namespace kor {

namespace {
// The leading space is part of each suffix, so "B DESC" counts as descending while a column named
// "ABCDESC" does not.
const QString Descending = " DESC";
const QString Ascending = " ASC";

// ColumnOf is case-insensitive: "Name desc" and "Name ASC" both give "Name", and "Name" is
// returned unchanged.
QString ColumnOf(const QString& term) {
  if (term.endsWith(Descending, Qt::CaseInsensitive)) return term.chopped(Descending.size()).trimmed();
  if (term.endsWith(Ascending, Qt::CaseInsensitive)) return term.chopped(Ascending.size()).trimmed();
  return term;
}
}  // namespace

TfrmOrderBy::TfrmOrderBy(QWidget* parent, const QStringList& columns, const QString& clause) : TfrmKORForm(parent) {
  setWindowTitle("Order By Clause");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Select the columns and order for ordering the lookup data.", this));
  auto* row = new QHBoxLayout;
  lbColumns = new QListWidget(this);
  lbColumns->setSelectionMode(QAbstractItemView::ExtendedSelection);
  QStringList listed;
  for (const QString& part : clause.split(',', Qt::SkipEmptyParts)) {
    const QString term = part.trimmed();
    if (term.isEmpty()) continue;
    // A term keeps its column's spelling from the source when there is one.
    const QString column = ColumnOf(term);
    // The escaped, anchored pattern matches the whole name only, so "id" finds "ID" but not "ID2".
    const int at = columns.indexOf(QRegularExpression("^" + QRegularExpression::escape(column) + "$",
                                                      QRegularExpression::CaseInsensitiveOption));
    // A term whose column is unknown keeps the spelling it had in the clause.
    const QString name = at >= 0 ? columns[at] : column;
    // An ascending term loses its " ASC", so Clause writes it back bare. With columns A, B, C and
    // the clause "a asc, b desc", the items are "A" ticked, "B DESC" ticked and "C" unticked, and
    // Clause gives "A, B DESC".
    const bool descending = term.endsWith(Descending, Qt::CaseInsensitive);
    (new QListWidgetItem(descending ? name + Descending : name, lbColumns))->setCheckState(Qt::Checked);
    // Names are stored upper-cased so the next loop skips columns already listed, whatever their
    // case.
    listed << name.toUpper();
  }
  for (const QString& column : columns)
    if (!listed.contains(column.toUpper())) (new QListWidgetItem(column, lbColumns))->setCheckState(Qt::Unchecked);
  row->addWidget(lbColumns);
  auto* side = new QVBoxLayout;
  rbAscending = new QRadioButton("Ascending", this);
  rbDescending = new QRadioButton("Descending", this);
  side->addWidget(rbAscending);
  side->addWidget(rbDescending);
  for (auto [caption, step] : {std::pair{"Move Up", -1}, std::pair{"Move Down", 1}}) {
    auto* button = new QPushButton(caption, this);
    // With auto-default off, Enter reaches the dialog's OK button rather than a Move button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, step] { MoveSelectedRows(lbColumns, step); });
    side->addWidget(button);
  }
  side->addStretch();
  row->addLayout(side);
  layout->addLayout(row);
  connect(lbColumns, &QListWidget::currentItemChanged, this, &TfrmOrderBy::ShowDirection);
  connect(rbDescending, &QRadioButton::clicked, this, [this] { SetDescending(true); });
  connect(rbAscending, &QRadioButton::clicked, this, [this] { SetDescending(false); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // On an empty list no row becomes current, so ShowDirection disables both radio buttons.
  lbColumns->setCurrentRow(0);
  ShowDirection();
}

void TfrmOrderBy::ShowDirection() {
  QListWidgetItem* current = lbColumns->currentItem();
  rbAscending->setEnabled(current);
  rbDescending->setEnabled(current);
  if (!current) return;
  (current->text().endsWith(Descending) ? rbDescending : rbAscending)->setChecked(true);
}

void TfrmOrderBy::SetDescending(bool descending) {
  QListWidgetItem* current = lbColumns->currentItem();
  if (!current) return;
  // The existing suffix is stripped first, so clicking Descending twice still leaves a single "
  // DESC".
  const QString column = ColumnOf(current->text());
  current->setText(descending ? column + Descending : column);
  ShowDirection();
}

QString TfrmOrderBy::Clause() const {
  QStringList terms;
  for (int i = 0; i < lbColumns->count(); ++i)
    if (lbColumns->item(i)->checkState() == Qt::Checked) terms << lbColumns->item(i)->text();
  return terms.join(", ");
}

void EditOrderBy(QLineEdit* edit, const QStringList& columns) {
  TfrmOrderBy dialog(edit->window(), columns, edit->text());
  // Cancel, or a clause equal to the current text, changes nothing and emits no signal.
  if (dialog.exec() != QDialog::Accepted || dialog.Clause() == edit->text()) return;
  edit->setText(dialog.Clause());
  // setText emits only textChanged. textEdited is emitted here so that code listening for user
  // edits sees the new clause.
  emit edit->textEdited(edit->text());
}

}  // namespace kor
