#include "qt/qt_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "qt/form_binding.h"
#include "qt/painter.h"

namespace qtui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::unique_ptr<QSettings> OpenSettings(const QString& folder, const std::string& app) {
  if (folder.isEmpty()) return std::make_unique<QSettings>(Q(app), Q(app));
  return std::make_unique<QSettings>(QDir(folder).filePath(Q(app) + ".ini"), QSettings::IniFormat);
}

QScreen* Screen() { return QGuiApplication::primaryScreen(); }

// Fonts are measured at a large em so that the font engine's whole-pixel sizes do not
// distort the result; widths scale with the size.
constexpr int kMeasureEm = 1000;

QFont MeasuredFont(const platform::Font& f) {
  QFont q = ToQFont(f);
  q.setPixelSize(kMeasureEm);
  q.setHintingPreference(QFont::PreferNoHinting);
  return q;
}

}  // namespace

// --- settings -------------------------------------------------------------------------------

std::string QtSettings::Get(const std::string& app, const std::string& section,
                            const std::string& key, const std::string& fallback) {
  auto s = OpenSettings(folder_, app);
  s->beginGroup(Q(section));
  QVariant v = s->value(Q(key));
  return v.isValid() ? v.toString().toStdString() : fallback;
}

std::vector<std::pair<std::string, std::string>> QtSettings::GetAll(const std::string& app,
                                                                     const std::string& section) {
  auto s = OpenSettings(folder_, app);
  s->beginGroup(Q(section));
  std::vector<std::pair<std::string, std::string>> out;
  for (const QString& k : s->childKeys())
    out.emplace_back(k.toStdString(), s->value(k).toString().toStdString());
  std::sort(out.begin(), out.end());
  return out;
}

void QtSettings::Set(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) {
  auto s = OpenSettings(folder_, app);
  s->beginGroup(Q(section));
  s->setValue(Q(key), Q(value));
  s->endGroup();
  s->sync();
}

void QtSettings::Remove(const std::string& app, const std::string& section,
                        const std::string& key) {
  auto s = OpenSettings(folder_, app);
  s->beginGroup(Q(section));
  s->remove(Q(key));
  s->endGroup();
  s->sync();
}

// --- metrics --------------------------------------------------------------------------------

double QtTextMetrics::Width(const platform::Font& f, const std::string& text) const {
  QFontMetricsF fm(MeasuredFont(f));
  return fm.horizontalAdvance(Q(text)) * f.size / kMeasureEm;
}

double QtTextMetrics::Height(const platform::Font& f) const {
  QFontMetricsF fm(MeasuredFont(f));
  return fm.height() * f.size / kMeasureEm;
}

// --- printer --------------------------------------------------------------------------------

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}
QtPrinter::~QtPrinter() = default;

platform::Canvas& QtPrinter::BeginJob() {
  // The page canvas is the whole sheet: the report measures its page on it, and the painter's
  // origin is then the sheet's corner.
  printer_->setFullPage(true);
  QRectF inches = printer_->pageLayout().fullRect(QPageLayout::Inch);
  double res = printer_->resolution() > 0 ? printer_->resolution() : 600;
  page_ = std::make_unique<platform::Canvas>(inches.width() * 1440.0, inches.height() * 1440.0,
                                             1440.0 / res);
  return *page_;
}

bool QtPrinter::EndDoc() {
  if (!page_) return false;
  last_ = std::move(page_);
  QPainter painter;
  if (!painter.begin(printer_.get())) return false;
  double res = printer_->resolution();
  Replay(painter, last_->list(), NaturalRect(last_->list(), res, res), false);
  return painter.end();
}

// --- platform -------------------------------------------------------------------------------

QtPlatform::QtPlatform(std::string appName, QString settingsFolder)
    : appName_(std::move(appName)), settings_(std::move(settingsFolder)) {}
QtPlatform::~QtPlatform() = default;

