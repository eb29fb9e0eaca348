/*
 * Maps help contexts to HTML files under the common data folder, opens them with the desktop, and
 * finds a widget's context through a dynamic property looked up along its parent chain. When
 * opening fails, the user is told whether the file is missing or the desktop has no program for
 * it.
 */
#include "gui/korHelp.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QFileInfo>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <string>

#include "foundation/korFolders.h"

namespace kor {
namespace {

constexpr const char* kHelpContext = "helpContext";

struct THelpPage {
  int Context;
  const char* Page;  // file and anchor below the help folder
};

// Context 0 is the page unknown contexts fall back to; a part after "#" becomes the URL fragment.
constexpr THelpPage kPages[] = {
    {0, "index.htm"},
    {120, "example-shop.htm"},
    {200, "databases.htm#register"},
    {210, "databases.htm"},
    {300, "projects.htm#list"},
    {310, "projects.htm#editor"},
    {320, "projects.htm#run"},
    {330, "logs.htm#logs"},
    {340, "logs.htm#export"},
    {400, "templates.htm"},
    {410, "templates.htm#new"},
    {430, "templates.htm#dependencies"},
    {9000, "howto.htm"},
};

}  // namespace

QUrl HelpPageUrl(int context) {
  const char* page = kPages[0].Page;
  for (const THelpPage& entry : kPages)
    if (entry.Context == context) page = entry.Page;
  // "databases.htm#register" gives the file Help/databases.htm with the fragment "register";
  // without "#", substr takes the whole name.
  const std::string reference = page;
  const std::size_t hash = reference.find('#');
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(Folders().CommonDataFolder + "Help/" + reference.substr(0, hash)));
  if (hash != std::string::npos) url.setFragment(QString::fromStdString(reference.substr(hash + 1)));
  return url;
}

bool ShowHelpPage(int context) {
  const QUrl url = HelpPageUrl(context);
  // Checking the file first lets a missing page fail without asking the desktop.
  return QFileInfo::exists(url.toLocalFile()) && QDesktopServices::openUrl(url);
}

void OpenHelpPage(QWidget* parent, int context) {
  const QUrl url = HelpPageUrl(context);
  // The fallback gets only the file path, so its message names the file without the fragment.
  if (!ShowHelpPage(context)) OpenLocalPath(parent, url.toLocalFile(), "The help page");
}

void OpenLocalPath(QWidget* parent, const QString& path, const QString& what) {
  if (!QFileInfo::exists(path)) {
    QMessageBox::warning(parent, QApplication::applicationDisplayName(), what + " is not there: " + path);
    return;
  }
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
  QMessageBox::information(parent, QApplication::applicationDisplayName(),
                           what + " could not be opened: this desktop has no program for it.\n\nIt is here: " + path);
}

void SetHelpContext(QWidget* widget, int context) { widget->setProperty(kHelpContext, context); }

int HelpContextOf(const QWidget* widget) {
  // Walks up the parents until one carries the property, so a frame's context covers all its
  // children.
  for (; widget; widget = widget->parentWidget()) {
    const QVariant context = widget->property(kHelpContext);
    if (context.isValid()) return context.toInt();
  }
  return 0;
}

}  // namespace kor
