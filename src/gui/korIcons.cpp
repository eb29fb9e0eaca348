#include "gui/korIcons.h"

#include <QAction>
#include <QIcon>
#include <QToolBar>

// The set is a resource of this static library: its initializer must be named to be linked.
static void InitIconResources() { Q_INIT_RESOURCE(korvane_icons); }

namespace kor {

void InstallIconFallback() {
  InitIconResources();
  QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << ":/icons");
  QIcon::setFallbackThemeName("korvane");
  // Without a desktop (a bare X server, a virtual display) no theme is named: the built-in one.
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor") QIcon::setThemeName("korvane");
}

void SetThemeIcons(std::initializer_list<std::pair<QAction*, const char*>> icons) {
  for (const auto& [action, name] : icons) action->setIcon(QIcon::fromTheme(name));
}

QToolBar* MakeToolBar(QWidget* parent) {
  auto* bar = new QToolBar(parent);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  bar->setIconSize(QSize(20, 20));
  return bar;
}

}  // namespace kor
