#pragma once
// Icons by their freedesktop names: the desktop's icon theme first, so that Korvane looks like
// the tools around it; where the theme has none, the program's own set (Adwaita's full-colour
// icons, built in).

#include <initializer_list>
#include <utility>

class QAction;
class QToolBar;
class QWidget;

namespace kor {

// Once, at program start: the built-in set becomes the fallback theme.
void InstallIconFallback();
// Each action gets the icon of its name.
void SetThemeIcons(std::initializer_list<std::pair<QAction*, const char*>> icons);
// A tool bar whose buttons show their icon beside their caption.
QToolBar* MakeToolBar(QWidget* parent);

}  // namespace kor