namespace {

// The width in pixels that a window manager's title bar needs for the title.
int TitleBarWidth(const QString& title) {
  // Window managers write the title in a bold font, often no smaller than the application's.
  QFont font = QApplication::font();
  const QFont bar = QApplication::font("QMdiSubWindowTitleBar");
  if (bar.pointSizeF() > font.pointSizeF()) font = bar;
  font.setBold(true);
  const QFontMetrics fm(font);
  // The icon and three buttons, each a square as wide as the bar is high (one and a half
  // lines), and two lines of padding around the title and between the buttons.
  return fm.horizontalAdvance(title) + 8 * fm.height();
}

}  // namespace

void QtPlatform::Warning(const std::string& text, const std::string& title) {
  QPointer<QWidget> owner = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Warning, Q(title.empty() ? appName_ : title), Q(text),
                  QMessageBox::Ok, owner);
  // Qt sizes the box for its text and its title in a plain font with little room beside it,
  // so a window manager shortens the title of a narrow box ("V...a"); a row as wide as the
  // title bar needs below the rest keeps it whole.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  box.exec();
  // The window that was active before the box takes the keyboard again (its widgets then take
  // the focus the program asked for meanwhile).
  if (owner && owner->isVisible() && QApplication::activeWindow() != owner) owner->activateWindow();
}

QStringList ToQtNameFilters(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList out;
  static const QRegularExpression trailingPatterns(R"(\s*\([^()]*\)\s*$)");
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString desc = parts[i].trimmed();
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& p : patterns) p = p.trimmed();
    // Qt reads the patterns from the parentheses: they are written from the pattern part.
    desc.remove(trailingPatterns);
    out << QString("%1 (%2)").arg(desc, patterns.join(' '));
  }
  return out;
}

platform::FileDialogResult QtPlatform::FileDialog(const platform::FileDialogRequest& req) {
  platform::FileDialogResult result;
  result.filterIndex = req.filterIndex;
  QFileDialog dialog(QApplication::activeWindow(), Q(req.title));
  const bool save = req.kind == platform::FileDialogRequest::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters = ToQtNameFilters(req.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    int i = std::clamp(req.filterIndex, 1, static_cast<int>(filters.size()));
    dialog.selectNameFilter(filters[i - 1]);
  }
  QString ext = Q(req.defaultExt);
  while (ext.startsWith('.')) ext.remove(0, 1);
  if (!ext.isEmpty()) dialog.setDefaultSuffix(ext);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !req.overwritePrompt);
  // The folder used last, else the user's documents folder.
  QString folder = Q(req.initialFolder);
  if (folder.isEmpty() || !QFileInfo(folder).isDir())
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
  dialog.setDirectory(folder);
  if (!req.fileName.empty()) {
    QFileInfo proposed(Q(req.fileName));
    if (proposed.isAbsolute()) dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
  QString file = dialog.selectedFiles().first();
  if (!ext.isEmpty() && QFileInfo(file).suffix().isEmpty()) file += "." + ext;
  result.cancelled = false;
  result.fileName = QDir::fromNativeSeparators(file).toStdString();
  qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
  result.filterIndex = chosen >= 0 ? static_cast<int>(chosen) + 1 : req.filterIndex;
  return result;
}

platform::Printer& QtPlatform::printer() {
  if (!printer_) printer_ = std::make_unique<QtPrinter>();
  return *printer_;
}

platform::PrinterDialogResult QtPlatform::PrinterDialog(int copies) {
  platform::PrinterDialogResult result;
  QPrinter& device = static_cast<QtPrinter&>(printer()).device();
  device.setCopyCount(std::max(1, copies));
  QPrintDialog dialog(&device, QApplication::activeWindow());
  // Printer, its settings, print to file (a PDF) and the number of copies; no selection and
  // no page range: the report is one page.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (dialog.exec() != QDialog::Accepted) return result;
  result.cancelled = false;
  result.copies = device.copyCount();
  // The program prints each copy as a print job of its own: every job is one copy.
  device.setCopyCount(1);
  return result;
}

