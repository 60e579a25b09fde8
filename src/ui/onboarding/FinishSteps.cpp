/*
 * Builds the two closing screens of the first run: one that waits while the search runs, one that
 * tells how it ended. SearchingStep is moved by two sources: its timer renews the title's dots and
 * the clock, and the engine's phaseChanged renews the sentence. ReadyStep reads the phase once, in
 * its constructor, where failure() gives a text or nothing; that one result picks the mascot, the
 * wording, the button's action and the extra links. Later phases don't reach a ReadyStep, so
 * another outcome needs a new one.
 */
#include "ui/onboarding/FinishSteps.h"

#include "design/AccentPalette.h"
#include "design/AccessibleHeading.h"
#include "design/AccessibleRegion.h"
#include "design/Button.h"
#include "design/Mascot.h"
#include "design/Metrics.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "search/SearchEngine.h"
#include "ui/onboarding/OnboardingPieces.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace pelko::ui::onboarding {

using design::Theme;
using design::Type;

// ---- SearchingStep --------------------------------------------------------------------------

SearchingStep::SearchingStep(const design::Environment &env, const SearchEngine &engine, QWidget *parent)
    : QWidget(parent), m_engine(engine)
{
    // The clock counts from the creation of this step, not from a time given by the engine. It has
    // to be started before tick() first reads it.
    m_started.start();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(design::Space::step, design::Space::stepTop, design::Space::step, design::Space::sheet);
    column->setSpacing(design::Space::block);
    column->addStretch(1);
    column->addWidget(new design::Mascot(env, design::Mascot::Mood::Loader, 220), 0, Qt::AlignHCenter);
    auto *clock = new QVBoxLayout;
    clock->setSpacing(design::Space::group);
    // Aligned left inside a label of fixed width: centred text would shift each time a dot is
    // added.
    m_heading = new ToneLabel(heading(0), Type::heroTitle.font(), Theme::ink(), Qt::AlignLeft);
    design::markHeading(m_heading);
    // The words sit in the middle and the dots grow to their right without moving them: the
    // label keeps the dots' room on both sides of the words.
    {
        // heading(2) has three dots, the widest case, and 2 is added as slack. With words 300 wide
        // and three dots 24 wide, `dots` is 26 and the label 352: the words run from 26 to 326,
        // centred on 176, the label's middle. The text measured here must stay the same as the one
        // in heading().
        const QFontMetrics metrics(Type::heroTitle.font());
        const int words = metrics.horizontalAdvance(tr("Je fouille pour toi"));
        const int dots = metrics.horizontalAdvance(heading(2)) - words + 2;
        m_heading->setContentsMargins(dots, 0, 0, 0);
        m_heading->setFixedWidth(words + 2 * dots);
    }
    clock->addWidget(m_heading, 0, Qt::AlignHCenter);
    QFont digits = Type::clockFigure.font();
    m_clock = new ToneLabel(clockText(0), digits, design::AccentPalette::of(env.accent.value()).deep, Qt::AlignHCenter);
    // The label is the connection's context, so the connection goes when the label does.
    connect(&env.accent, &AccentState::valueChanged, m_clock,
            [this](AccentTheme theme) { m_clock->setColor(design::AccentPalette::of(theme).deep); });
    clock->addWidget(m_clock);
    column->addLayout(clock);
    m_sentence = new ToneLabel(sentence(m_engine.progressLabel()), Type::lead.font(), Theme::inkSecondary(),
                               Qt::AlignHCenter, true);
    column->addWidget(m_sentence);
    column->addStretch(1);
    column->addWidget(new ToneLabel(tr("Ensuite, je fouille seul chaque lundi à 8:00."), Type::caption.font(),
                                    Theme::inkTertiary(), Qt::AlignHCenter));
    // The sentence on screen and the accessible description are renewed together, so a screen
    // reader is told the same progress as the eye.
    connect(&m_engine, &SearchEngine::phaseChanged, this, [this] {
        m_sentence->setText(sentence(m_engine.progressLabel()));
        setAccessibleDescription(m_sentence->text());
    });
    // The step holds the keyboard while the search runs: named by its title without the dots
    // that grow on screen, what it waits for as its description. No Tab stop: it shows no focus.
    setFocusPolicy(Qt::ClickFocus);
    // Set once: tick() changes the visible title only, so the accessible name doesn't change with
    // the dots.
    setAccessibleName(heading(0));
    setAccessibleDescription(m_sentence->text());
    m_ticker = new QTimer(this);
    // Twice a second, for a display that counts whole seconds: with one tick a second, a tick at
    // 1.995 s and the next at 3.005 s would show 1 then 3 and skip 2.
    m_ticker->setInterval(500);
    connect(m_ticker, &QTimer::timeout, this, &SearchingStep::tick);
    m_ticker->start();
}

// 0 gives one dot, 4 gives two (4 mod 3 is 1), 5 gives three, and 6 is back to one. Expects
// seconds of 0 or more.
QString SearchingStep::heading(qint64 seconds)
{
    return tr("Je fouille pour toi") + QString(int(seconds % 3) + 1, QLatin1Char('.'));
}

// 125 gives "2:05" and 3725 gives "62:05": the seconds are padded to two digits, the minutes are
// not.
QString SearchingStep::clockText(qint64 seconds)
{
    return QString::asprintf("%lld:%02lld", seconds / 60, seconds % 60);
}

// The separator comes with the label, so an empty label leaves neither a stray dot nor a double
// space before the full stop.
QString SearchingStep::sentence(const QString &progressLabel)
{
    const QString middle = progressLabel.isEmpty() ? QString() : QStringLiteral(" · ") + progressLabel;
    return tr("En général quelques minutes par projet%1. Je te préviens quand c’est prêt.").arg(middle);
}

