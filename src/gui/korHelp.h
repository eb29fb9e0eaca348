#pragma once
// The help: HTML pages in the installed data folder, opened in the desktop's browser. Windows
// and frames name their help context; F1 opens the page of the focused widget's context.

class QString;
class QUrl;
class QWidget;

namespace kor {

// The page of a help context; unknown contexts get the contents page.
QUrl HelpPageUrl(int context);
// Opens the page; false when there is no page to open or the desktop could not open it.
bool ShowHelpPage(int context);
// Opens the page, or tells the user why not and where the page is, to open it by hand.
void OpenHelpPage(QWidget* parent, int context);
// Opens a file or folder on this machine with the desktop's program for it, or tells the
// user why not and where it is. what names it in the message ("The help page").
void OpenLocalPath(QWidget* parent, const QString& path, const QString& what);

void SetHelpContext(QWidget* widget, int context);
// The context of the widget or of its nearest parent that names one; 0 (the contents) else.
int HelpContextOf(const QWidget* widget);

}  // namespace kor
