// The driver's PDF writer: texts in the Helvetica face with the Windows ANSI encoding, the
// Greek letters of the sketches in the Symbol font (alpha is its 'a'), each run placed after
// the width of the one before it, and PDF string delimiters escaped; a nested picture's clip
// reaches a point past its rectangle.
#include <gtest/gtest.h>

#include <memory>

#include "platform/pdf.h"

namespace {

platform::DisplayList OneText(const std::string& text) {
  platform::DisplayList list;
  list.widthTwips = 1440;
  list.heightTwips = 1440;
  platform::DrawOp op;
  op.kind = platform::DrawOp::Text;
  op.pts = {{0, 0}};
  op.text = text;
  op.font.name = "Arial";
  op.font.size = 10;
  list.ops.push_back(op);
  return list;
}

TEST(PdfWriter, GreekLettersAreSetInTheSymbolFont) {
  const std::string pdf = platform::ToPdf(OneText("a \xCE\xB1 (x) \xC3\xA9"));  // "a α (x) é"
  EXPECT_NE(pdf.find("/BaseFont /Symbol"), std::string::npos);
  // Three runs: "a ", alpha as Symbol's 'a', " (x) é" with its parentheses escaped and the é
  // as the ANSI byte 0xE9.
  // a 10 pt text at the top of a 72 pt page stands on the baseline 72 - 0.905 x 10; the runs
  // follow each other by the Arial widths of "a " (556 + 278) and of the alpha (556) per
  // 1000 em.
  EXPECT_NE(pdf.find("/F1 10 Tf 0 0 0 rg 0 62.95 Td (a ) Tj"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("/F5 10 Tf 0 0 0 rg 8.34 62.95 Td (a) Tj"), std::string::npos);
  EXPECT_NE(pdf.find("/F1 10 Tf 0 0 0 rg 13.9 62.95 Td ( \\(x\\) \\351) Tj"), std::string::npos);
  // A text without Greek letters stays one run.
  const std::string plain = platform::ToPdf(OneText("Iy = 1.0"));
  EXPECT_EQ(plain.find("/F5 10 Tf"), std::string::npos);
  EXPECT_NE(plain.find("(Iy = 1.0) Tj"), std::string::npos);
}

TEST(PdfWriter, ABadByteIsOneReplacementCharacterAndTheRestIsKept) {
  // The replacement character has no Windows ANSI byte: it prints as "?".
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"Tr\xE4ger", "(Tr?ger) Tj"},              // "Träger" in Latin-1
      {"a\x80" "b", "(a?b) Tj"},                  // a stray continuation byte
      {"x\xC3", "(x?) Tj"},                       // cut off at the end
      {"\xC0\xAF" "b", "(??b) Tj"},              // an overlong "/" is two bad bytes
      {"\xED\xA0\x80z", "(???z) Tj"},           // a surrogate half
      {"\xF0\x9F\x98\x80z", "(?z) Tj"},        // one character beyond the encoding
      {"Tr\xC3\xA4ger", "(Tr\\344ger) Tj"},    // "Träger" in UTF-8
  };
  for (const Case& c : cases) {
    const std::string pdf = platform::ToPdf(OneText(c.text));
    EXPECT_NE(pdf.find(c.shown), std::string::npos) << c.shown << "\n" << pdf;
  }
}

TEST(PdfWriter, APicturesClipReachesOnePointPastItsRectangleAndItsBackgroundDoesNot) {
  // A picture of one inch square placed one inch from the top-left corner of a three-inch
  // page: on the page (216 pt high, y up) its rectangle is 72 72 72 72 in points; the clip
  // reaches a point past it on every side, its grey background is painted in the rectangle.
  platform::DisplayList page;
  page.widthTwips = page.heightTwips = 3 * 1440;
  auto inner = std::make_shared<platform::DisplayList>();
  inner->widthTwips = inner->heightTwips = 1440;
  inner->background = platform::RGB(128, 128, 128);
  platform::DrawOp op;
  op.kind = platform::DrawOp::Picture;
  op.pts = {{1440, 1440}, {2880, 2880}};
  op.picture = inner;
  page.ops.push_back(op);
  const std::string pdf = platform::ToPdf(page);
  EXPECT_NE(pdf.find("q 71 71 74 74 re W n\n0.502 0.502 0.502 rg 72 72 72 72 re f\nQ\n"),
            std::string::npos)
      << pdf;
}

}  // namespace
