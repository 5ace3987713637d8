// velmora-manuals OUTPUT.pdf TITLE SOURCE.md [SOURCE.md ...]
//
// Builds one of the program's manuals: the markdown sources are read in the order given, each
// starting on a new page, laid out as an A4 document in Arial and written as a PDF with page
// numbers at the foot of every page.
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cstdio>

namespace {

bool ReadText(const QString& path, QString& text) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  text = QString::fromUtf8(f.readAll());
  return true;
}

// Tables drawn with thin ruled cells.
void RuleTables(QTextFrame* frame) {
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) {
      QTextTableFormat f = table->format();
      f.setBorder(2);
      f.setBorderBrush(QColor(110, 110, 110));
      f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      f.setBorderCollapse(true);
      f.setCellPadding(3);
      f.setCellSpacing(0);
      // The first row is the table's heading: it is repeated at the top of every further page
      // of the table and never left alone at the foot of a page.
      if (table->rows() > 1) f.setHeaderRowCount(1);
      table->setFormat(f);
    }
    RuleTables(child);
  }
}

// The pictures of a chapter, named relative to its markdown file: each is loaded from there
// into the document under its name and shown at most as wide as the text. False when a
// picture cannot be read.
bool PlacePictures(QTextDocument& chapter, QTextDocument& doc, const QString& source,
                   double textWidth) {
  const QDir folder = QFileInfo(source).absoluteDir();
  bool ok = true;
  for (QTextBlock block = chapter.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      QTextImageFormat image = fragment.charFormat().toImageFormat();
      const QString path = folder.absoluteFilePath(image.name());
      const QImage picture(path);
      if (picture.isNull()) {
        std::fprintf(stderr, "velmora-manuals: cannot read the picture %s\n", qPrintable(path));
        ok = false;
        continue;
      }
      const QString name = QUrl::fromLocalFile(path).toString();
      doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
      image.setName(name);
      const double scale = std::min(1.0, textWidth / picture.width());
      image.setWidth(picture.width() * scale);
      image.setHeight(picture.height() * scale);
      QTextCursor c(&chapter);
      c.setPosition(fragment.position());
      c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      c.setCharFormat(image);
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // No display is needed to lay out and write a document.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: velmora-manuals OUTPUT.pdf TITLE SOURCE.md [SOURCE.md ...]\n");
    return 2;
  }
  const QString output = QString::fromLocal8Bit(argv[1]);
  const QString title = QString::fromLocal8Bit(argv[2]);

  // A4 with margins of 15 mm, inside which the printed document keeps 2 cm on each side; the
  // pictures are sized in pixels of 96 to the inch.
  const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                         QPageLayout::Millimeter);
  const double textWidth = (page.paintRect(QPageLayout::Millimeter).width() - 2 * 20) / 25.4 * 96;

  QTextDocument doc;
  QFont font("Arial");
  font.setPointSizeF(10);
  doc.setDefaultFont(font);
  doc.setMetaInformation(QTextDocument::DocumentTitle, title);
  QTextCursor cursor(&doc);
  for (int i = 3; i < argc; ++i) {
    QString text;
    if (!ReadText(QString::fromLocal8Bit(argv[i]), text)) {
      std::fprintf(stderr, "velmora-manuals: cannot read %s\n", argv[i]);
      return 1;
    }
    QTextDocument chapter;
    chapter.setDefaultFont(font);
    chapter.setMarkdown(text);
    if (!PlacePictures(chapter, doc, QString::fromLocal8Bit(argv[i]), textWidth)) return 1;
    cursor.movePosition(QTextCursor::End);
    if (i > 3) {
      // Every chapter after the first begins on a page of its own.
      cursor.insertBlock();
      QTextBlockFormat f = cursor.blockFormat();
      f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      cursor.setBlockFormat(f);
    }
    cursor.insertFragment(QTextDocumentFragment(&chapter));
  }
  RuleTables(doc.rootFrame());

  QPdfWriter pdf(output);
  pdf.setTitle(title);
  pdf.setCreator("Velmora");
  pdf.setResolution(300);
  pdf.setPageLayout(page);
  doc.print(&pdf);
  if (!QFile::exists(output)) {
    std::fprintf(stderr, "velmora-manuals: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
