/*
 * Checks that LabelMeasure gives the sizes QLabel would give for word-wrapped labels, without
 * being told when a label changes. Each test sets up a real QLabel, asks both for the same size
 * and compares the answers, so QLabel itself is the reference and no pixel value depends on the
 * fonts installed. The first test covers kinds of text and widths, the second changes one label
 * under a measure that has already answered for it, and the last fixes which labels measures()
 * accepts. That check comes before any measuring in the first test.
 */
#include "design/LabelMeasure.h"

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace pelko;

namespace {

// What setUp gives a label. `margins` are the widget's contents margins and `margin` is QLabel's
// own, the same on all four sides; both take room from the text.
struct Case {
    const char *name;
    QString text;
    Qt::TextFormat format;
    QMargins margins;
    int margin;
    int pointSize;
};

// Long enough to wrap onto several lines at narrow widths; the adjacent literals join into one
// string without line breaks.
QString longParagraph()
{
    return QStringLiteral("Le serveur garde les sessions ouvertes plus longtemps que prévu quand le cache est "
                          "froid, et la file des tâches retarde les écritures jusqu'au prochain cycle de "
                          "compaction, ce qui explique les pics observés le lundi matin.");
}

// A label set up as the reading texts are: word-wrapped, its text selectable or rich.
void setUp(QLabel &label, const Case &c)
{
    label.setTextFormat(c.format);
    label.setText(c.text);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A plain text must be selectable for LabelMeasure to accept it; a rich one is accepted
    // without this.
    if (c.format == Qt::PlainText)
        label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The two margins add up: with QMargins(3, 2, 5, 1) and a margin of 2, the text loses 3 + 5 +
    // 2 * 2 = 12 pixels of width and 2 + 1 + 2 * 2 = 7 of height.
    label.setContentsMargins(c.margins);
    label.setMargin(c.margin);
    QFont font = label.font();
    font.setPointSize(c.pointSize);
    label.setFont(font);
}

// Every answer is QLabel's own, for plain and rich texts, long and short, with margins or without.
TEST(LabelMeasureTest, AnswersAsQLabelDoes)
{
    const QString rich =
        QStringLiteral("<span style=\"white-space:pre-wrap; color:#ff202020\">Le <b>cache</b> froid retient "
                       "<code>flush()</code> et <a href=\"https://exemple.org\">la note</a> le dit.</span>");
    // arg() replaces only a percent sign followed by a number, so the one in "140%" stays as it
    // is.
    const QString spaced =
        QStringLiteral("<div style=\"margin:0; line-height:140%\"><span style=\"white-space:pre-wrap\">%1</span></div>")
            .arg(longParagraph());
    const Case cases[] = {
        {"plain paragraph", longParagraph(), Qt::PlainText, {}, 0, 11},
        {"plain short", QStringLiteral("Sources"), Qt::PlainText, {}, 0, 14},
        {"plain long word",
         QStringLiteral("voir https://exemple.org/un/chemin/tres/long/sans/espaces/du/tout"),
         Qt::PlainText,
         {},
         0,
         10},
        {"plain with margins", longParagraph(), Qt::PlainText, QMargins(3, 2, 5, 1), 2, 12},
        {"rich inline", rich, Qt::RichText, {}, 0, 11},
        {"rich line spacing", spaced, Qt::RichText, QMargins(0, 4, 0, 4), 0, 13},
        {"japanese",
         QStringLiteral("キャッシュが冷えているとセッションが長く開いたままになり、書き込みが次の圧縮まで遅れる。"),
         Qt::PlainText,
         {},
         0,
         12},
    };
    for (const Case &c : cases) {
        QLabel label;
        setUp(label, c);
        ASSERT_TRUE(design::LabelMeasure::measures(label)) << c.name;
        // A new measure for each case, so that no answer can come from the label before it.
        design::LabelMeasure measure;
        EXPECT_EQ(measure.sizeHint(label), label.sizeHint()) << c.name;
        EXPECT_EQ(measure.minimumSizeHint(label).width(), label.minimumSizeHint().width()) << c.name;
        // The least height is one line of the label's font, without margins, and is not compared
        // with QLabel's own; only the least width is.
        EXPECT_EQ(measure.minimumSizeHint(label).height(), label.fontMetrics().height()) << c.name;
        // From no width at all to one wider than most lines need. Each width is asked twice, so
        // that an answer kept from the first time must equal a fresh one.
        for (const int width : {0, 40, 137, 300, 422, 1000}) {
            EXPECT_EQ(measure.heightForWidth(label, width), label.heightForWidth(width)) << c.name << " at " << width;
            // Asked again, the same.
            EXPECT_EQ(measure.heightForWidth(label, width), label.heightForWidth(width))
                << c.name << " at " << width << ", again";
        }
    }
}

// A label changed after it was measured is measured anew: its text, font, margins and least size.
TEST(LabelMeasureTest, FollowsTheLabelsChanges)
{
    QLabel label;
    setUp(label, {"short", QStringLiteral("Deux mots"), Qt::PlainText, {}, 0, 11});
    // One measure serves the whole test and answers once before any change, so that anything it
    // kept would show as a stale size below.
    design::LabelMeasure measure;
    const int width = 160;
    const int oneLine = measure.heightForWidth(label, width);
    const QSize hint = measure.sizeHint(label);

    // Each change, and whether QLabel's own hint follows it (it keeps its hint past a new least
    // size, which the layouts apply to the hint themselves).
    const std::pair<std::function<void()>, bool> changes[] = {
        {[&] { label.setText(longParagraph()); }, true},
        {[&] {
             QFont font = label.font();
             font.setPointSize(20);
             label.setFont(font);
         },
         true},
        {[&] { label.setContentsMargins(0, 10, 0, 10); }, true},
        {[&] { label.setMinimumHeight(label.heightForWidth(width) + 50); }, false},
    };
    // The changes add up on the same label, and each is compared with the step before it, not with
    // the start. Each must make the label taller at this width: more text, a larger font, 10 + 10
    // pixels of margins, then a least height 50 above the height just reached.
    int before = oneLine;
    QSize hintBefore = hint;
    for (const auto &[change, hintFollows] : changes) {
        change();
        const int now = measure.heightForWidth(label, width);
        EXPECT_EQ(now, label.heightForWidth(width));
        EXPECT_GT(now, before);
        if (hintFollows) {
            EXPECT_EQ(measure.sizeHint(label), label.sizeHint());
        }
        // Holds for the least height too: the measure's hint must move even where QLabel's is not
        // compared.
        EXPECT_NE(measure.sizeHint(label), hintBefore);
        before = now;
        hintBefore = measure.sizeHint(label);
    }
}

// Text QLabel draws without a document, or with an indent, is left to QLabel.
TEST(LabelMeasureTest, LeavesOtherLabelsToQLabel)
{
    QLabel plain(QStringLiteral("Un texte"));
    plain.setWordWrap(true);
    plain.setTextFormat(Qt::PlainText);
    // The same label goes through each state below, one property changed at a time, so each answer
    // has a single cause.
    EXPECT_FALSE(design::LabelMeasure::measures(plain)) << "plain, not selectable";
    plain.setTextInteractionFlags(Qt::TextSelectableByMouse);
    EXPECT_TRUE(design::LabelMeasure::measures(plain));
    plain.setIndent(6);
    EXPECT_FALSE(design::LabelMeasure::measures(plain)) << "indented";
    // -1 is QLabel's default, no indent set. Without this step the refusal below could come from
    // the indent and not from the missing word wrap.
    plain.setIndent(-1);
    plain.setWordWrap(false);
    EXPECT_FALSE(design::LabelMeasure::measures(plain)) << "one line";
}

} // namespace
