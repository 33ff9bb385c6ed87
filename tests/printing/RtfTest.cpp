/*
 * Reads rich text as plain words, into a document for the screen and into HTML for templates, and
 * checks that the three agree on what a reading says. One sample serves the first two ways, and
 * text that is not RTF must pass through unchanged.
 */
#include "printing/Rtf.h"

#include "printing/Formats.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace printing {
namespace {

// As a word processor saves a reading: tables of fonts and colours, a bold heading, a bulleted list and an accent.
constexpr char Reading[] = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fnil\fcharset2 Symbol;}}
{\colortbl ;\red255\green0\blue0;}
{\*\generator Riched20 10.0;}\viewkind4\uc1\pard\f0\fs20 {\b IMPRESSION:}\par
{\pntext\f1\'B7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'B7}}\fi-720\li720 No \cf1 active\cf0  infiltrates.\par
{\pntext\f1\'B7\tab}Heart is not enlarged; Pe\'f1a \u8211?\~ok.\par
\pard\qc\i end\i0\par
})";

TEST(Rtf, ReadsWordsParagraphsAndAccentsLeavingTablesOut)
{
    EXPECT_EQ(
        RtfToPlainText(Reading),
        "IMPRESSION:\n\u00B7\tNo active infiltrates.\n\u00B7\tHeart is not enlarged; Pe\u00F1a \u2013\u00A0ok.\nend");
    EXPECT_EQ(RtfToPlainText("Plain reading,\nas typed."), "Plain reading,\nas typed.");
    EXPECT_FALSE(IsRtf("{rtf is not a header")) << "only \\rtf opens rich text";
    EXPECT_EQ(RtfToPlainText(R"({\rtf1 a\\b \{c\} \'e9})"), "a\\b {c} \u00E9");
    EXPECT_EQ(RtfToPlainText(R"({\rtf1 unclosed \b bold)"), "unclosed bold") << "a damaged reading still shows";
}

TEST(Rtf, KeepsBoldItalicColourAndAlignmentOnScreen)
{
    QTextDocument document;
    ReadRtf(Reading, document);
    ASSERT_EQ(document.blockCount(), 4);
    const QTextBlock heading = document.firstBlock();
    EXPECT_EQ(heading.text(), "IMPRESSION:");
    EXPECT_EQ(heading.begin().fragment().charFormat().fontWeight(), QFont::Bold);

    const QTextBlock list = heading.next();
    bool redSeen = false;
    // A fragment is a run of one format, so "active" stands alone only if its colour was kept;
    // otherwise the flag stays false.
    for (auto fragment = list.begin(); !fragment.atEnd(); ++fragment) {
        if (fragment.fragment().text() == "active")
            redSeen = fragment.fragment().charFormat().foreground().color() == QColor(255, 0, 0);
    }
    EXPECT_TRUE(redSeen);

    const QTextBlock last = document.lastBlock();
    EXPECT_EQ(last.text(), "end");
    EXPECT_TRUE(last.begin().fragment().charFormat().fontItalic());
    EXPECT_EQ(last.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    EXPECT_EQ(ValueHtml(R"({\rtf1 {\b x}})", "rtf", 0), R"(<p style="margin:0; text-align:left"><span )"
                                                        R"(style="font-weight:bold">x</span></p>)")
        << "a template prints a reading as the screen shows it";

    // Uses the same document again: the earlier reading must be replaced, not added to.
    ReadRtf("<b>not markup</b>\nsecond line", document);
    EXPECT_EQ(document.toPlainText(), "<b>not markup</b>\nsecond line") << "a plain reading is shown as it is";
}

} // namespace
} // namespace printing
