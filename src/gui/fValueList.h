#pragma once
// The "List of values" of a field or template: values added a line each, modified one at a
// time, deleted and moved. A check decides which values the list may hold.

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QListWidget;

namespace kor {

class TfraValueList : public QWidget {
  Q_OBJECT
public:
  explicit TfraValueList(QWidget* parent = nullptr);

  void SetValueCheck(std::function<bool(const std::string&)> check);
  // Does not emit Changed.
  void SetValues(const std::vector<std::string>& values);
  std::vector<std::string> Values() const;
  // No changes: all actions disabled.
  void SetReadOnly(bool readOnly);

  // What deleting asks ("Delete selected values?" unless set).
  void SetDeleteQuestion(const QString& question);
  // What the user is told when the check refuses values: after adding, where the refused
  // values are dropped ("" tells nothing), and for a modified value, as the value's message
  // ("" drops the change silently). Unless set: a line about the dropped values, and
  // "Invalid value.".
  void SetRefusalMessages(const QString& added, std::function<QString(const std::string&)> modified);

  QListWidget* List() const { return list_; }
  QAction* aAddValues;
  QAction* aModifyValue;
  QAction* aDeleteValues;
  QAction* aMoveUp;
  QAction* aMoveDown;

signals:
  void Changed();

private:
  void AddValues();
  void ModifyValue();
  void DeleteValues();
  void MoveSelected(int step);
  void Append(const std::vector<std::string>& values);

  QListWidget* list_;
  bool readOnly_ = false;
  std::function<bool(const std::string&)> check_;
  QString deleteQuestion_ = "Delete selected values?";
  QString addedRefusal_ = "One or more values were not valid, those values have been removed.";
  std::function<QString(const std::string&)> modifiedRefusal_;
};

}  // namespace kor