bool IsLink(const std::string& target) {
  static const QRegularExpression scheme(R"(^[A-Za-z][A-Za-z0-9+.\-]+:)");
  return scheme.match(Q(target)).hasMatch();
}

namespace {

// False when the desktop's own tool says that no program is set to open files of this kind
// (the launcher would start and fail without a word); true when it cannot tell.
bool DesktopHasHandlerFor(const QString& file) {
  const QString query = QStandardPaths::findExecutable("xdg-mime");
  if (query.isEmpty()) return true;
  const QString type = QMimeDatabase().mimeTypeForFile(file).name();
  QProcess p;
  p.start(query, {"query", "default", type});
  if (!p.waitForFinished(3000) || p.exitStatus() != QProcess::NormalExit) return true;
  return !p.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool QtPlatform::ShellOpen(const std::string& target) {
  if (target.empty()) return false;
  QUrl url = IsLink(target) ? QUrl(Q(target)) : QUrl::fromLocalFile(Q(target));
  if (url.isLocalFile()) {
    if (!QFileInfo::exists(url.toLocalFile())) return false;
    if (!DesktopHasHandlerFor(url.toLocalFile())) return false;
  }
  return QDesktopServices::openUrl(url);
}

int QtPlatform::DpiX() {
  QScreen* s = Screen();
  return s ? static_cast<int>(std::lround(s->logicalDotsPerInchX())) : 96;
}

int QtPlatform::DpiY() {
  QScreen* s = Screen();
  return s ? static_cast<int>(std::lround(s->logicalDotsPerInchY())) : 96;
}

int QtPlatform::ScreenWidthTwips() {
  QScreen* s = Screen();
  return s ? s->geometry().width() * 1440 / DpiX() : 1920 * 15;
}

int QtPlatform::ScreenHeightTwips() {
  QScreen* s = Screen();
  return s ? s->geometry().height() * 1440 / DpiY() : 1080 * 15;
}

platform::ScreenArea QtPlatform::WorkArea(int x, int y) {
  const int dpiX = DpiX(), dpiY = DpiY();
  QScreen* s = QGuiApplication::screenAt(QPoint(x * dpiX / 1440, y * dpiY / 1440));
  if (!s) s = Screen();
  if (!s) return {0, 0, ScreenWidthTwips(), ScreenHeightTwips()};
  const QRect r = s->availableGeometry();
  return {r.x() * 1440 / dpiX, r.y() * 1440 / dpiY, r.width() * 1440 / dpiX,
          r.height() * 1440 / dpiY};
}

char SeparatorChar(const QString& s) {
  if (s.isEmpty()) return ',';
  char16_t u = s.at(0).unicode();
  return u >= 32 && u < 127 ? static_cast<char>(u) : ',';
}

char GroupFor(char decimal, char group) { return group == decimal ? ' ' : group; }

void QtPlatform::SetMousePointer(platform::MousePointer pointer) {
  const bool up = pointer == platform::MousePointer::UpArrow;
  if (up && !pointerOverridden_) QApplication::setOverrideCursor(Qt::UpArrowCursor);
  if (!up && pointerOverridden_) QApplication::restoreOverrideCursor();
  pointerOverridden_ = up;
}

char QtPlatform::DecimalSeparator() { return SeparatorChar(QLocale::system().decimalPoint()); }

char QtPlatform::GroupSeparator() {
  return GroupFor(DecimalSeparator(), SeparatorChar(QLocale::system().groupSeparator()));
}

platform::DateTime QtPlatform::Now() {
  QDateTime now = QDateTime::currentDateTime();
  QDate d = now.date();
  QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

void QtPlatform::Quit() {
  quitRequested_ = true;
  // The program has closed its windows itself: the loop ends (quit() would ask the windows
  // to close again, and they leave that to the program).
  QCoreApplication::exit(0);
}

}  // namespace qtui
