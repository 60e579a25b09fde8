#include "ui/common/brief/BriefPending.h"

#include "design/AccentPalette.h"
#include "design/Icons.h"
#include "design/InlineMarkdown.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/Spinner.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "ui/common/brief/BriefParts.h"
#include "ui/common/topic/SourceList.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace pelko::ui::common {

using namespace design;

namespace {

// One placeholder block of the outline: a heading bar and two line bars, as capsules of the
// faint fill at fractions of the width.
class OutlineBlock : public QWidget {
public:
    // The heading is a fraction of the block's width, not pixels, so the bars follow a resize.
    OutlineBlock(qreal heading, QWidget *parent) : QWidget(parent), m_heading(heading)
    {
        // The sum is 48: a heading bar of 12, then two line bars of 10, each after a gap of 8. The
        // offsets 20 and 38 in paintEvent() come from the same figures and must change with them.
        setFixedHeight(12 + 8 + 10 + 8 + 10);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor fill = Theme::fill().in(*this);
        const qreal width = this->width();
        painter.fillPath(capsule(QRectF(0, 0, width * m_heading, 12)), fill);
        // Set after the heading is filled, so only the two line bars are fainter. In a block 500
        // wide they measure 460 and 400.
        painter.setOpacity(0.7);
        painter.fillPath(capsule(QRectF(0, 20, width * BriefPending::lineFractions[0], 10)), fill);
        painter.fillPath(capsule(QRectF(0, 38, width * BriefPending::lineFractions[1], 10)), fill);
    }

private:
    qreal m_heading;
};

// The failure's symbol, in the accent's deep colour.
class FailedMark : public QWidget {
public:
    FailedMark(const Environment &env, QWidget *parent) : QWidget(parent), m_env(env)
    {
        setFixedSize(20, 20);
        connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The accent is read at each paint, which is why a plain update() is enough when it
        // changes.
        Icons::paint(painter, rect(), QStringLiteral("exclamationmark.circle"),
                     AccentPalette::of(m_env.accent.value()).deep.in(*this));
    }

private:
    Environment m_env;
};

} // namespace

BriefPending::Texts BriefPending::texts(bool failed)
{
    if (failed)
        return {tr("Je n’ai pas pu écrire la fiche."), tr("Les sources n’ont pas répondu, ou ton IA non plus.")};
    return {tr("J’écris la fiche de lecture…"), tr("Je relis les sources · environ une minute")};
}

BriefPending::BriefPending(const Environment &env, const Topic &topic, bool failed, std::function<void()> retry,
                           QWidget *parent)
    : QWidget(parent), m_failed(failed)
{
    auto *view = new QVBoxLayout(this);
    view->setContentsMargins(0, 0, 0, 0);
    view->setSpacing(design::Space::card);
    view->addWidget(new PlainText(topic.title, design::Type::sheetTitle.font(), tone(Theme::ink()), this));

    // These capture the accent state itself, not its present value, so each call gives the current
    // colour. The state must outlive the widgets that hold them.
    const Tone deep = [&accent = env.accent](const QWidget &w) { return AccentPalette::of(accent.value()).deep.in(w); };
    const Tone soft = [&accent = env.accent](const QWidget &w) { return AccentPalette::of(accent.value()).soft.in(w); };

    // The status box.
    auto *status = new FilledBox(env, soft, 14, this);
    status->setObjectName(QStringLiteral("briefStatus"));
    auto *row = new QHBoxLayout(status);
    row->setContentsMargins(design::Space::block, design::Space::row, design::Space::block, design::Space::row);
    row->setSpacing(design::Space::row);
    if (failed)
        row->addWidget(new FailedMark(env, status));
    else
        row->addWidget(new Spinner(Theme::inkSecondary(), status));
    const Texts words = texts(failed);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(design::Space::lines);
    auto *first = new PlainText(words.first, design::Type::leadBold.font(), deep, status);
    // PlainText keeps its colour in the palette, so a repaint alone would show the old accent. The
    // second line has a theme colour that does not depend on the accent and needs no connection.
    connect(&env.accent, &AccentState::valueChanged, first, &PlainText::refreshColor);
    lines->addWidget(first);
    lines->addWidget(new PlainText(words.second, design::Type::detail.font(), tone(Theme::inkSecondary()), status));
    // The stretch of 1 gives the text all the spare width, which keeps the retry action at the
    // right edge.
    row->addLayout(lines, 1);
    if (failed) {
        // This is the colour for the accent of this moment, unlike the Tones above, so the
        // connection below has to set a new one at each change.
        const DynamicColor deepColor = AccentPalette::of(env.accent.value()).deep;
        m_retry = new TextAction(env, tr("Réessayer"), design::Type::bodyStrong.font(), deepColor, status);
        connect(&env.accent, &AccentState::valueChanged, m_retry,
                [button = m_retry, &accent = env.accent] { button->setColor(AccentPalette::of(accent.value()).deep); });
        // The callback is moved into the handler, so the parameter must not be used after this. It
        // may be empty, and calling an empty std::function would throw; a click then does nothing.
        connect(m_retry, &QAbstractButton::clicked, this, [retry = std::move(retry)] {
            if (retry)
                retry();
        });
        row->addWidget(m_retry, 0, Qt::AlignVCenter);
    }
    view->addWidget(status);

    auto *summary =
        new MarkdownText(env, topic.decodeTexts().summary, design::Type::subhead, Theme::inkSecondary(), this);
    summary->setLineSpacing(4);
    view->addWidget(summary);

    if (!failed) {
        m_outline = new QWidget(this);
        m_outline->setObjectName(QStringLiteral("briefOutline"));
        auto *blocks = new QVBoxLayout(m_outline);
        blocks->setContentsMargins(0, 0, 0, 0);
        blocks->setSpacing(design::Space::card);
        // One block for each fraction, so the length of headingFractions also sets how many blocks
        // appear.
        for (const qreal fraction : headingFractions)
            blocks->addWidget(new OutlineBlock(fraction, m_outline));
        view->addWidget(m_outline);
    }
    // Without sources no list is added, which also avoids the layout's spacing before an empty
    // widget.
    if (!topic.sources.isEmpty())
        view->addWidget(new SourceList(env, topic.sources, this));
}

} // namespace pelko::ui::common
