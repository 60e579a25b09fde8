/*
 * Shows one sentence about what goes to the current agent, with a small lock painted beside its
 * first line. A word-wrapped label holds the text, and the widget paints the lock itself in the
 * left margin the layout leaves free. The agent is read in refresh(), so a caller must call it
 * again after the agent changes; accent and palette changes are followed from here.
 */
#include "ui/common/topic/TrustLine.h"

#include "agent/AgentEngine.h"
#include "design/AccentPalette.h"
#include "design/Icons.h"
#include "design/Metrics.h"
#include "design/Theme.h"
#include "design/Type.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace pelko::ui::common {

using design::Theme;
using design::Type;

namespace {

constexpr int kLock = 11; // the side of the lock before the sentence

} // namespace

TrustLine::TrustLine(const design::Environment &env, const AgentEngine &agent, QWidget *parent)
    : QWidget(parent), m_env(env), m_agent(agent)
{
    auto *row = new QHBoxLayout(this);
    // The left margin keeps the label clear of the painted lock, which no layout item stands for.
    row->setContentsMargins(kLock + design::Space::snug, 0, 0, 0);
    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setFont(Type::caption.font());
    row->addWidget(m_text);
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    refresh();
}

QString TrustLine::sentence(const QString &agentName)
{
    return tr("J’envoie à %1 seulement ça : le fichier de dépendances de chaque projet, le nom de tes apps, tes "
              "sujets, "
              "tes sites et tes notes. Rien d’autre de ton ordi.")
        .arg(agentName);
}

void TrustLine::refresh()
{
    const bool codex = m_agent.current() == EngineAgent(EngineAgent::Codex);
    m_text->setText(sentence(codex ? QStringLiteral("ChatGPT") : QStringLiteral("Claude")));
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, Theme::inkSecondary().in(*this));
    m_text->setPalette(palette);
}

QString TrustLine::text() const
{
    return m_text->text();
}

void TrustLine::changeEvent(QEvent *event)
{
    // The label carries its own text colour, so a new palette means resolving the ink again. The
    // label's palette is set, not this widget's, so the change does not come back here.
    if (event->type() == QEvent::PaletteChange) {
        QPalette palette = m_text->palette();
        palette.setColor(QPalette::WindowText, Theme::inkSecondary().in(*this));
        m_text->setPalette(palette);
    }
    QWidget::changeEvent(event);
}

void TrustLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The lock sits on the first line of the sentence.
    const int lineHeight = QFontMetrics(m_text->font()).height();
    const qreal top = m_text->geometry().top() + (lineHeight - kLock) / 2.0;
    design::Icons::paint(painter, QRectF(0, top, kLock, kLock), QStringLiteral("lock.fill"),
                         design::AccentPalette::of(m_env.accent.value()).deep.in(*this));
}

} // namespace pelko::ui::common
