/*
 * A dialog lists lookup entries with a check box each, all ticked at the start. Three buttons
 * change every tick at once through SetAll. After the dialog closes, the caller reads Selected to
 * get the positions of the ticked entries.
 */
#include "gui/fSelectLookups.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kor {

namespace {
// The three bulk actions. SetAll receives them as an int and compares that int with these
// enumerators.
enum THow { hwSelect, hwDeselect, hwInvert };
}

TfrmSelectLookups::TfrmSelectLookups(QWidget* parent, const QString& text, const QStringList& entries)
    : TfrmKORForm(parent) {
  setWindowTitle("Select Lookups");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(text, this);
  label->setWordWrap(true);
  layout->addWidget(label);
  lbLookups = new QListWidget(this);
  // An entry's place in this list is the index Selected later reports, so the order of the entries
  // sets the numbers the caller gets back.
  for (const QString& entry : entries) (new QListWidgetItem(entry, lbLookups))->setCheckState(Qt::Checked);
  layout->addWidget(lbLookups);
  auto* row = new QHBoxLayout;
  for (auto [caption, how] : {std::pair{"Select All", hwSelect}, std::pair{"Deselect All", hwDeselect},
                              std::pair{"Invert", hwInvert}}) {
    auto* button = new QPushButton(caption, this);
    // With autoDefault off, these buttons do not become the default button when they have focus,
    // so Enter still goes to the dialog's own default.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, how] { SetAll(how); });
    row->addWidget(button);
  }
  row->addStretch();
  layout->addLayout(row);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void TfrmSelectLookups::SetAll(int how) {
  for (int i = 0; i < lbLookups->count(); ++i) {
    QListWidgetItem* entry = lbLookups->item(i);
    // Select ticks every entry. Deselect unticks every entry, since neither condition holds.
    // Invert ticks exactly those entries that were not Checked before.
    const bool on = how == hwSelect || (how == hwInvert && entry->checkState() != Qt::Checked);
    entry->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
}

// Indices come in ascending order. The vector is empty when nothing is ticked or the list is
// empty.
std::vector<int> TfrmSelectLookups::Selected() const {
  std::vector<int> chosen;
  for (int i = 0; i < lbLookups->count(); ++i)
    if (lbLookups->item(i)->checkState() == Qt::Checked) chosen.push_back(i);
  return chosen;
}

}  // namespace kor