QString SearchingStep::shownSentence() const
{
    return m_sentence->text();
}

// Reads the elapsed time afresh instead of counting ticks, so late ticks add no drift. The title
// and the clock share one reading and always show the same second.
void SearchingStep::tick()
{
    const qint64 seconds = m_started.elapsed() / 1000;
    m_heading->setText(heading(seconds));
    m_clock->setText(clockText(seconds));
}

// ---- ReadyStep ------------------------------------------------------------------------------

QString ReadyStep::countMessage(int count)
{
    // Zero has its own sentence, since nothing waits to be sorted. For other counts tr() puts the
    // number in place of %n and takes the plural form from the loaded translation, if there is
    // one.
    if (count == 0)
        return tr("Rien de solide cette fois. Je refouille lundi.");
    return tr("%n sujets t’attendent dans À trier. Tu les tries au clavier : G, L, X.", nullptr, count);
}

QString ReadyStep::countButton(int count)
{
    return count == 0 ? tr("Ouvrir pelko") : tr("Voir les %n sujets", nullptr, count);
}

// An empty result means "did not fail" to the constructor, so each failing kind has to return some
// text.
QString ReadyStep::failure(const SearchPhase &phase)
{
    // No default case, so a compiler that checks enum switches can point out a kind added later.
    switch (phase.kind) {
    case SearchPhase::Kind::failed:
        // Without this fallback, a failure that came with no message would be shown as a success.
        return phase.message.isEmpty() ? tr("La fouille s’est arrêtée en route.") : phase.message;
    // Names the agent when the phase carries one, else falls back to a general sentence.
    case SearchPhase::Kind::agentNotReady:
        return phase.agent ? SearchEngine::agentNotReadyMessage(*phase.agent)
                           : tr("Ton IA n’est pas prête : vérifie qu’elle est installée et connectée.");
    // Neither is a failure, so a step built in one of these phases shows the success side with its
    // count.
    case SearchPhase::Kind::running:
    case SearchPhase::Kind::idle: break;
    }
    return {};
}

// `count` matters only when the search did not fail; in the failed case the message and the button
// ignore it.
ReadyStep::ReadyStep(const design::Environment &env, int count, const SearchPhase &phase, const Actions &actions,
                     QWidget *parent)
    : QWidget(parent)
{
    const QString failed = failure(phase);
    m_failed = !failed.isEmpty();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(design::Space::step, design::Space::stepTop, design::Space::step, design::Space::sheet);
    column->setSpacing(design::Space::block);
    column->addStretch(1);
    column->addWidget(
        new design::Mascot(env, m_failed ? design::Mascot::Mood::Bredouille : design::Mascot::Mood::Content, 220), 0,
        Qt::AlignHCenter);
    m_title = new ToneLabel(m_failed ? tr("La première fouille n’a pas abouti.") : tr("C’est prêt."),
                            Type::title.font(), Theme::ink(), Qt::AlignHCenter);
    design::markHeading(m_title);
    column->addWidget(m_title);
    // The engine's message is outside text: shown as it stands, plain.
    m_message = new ToneLabel(m_failed ? failed : countMessage(count), Type::subhead.font(), Theme::inkSecondary(),
                              Qt::AlignHCenter, true);
    column->addWidget(m_message);
    column->addSpacing(design::Space::small);
    m_button = new design::Button(env, design::ButtonStyle::primary(), m_failed ? tr("Réessayer") : countButton(count));
    // connect() keeps its own copy of the callback, so `actions` need not outlive the constructor.
    // An empty std::function would throw when clicked: `open` must be set in both cases, `retry`
    // and `chooseAgent` when the search failed.
    connect(m_button, &QAbstractButton::clicked, this, m_failed ? actions.retry : actions.open);
    column->addWidget(m_button, 0, Qt::AlignHCenter);
    // Only a failure offers other ways on. `open` moves from the main button to a link here, as
    // the button now retries.
    if (m_failed) {
        const auto deep = design::AccentPalette::of(env.accent.value()).deep;
        auto *links = new QHBoxLayout;
        links->setSpacing(design::Space::section);
        links->addStretch(1);
        auto *agent = new design::TextAction(env, tr("Choisir une autre IA"), Type::bodyStrong.font(), deep);
        connect(agent, &QAbstractButton::clicked, this, actions.chooseAgent);
        links->addWidget(agent);
        auto *open = new design::TextAction(env, tr("Ouvrir pelko quand même"), Type::bodyStrong.font(), deep);
        connect(open, &QAbstractButton::clicked, this, actions.open);
        links->addWidget(open);
        links->addStretch(1);
        column->addLayout(links);
    }
    column->addStretch(1);
    // The step holds the keyboard until its button takes it: named by its title. It is a region
    // named by its title and message, which a screen reader says as the keyboard comes onto its
    // button ("C’est prêt. 3 sujets t’attendent…", then the button). No Tab stop of its own: it
    // shows no focus, Tab goes to its button.
    setFocusPolicy(Qt::ClickFocus);
    // Needs both labels filled, as it reads their texts back; neither changes afterwards, so the
    // name stays true.
    setAccessibleName(title() + u' ' + m_message->text());
    design::tellAsRegion(this);
}

QWidget *ReadyStep::firstFocus() const
{
    return m_button;
}

QString ReadyStep::title() const
{
    return m_title->text();
}

QString ReadyStep::message() const
{
    return m_message->text();
}

// Return works while the step itself has the keyboard. Going through click() keeps one path for
// key and mouse: the same callback runs, and a disabled button does nothing.
void ReadyStep::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_button->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace pelko::ui::onboarding
