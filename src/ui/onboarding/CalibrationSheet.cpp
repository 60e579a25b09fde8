/*
 * Builds the panel shown after the first triage and turns its one answer into a new search radius.
 * The constructor lays out a scrolling body (header, lessons, question) above a fixed footer, then
 * refresh() works out the summary and rebuilds the lesson rows; changes to the topics or to the
 * calibration start run it again. choose() records the answer and moves the highlight, but
 * Preferences stays untouched until confirm(). Confirming, Escape and the watcher on the panel's
 * state all lead to endCalibration(), and only confirm() stores a radius on the way.
 */
#include "ui/onboarding/CalibrationSheet.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/UiState.h"
#include "design/AccentPalette.h"
#include "design/AccessibleHeading.h"
#include "design/ActionButton.h"
#include "design/Button.h"
#include "design/GalleryColors.h"
#include "design/Mascot.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/Shapes.h"
#include "design/SlimScrollBar.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/WholeListWait.h"
#include "ui/onboarding/OnboardingPieces.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pelko::ui::onboarding {

using design::Theme;
using design::Type;

namespace {

constexpr int kEffectColumn = 70; // the narrow column of a lesson's effect

// One of the three answers: the label over its one-sentence answer, tinted when selected.
class FitButton final : public design::ActionButton {
public:
    // The label and answer are painted by paintContent() and not set as the button's text, so the
    // accessible name and description have to be given here.
    FitButton(const design::Environment &env, Calibration::Fit fit, QWidget *parent = nullptr)
        : ActionButton(env, Shape::rounded(design::Radius::large), parent), m_fit(fit)
    {
        setAccessibleName(Calibration::label(fit));
        setAccessibleDescription(Calibration::answer(fit));
        // No exclusive group is set here: a click on the answer already chosen unchecks it first,
        // and choose(), run by the clicked signal, checks it again.
        setCheckable(true);
        setMinimumHeight(58);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // The highlight moves to the chosen answer with the quick control motion.
        m_selected = new design::Tween(
            0.0, [this] { update(); }, this);
        // Off screen the highlight jumps to its end value. The constructor's first choose() runs
        // while the sheet is still hidden, so the sheet opens with its answer already tinted and
        // no motion.
        connect(this, &QAbstractButton::toggled, this, [this](bool on) {
            if (isVisible())
                m_selected->animateTo(on ? 1.0 : 0.0, environment().motion.control());
            else
                m_selected->setNow(on ? 1.0 : 0.0);
        });
    }
    Calibration::Fit fit() const { return m_fit; }
    // How far the highlight has come in (0 to 1).
    qreal shownSelection() const { return m_selected->real(); }
    // At the preferred width of 150 the answer wraps within 126, once the 12 on each side is taken
    // off.
    QSize sizeHint() const override { return {150, std::max(58, heightForWidth(150))}; }
    bool hasHeightForWidth() const override { return true; }
    // Adds up the same pieces paintContent() draws: 12 of margin, the label, a gap of 3, the
    // wrapped answer, 12 of margin. With a label 18 high and an answer 30 high that is 75;
    // anything under 58 is raised to 58. A change to the fonts, margins or gap in one of the two
    // methods needs the same change in the other, or the answer is cut.
    int heightForWidth(int w) const override
    {
        const QFontMetrics label(Type::leadBold.font());
        const QFontMetrics answer(Type::caption.font());
        // The floor of 20 keeps the wrapping width positive when the button is given almost no
        // room. The height of 1000 only leaves the text space to wrap in; the measured height is
        // what counts.
        const int text =
            answer.boundingRect(QRect(0, 0, std::max(20, w - 24), 1000), Qt::TextWordWrap, Calibration::answer(m_fit))
                .height();
        return std::max(58, 12 + label.height() + 3 + text + 12);
    }

protected:
    // Draws every state from the single value t: 0 is the plain fill, 1 is the full highlight, and
    // values between are the motion under way. The accent is read at each paint, so a repaint
    // picks up a new one.
    void paintContent(QPainter &p, const QRectF &rect) override
    {
        const auto palette = design::AccentPalette::of(environment().accent.value());
        const auto path = design::continuousRoundedRect(rect, design::Radius::large);
        const qreal t = std::clamp(m_selected->real(), 0.0, 1.0);
        QColor tint = palette.accent.in(*this);
        tint.setAlphaF(0.14);
        // The fill slides from the neutral colour to the accent at 14 % opacity, in step with t.
        p.fillPath(path, design::mixed(Theme::fill().in(*this), tint, t));
        // The ring fades in through its opacity: at t = 0.5 it has half the accent's own alpha. At
        // 0 there is nothing to draw.
        if (t > 0) {
            QColor ring = palette.accent.in(*this);
            ring.setAlphaF(ring.alphaF() * t);
            p.setPen(QPen(ring, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(design::continuousRoundedRect(design::insetForStroke(rect, 1.5), 11.25));
        }
        const QFont labelFont = Type::leadBold.font();
        const QRectF inner = rect.adjusted(12, 12, -12, -12);
        p.setFont(labelFont);
        p.setPen(design::mixed(Theme::ink().in(*this), palette.deep.in(*this), t));
        const int lh = QFontMetrics(labelFont).height();
        p.drawText(QRectF(inner.left(), inner.top(), inner.width(), lh), Qt::AlignLeft, Calibration::label(m_fit));
        p.setFont(Type::caption.font());
        p.setPen(Theme::inkSecondary().in(*this));
        // The answer starts 3 below the label and gets what is left of the inner height, which
        // heightForWidth() sized for it.
        p.drawText(QRectF(inner.left(), inner.top() + lh + 3, inner.width(), inner.height() - lh - 3),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Calibration::answer(m_fit));
    }

private:
    // Fixed for the button's life; choose() and shownSelection() find the right button by it.
    Calibration::Fit m_fit;
    design::Tween *m_selected;
};

// Three cases, not two: `!up` asks whether there is a direction at all, and only then is its value
// read. A lesson with no direction gets the neutral ink.
design::DynamicColor lessonColour(const std::optional<bool> &up)
{
    if (!up)
        return Theme::inkSecondary();
    // Green for what rises, rose for what falls.
    return *up ? design::GalleryColors::of(Gallery::stack).foreground : ui::common::CalibrationSummary::fallingColour();
}

// The row comes back without a parent. refresh() adds it to the lesson card's layout, which gives
// it one, and deletes it at the next refresh.
QWidget *lessonRow(const Calibration::Lesson &lesson)
{
    // Both variants of the fill are thinned to 60 % of their own alpha (0.10 becomes 0.06), and
    // the pair is handed over as one dynamic colour, so the row keeps a light and a dark look.
    QColor wash = Theme::fill().light(), washDark = Theme::fill().dark();
    wash.setAlphaF(wash.alphaF() * 0.6);
    washDark.setAlphaF(washDark.alphaF() * 0.6);
    auto *row = new Card(design::DynamicColor(wash, washDark), 10);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(design::around(design::Space::group));
    h->setSpacing(design::Space::row);
    // The effect keeps to its narrow column, so every lesson's text starts at the same place: a
    // longer effect ("→ réserve") goes on two lines rather than pushing its row's text aside.
    auto *effect = new ToneLabel(lesson.effect, Type::cardFigure.font(), lessonColour(lesson.up), Qt::AlignLeft, true);
    effect->setObjectName(QStringLiteral("lessonEffect"));
    effect->setFixedWidth(kEffectColumn);
    // Reserves the height of the effect as wrapped in the narrow column, so that an effect on two
    // lines isn't squeezed to one.
    effect->setMinimumHeight(effect->heightForWidth(kEffectColumn));
    h->addWidget(effect);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(design::Space::hairline);
    // Lessons carry topic words: plain text.
    texts->addWidget(new ToneLabel(lesson.text, Type::leadStrong.font(), Theme::ink()));
    texts->addWidget(new ToneLabel(lesson.why, Type::caption.font(), Theme::inkTertiary()));
    h->addLayout(texts, 1);
    return row;
}

} // namespace

// Order matters at the end: choose() needs the buttons in m_choices, and refresh() needs the
// sentence label and the lesson card with its layout, so both run once everything is built.
CalibrationSheet::CalibrationSheet(const app::AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    const design::Environment &env = context.design;
    const auto palette = design::AccentPalette::of(env.accent.value());
    // 620 wide and at least 500 high: it grows to show its lessons and its question whole (three
    // lessons need more than 500). Only a window too small for it makes the part between the
    // header and the footer scroll, with its cue.
    setFixedWidth(kSize.width());
    // The sheet itself can hold the keyboard, which is how Return and Escape reach
    // keyPressEvent(). The scroll area below refuses focus so that it doesn't come between.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Ton premier tri est fait"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("calibrationScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's width, so wrapped labels are laid out for the width they
    // really have.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBar(new design::SlimScrollBar(m_scroll));
    // Neither the scroll area nor its viewport paints a background: what shows behind the cards is
    // the canvas drawn by paintEvent().
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto *body = new QWidget;
    body->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(design::Space::section, design::Space::panel, design::Space::panel,
                               design::Space::section);
    header->setSpacing(design::Space::card);
    auto *mascot = new design::Mascot(env, design::Mascot::Mood::Content, 76);
    mascot->setFixedSize(76, 60);
    header->addWidget(mascot, 0, Qt::AlignVCenter);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(design::Space::tight);
    QFont eyebrow = Type::eyebrow.font();
    eyebrow.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    titles->addWidget(new ToneLabel(tr("PREMIER TRI"), eyebrow, palette.deep));
    auto *title = new ToneLabel(tr("Ton premier tri est fait"), Type::sheetTitle.font(), Theme::ink());
    design::markHeading(title);
    titles->addWidget(title);
    // Empty until refresh() fills it from the summary.
    m_sentence = new ToneLabel(QString(), Type::detail.font(), Theme::inkSecondary(), Qt::AlignLeft, true);
    titles->addWidget(m_sentence);
    header->addLayout(titles, 1);
    column->addLayout(header);

    auto *cards = new QVBoxLayout;
    cards->setContentsMargins(design::Space::panel, 0, design::Space::panel, 0);
    cards->setSpacing(design::Space::block);
    auto *lessonCard = new Card(Theme::surface(), 16);
    m_lessons = lessonCard;
    // Given the card as its parent, the layout installs itself there. refresh() casts it back to
    // QVBoxLayout without a check, so its type must stay the same.
    new QVBoxLayout(lessonCard);
    lessonCard->layout()->setContentsMargins(design::around(design::Space::card));
    lessonCard->layout()->setSpacing(design::Space::group);
    cards->addWidget(lessonCard);

    auto *fitCard = new Card(Theme::surface(), 16);
    auto *fitColumn = new QVBoxLayout(fitCard);
    fitColumn->setContentsMargins(design::around(design::Space::card));
    fitColumn->setSpacing(design::Space::row);
    auto *question = new ToneLabel(tr("Ces sujets étaient…"), Type::subheadBold.font(), Theme::ink());
    design::markHeading(question);
    fitColumn->addWidget(question);
    auto *choices = new QHBoxLayout;
    choices->setSpacing(design::Space::item);
    // m_choices holds FitButtons and nothing else; the casts in choose() and shownSelection()
    // depend on it.
    for (const Calibration::Fit fit : Calibration::allFits()) {
        auto *button = new FitButton(env, fit);
        connect(button, &QAbstractButton::clicked, this, [this, fit] { choose(fit); });
        m_choices << button;
        choices->addWidget(button, 1);
    }
    fitColumn->addLayout(choices);
    cards->addWidget(fitCard);
    column->addLayout(cards);
    column->addSpacing(design::Space::block);
    // Takes up the spare height when the content is shorter than the sheet, so the cards stay
    // together at the top.
    column->addStretch(1);
    m_scroll->setWidget(body);
    // setWidget turns the content's background back on; the sheet's card shows through it.
    body->setAutoFillBackground(false);
    outer->addWidget(m_scroll, 1);
    design::MoreBelowHint::attach(env, m_scroll);

    // A card one unit high serves as the line above the footer; sizeHint() counts it as its `+ 1`.
    auto *divider = new Card(Theme::line(), 0);
    divider->setFixedHeight(1);
    outer->addWidget(divider);
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(design::Space::panel, design::Space::row, design::Space::panel, design::Space::block);
    footer->addWidget(new ToneLabel(tr("Tout se retouche dans Ton territoire : rayon et réflexes."), Type::note.font(),
                                    Theme::inkTertiary()));
    footer->addStretch(1);
    m_confirm = new design::Button(env, design::ButtonStyle::primary(), tr("C’est réglé"));
    connect(m_confirm, &QAbstractButton::clicked, this, &CalibrationSheet::confirm);
    footer->addWidget(m_confirm);
    outer->addLayout(footer);

    connect(&context.topics, &TopicList::topicsChanged, this, &CalibrationSheet::refresh);
    // The summary of the decisions follows every topic once they are in.
    WholeListWait::onArrival(context.topics, WholeListWait::everyTopic, this, [this] { refresh(); });
    connect(&context.preferences, &Preferences::calibrationStartChanged, this, &CalibrationSheet::refresh);
    // However the host hides the panel (Escape, a click outside), the first triage is over.
    connect(&context.ui, &app::UiState::panelsChanged, this,
            [this, open = context.ui.isPanelOpen(app::Panel::calibration)]() mutable {
                // panelsChanged tells nothing about which panel moved, so the lambda keeps the
                // last state in its own `open` and acts only when this panel goes from open to
                // closed. Other panels opening or closing change nothing here, and a sheet built
                // before its panel opens starts with false and is armed at the next signal.
                const bool stillOpen = m_context.ui.isPanelOpen(app::Panel::calibration);
                if (open && !stillOpen)
                    endCalibration();
                open = stillOpen;
            });
    // The starting answer: confirming straight away uses it.
    choose(Calibration::Fit::right);
    refresh();
}

CalibrationSheet::~CalibrationSheet() = default;

// The height that shows everything without scrolling, but never under 500. With a body of 480 and
// a button 32 high, the footer makes 58 and the sheet asks for 539; with a body of 400 the sum is
// 459 and the sheet stays at 500.
QSize CalibrationSheet::sizeHint() const
{
    const QWidget *body = m_scroll->widget();
    const QLayout *column = body ? body->layout() : nullptr;
    const int width = kSize.width();
    // Wrapped labels make the body's height depend on its width, so it is measured at the sheet's
    // fixed width; the plain size hint serves only when the layout has no such dependence.
    const int bodyHeight = !column    ? 0
        : column->hasHeightForWidth() ? column->totalHeightForWidth(width)
                                      : column->totalSizeHint().height();
    // The 12 and 14 stand for the footer layout's top and bottom margins. If those margins change,
    // these numbers have to follow, or the body gets too little or too much room.
    const int footer = 12 + m_confirm->sizeHint().height() + 14;
    return {width, std::max(kSize.height(), bodyHeight + 1 + footer)};
}

// A minimum height of 0 lets the host make the sheet lower than its content; the scroll area then
// takes up the difference.
QSize CalibrationSheet::minimumSizeHint() const
{
    return {kSize.width(), 0};
}

// Recomputes the summary from scratch and replaces every row, rather than matching old rows to new
// lessons. The chosen answer lives outside the lesson card, so a refresh leaves it alone.
void CalibrationSheet::refresh()
{
    m_summary = ui::common::CalibrationSummary::of(m_context.topics.topics(), m_context.preferences.calibrationStart());
    m_sentence->setText(m_summary.sentence());
    auto *layout = static_cast<QVBoxLayout *>(m_lessons->layout());
    // takeAt() hands the item to the caller but doesn't delete the widget it holds, so both are
    // deleted here. Without the first delete the old rows would stay on the card, outside any
    // layout.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QFont eyebrow = Type::eyebrowFine.font();
    eyebrow.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    layout->addWidget(new ToneLabel(tr("CE QUE J’AI APPRIS"), eyebrow, Theme::inkTertiary()));
    // With no lesson the card still says so in a sentence, so it is never just a title.
    if (m_summary.lessons.isEmpty()) {
        layout->addWidget(
            new ToneLabel(tr("Rien de net encore : tes choix ne dessinent pas de règle. J’apprends à chaque "
                             "tri, et tu verras mes réflexes dans Ton territoire."),
                          Type::detail.font(), Theme::inkSecondary(), Qt::AlignLeft, true));
    } else {
        for (const auto &lesson : m_summary.lessons)
            layout->addWidget(lessonRow(lesson));
    }
    updateGeometry(); // its height follows its lessons
}

// setChecked() emits toggled only for a button whose state changes, so only the old and the new
// answer move their highlight. It doesn't emit clicked, so choose() isn't called back.
void CalibrationSheet::choose(Calibration::Fit fit)
{
    m_fit = fit;
    for (QAbstractButton *button : m_choices)
        button->setChecked(static_cast<FitButton *>(button)->fit() == fit);
}

// A fit without a button counts as not highlighted and gives 0.
qreal CalibrationSheet::shownSelection(Calibration::Fit fit) const
{
    for (QAbstractButton *button : m_choices)
        if (static_cast<FitButton *>(button)->fit() == fit)
            return static_cast<FitButton *>(button)->shownSelection();
    return 0;
}

// Stores the radius first, so it is in place before the calibration ends and the panel closes.
// closed() is emitted on this object after closePanel() returns, so the host has to keep the sheet
// alive until then.
void CalibrationSheet::confirm()
{
    Preferences &preferences = m_context.preferences;
    // The new level is worked out from the stored one and the answer, so a second confirm() would
    // start from the level the first one stored.
    preferences.setRadiusLevel(ui::common::CalibrationSummary::newLevel(m_fit, preferences.radiusLevel()));
    endCalibration();
    m_context.commands.closePanel(app::Panel::calibration);
    emit closed();
}

// May be reached twice for one closing: directly from confirm() or Escape, then from the watcher
// if closePanel() makes panelsChanged fire. finishCalibration() therefore has to bear a repeated
// call.
void CalibrationSheet::endCalibration()
{
    m_context.commands.finishCalibration();
}

// Sees the keys that the focused child didn't take. Keys other than Return, Enter and Escape go on
// to QWidget, which lets the parent have them.
void CalibrationSheet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        confirm();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // The same way out as confirm(), without the radius: the answer picked so far is dropped.
        endCalibration();
        m_context.commands.closePanel(app::Panel::calibration);
        emit closed();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Paints the sheet's own rounded card, then its outline one unit wide. The corners outside the
// path are left unpainted.
void CalibrationSheet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto path = design::continuousRoundedRect(rect(), design::Radius::panel);
    p.fillPath(path, Theme::canvas().in(*this));
    p.setPen(QPen(Theme::line().in(*this), 1));
    p.drawPath(design::continuousRoundedRect(design::insetForStroke(rect(), 1), 17.5));
}

} // namespace pelko::ui::onboarding
