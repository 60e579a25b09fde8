/*
 * Builds the centred column shown before the first report: mascot, painted texts with progress
 * marks, and the example button. A count enters through ReportPending::setDone, which clamps it,
 * writes the progress text into Body and has Body repaint. Body reads its colours while painting,
 * so an accent change needs only an update there, whereas the button has to be given its new
 * colour.
 */
#include "ui/report/ReportPending.h"

#include "design/AccentPalette.h"
#include "design/Color.h"
#include "design/Mascot.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"

#include "design/ElidedText.h"
#include "design/Type.h"
#include "ui/report/ReportCard.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pelko::ui::report {

using design::Theme;
using design::Type;

// The texts and the five progress marks, painted in the theme's colours: the title, what is
// missing, capsules 40 × 6 (4 apart) in the accent up to the count done, and the count.
class ReportPending::Body final : public QWidget {
public:
    static constexpr qreal textWidth = 560;

    Body(AccentState &accent, QWidget *parent) : QWidget(parent), m_accent(accent)
    {
        connect(&m_accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
        // The height stays at sizeHint, so the stretches around the column take the spare room
        // instead of this widget.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    void setDone(int done)
    {
        m_done = done;
        update();
    }
    // One source for the measured, the painted and the accessible text, so the three cannot drift
    // apart.
    static QString message()
    {
        return ReportPending::tr("Il me faut au moins %n sujets faits pour te dire quelque chose de juste.", nullptr,
                                 threshold);
    }
    QSize sizeHint() const override
    {
        const qreal width = textWidth;
        // Adds up the same steps as paintEvent: title, 10, message, 20, marks 6, 6, count. A
        // spacing changed in one must change in the other, or the last line is cut or leaves a
        // gap.
        const qreal h = lineHeight(titleFont()) + 10 + wrappedHeight(message(), messageFont(), width) + 20 + 6 + 6 +
            lineHeight(Theme::captionFont());
        return {int(width), int(std::ceil(h))};
    }
    // Assigning this does not repaint; the setDone call that follows it does.
    QString progress;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal w = width();
        qreal y = 0;
        ReportCard::drawLine(painter, {0, y}, ReportPending::tr("Ton premier bilan arrive bientôt."), titleFont(),
                             Theme::ink().in(*this), w, Qt::AlignHCenter);
        y += lineHeight(titleFont()) + 10;
        y += ReportCard::drawWrapped(painter, {0, y}, message(), messageFont(), Theme::inkSecondary().in(*this), w, 0,
                                     Qt::AlignHCenter);
        y += 20;
        const QColor on = design::AccentPalette::of(m_accent.value()).accent.in(*this);
        const QColor off = Theme::lineStrong().in(*this);
        // Five marks and four gaps make 216, so at a width of 560 the row starts at 172. The step
        // of 44 below is one mark plus one gap.
        const qreal marksW = threshold * 40 + (threshold - 1) * 4;
        for (int i = 0; i < threshold; ++i)
            painter.fillPath(design::capsule(QRectF((w - marksW) / 2 + i * 44, y, 40, 6)), i < m_done ? on : off);
        y += 6 + 6;
        ReportCard::drawLine(painter, {0, y}, progress, Theme::captionFont(), Theme::inkSecondary().in(*this), w,
                             Qt::AlignHCenter);
    }

private:
    static QFont titleFont() { return Type::title.font(); }
    static QFont messageFont() { return Type::reading.font(); }
    static qreal lineHeight(const QFont &font) { return std::ceil(QFontMetricsF(font).height()); }
    // Multiplies the number of laid-out lines by the rounded-up line height, so fractions of a
    // point cannot add up to a clipped line.
    static qreal wrappedHeight(const QString &text, const QFont &font, qreal width)
    {
        return design::ElidedText::layout(text, font, width, 0).lines.size() * lineHeight(font);
    }

    AccentState &m_accent;
    int m_done = 0;
};

ReportPending::ReportPending(const design::Environment &env, QWidget *parent)
    : QWidget(parent), m_env(env), m_body(new Body(env.accent, this)),
      m_example(new design::TextAction(env, tr("Voir un bilan d’exemple"), Type::leadStrong.font(),
                                       design::AccentPalette::of(env.accent.value()).deep, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(new design::Mascot(env, design::Mascot::Mood::Repos, 190, this), 0, Qt::AlignHCenter);
    layout->addSpacing(design::Space::tight);
    layout->addWidget(m_body, 0, Qt::AlignHCenter);
    layout->addSpacing(design::Space::section);
    layout->addWidget(m_example, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    connect(m_example, &QAbstractButton::clicked, this, &ReportPending::exampleRequested);
    // The lambda reads m_env, the member copy, because the env parameter may be gone by the time
    // the accent changes.
    connect(&env.accent, &AccentState::valueChanged, this,
            [this] { m_example->setColor(design::AccentPalette::of(m_env.accent.value()).deep); });
    // Gives the progress text and the accessible description their first values, before any count
    // is known.
    setDone(0);
}

// m_done must be set first, since progressText reads it. The clamp keeps the text and the marks in
// step: 7 reads as 5 of 5, and −1 as 0.
void ReportPending::setDone(int done)
{
    m_done = std::clamp(done, 0, threshold);
    m_body->progress = progressText();
    m_body->setDone(m_done);
    setAccessibleDescription(Body::message() + QLatin1Char(' ') + progressText());
}

QString ReportPending::progressText() const
{
    // %n carries the count done, so the plural form follows it and not the threshold, which fills
    // %1.
    return tr("%n sujets faits sur %1", nullptr, m_done).arg(threshold);
}

} // namespace pelko::ui::report
