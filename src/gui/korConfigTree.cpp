/*
 * Builds the check tree from three lists of persistent objects and reads the ticked ones back.
 * Each child keeps its object as a raw pointer in its user role, so the objects have to outlive
 * the tree's use; CheckedObjects recovers them through that pointer.
 */
#include "gui/korConfigTree.h"

#include <QTreeWidget>

#include "config/korPresetObjects.h"
#include "filler/generation/korFillTypes.h"
#include "foundation/korFormat.h"
#include "foundation/korText.h"

namespace kor {

namespace {
// The child's text: the alias, the data type in brackets for presets, and the description in
// parentheses with line breaks removed, so alias "Names" described as "a\r\nb" gives "Names (ab)".
std::string Caption(const TkorBasePersistentObject& object) {
  std::string text = object.Alias;
  if (auto* preset = dynamic_cast<const TCustomPreset*>(&object))
    text = Format("%s [%s]", text, DataTypeText(preset->GetDataType()));
  if (!object.Description.empty())
    text += " (" + StringReplaceAll(StringReplaceAll(object.Description, "\r", ""), "\n", "") + ")";
  return text;
}

TkorBasePersistentObject* ObjectOf(const QTreeWidgetItem* node) {
  return static_cast<TkorBasePersistentObject*>(node->data(0, Qt::UserRole).value<void*>());
}
}  // namespace

void FillConfigTree(QTreeWidget& tree, const std::vector<TkorBasePersistentObject*>& presets,
                    const std::vector<TkorBasePersistentObject*>& registrations,
                    const std::vector<TkorBasePersistentObject*>& projects) {
  tree.clear();
  tree.setHeaderLabels({"Name"});
  const std::pair<const char*, const std::vector<TkorBasePersistentObject*>*> groups[] = {
      {"Templates", &presets}, {"Database Registrations", &registrations}, {"Projects", &projects}};
  for (const auto& [caption, objects] : groups) {
    auto* root = new QTreeWidgetItem(&tree, {caption});
    // Auto-tristate lets a root tick or untick all its children and show itself partly ticked when
    // only some are.
    root->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    root->setCheckState(0, Qt::Unchecked);
    for (TkorBasePersistentObject* object : *objects) {
      auto* child = new QTreeWidgetItem(root, {QString::fromStdString(Caption(*object))});
      child->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      child->setCheckState(0, Qt::Unchecked);
      child->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(object)));
    }
  }
}

std::vector<TkorBasePersistentObject*> CheckedObjects(const QTreeWidget& tree) {
  std::vector<TkorBasePersistentObject*> objects;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) {
    const QTreeWidgetItem* root = tree.topLevelItem(i);
    // A partly ticked root still counts; only its fully ticked children are taken.
    if (root->checkState(0) == Qt::Unchecked) continue;
    for (int j = 0; j < root->childCount(); ++j)
      if (root->child(j)->checkState(0) == Qt::Checked) {
        KOR_ASSERT(ObjectOf(root->child(j)) != nullptr, "A ticked item carries no object.");
        objects.push_back(ObjectOf(root->child(j)));
      }
  }
  return objects;
}

}  // namespace kor
