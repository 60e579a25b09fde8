/*
 * Lays out the release-notes sheet once, in the constructor, from what the updater holds at that
 * moment; the texts and notes are not refreshed, so another version needs a new sheet. Only the
 * accent colours follow later changes. The answers go straight to the updater, and the keys reach
 * the same calls as the buttons. The sheet's height is fixed last, once every row stands in the
 * column.
 */
#include "ui/updates/UpdateNotesSheet.h"

#include "app/AppContext.h"
#include "base/Updater.h"
#include "design/AccentPalette.h"
#include "design/Button.h"
#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/SheetCard.h"
#include "design/Switch.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "ui/updates/UpdatePieces.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace pelko::ui::updates {

using design::Theme;
using design::Type;

namespace {

// The bullet of a note, in the accent's deep colour, on the note's first line.
class Bullet final : public QWidget {
public:
    Bullet(const design::Environment &env, QWidget *parent) : QWidget(parent), m_env(env)
    {
        // As high as one line of the note's font, rounded up (21.3 becomes 22). Together with the
        // top alignment in the row, this centres the bullet on the first line of a note that
        // wraps.
        setFixedSize(10, int(std::ceil(QFontMetricsF(Type::lead.font()).height())));
        // The colour is looked up in `paintEvent`, so a change of accent needs no more than a
        // repaint.
        connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setFont(Type::lead.font());
        p.setPen(design::AccentPalette::of(m_env.accent.value()).deep.in(*this));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("•"));
    }

private:
    design::Environment m_env;
};

} // namespace

UpdateNotesSheet::UpdateNotesSheet(const app::AppContext &context, QWidget *parent)
    : QWidget(parent), m_updater(*context.updates)
{
    setObjectName(QStringLiteral("updateNotesSheet"));
    setAccessibleName(tr("Quoi de neuf"));
    // Lets the sheet itself hold the keyboard focus; otherwise Escape and Return would reach it
    // only when a child passes them up.
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(kWidth);
    const design::Environment &env = context.design;
    // A snapshot for the first colour of the skip action; later accents reach it through the
    // connection below.
    const design::AccentPalette palette = design::AccentPalette::of(env.accent.value());

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(design::Space::largeSheet, design::Space::editor, design::Space::largeSheet,
                               design::Space::panel);
    column->setSpacing(design::Space::block);

    auto *header = new QHBoxLayout;
    header->setSpacing(design::Space::block);
    header->addWidget(new AppIconView(env, 52, this), 0, Qt::AlignVCenter);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(design::Space::subtitle);
    titles->addWidget(new design::ElidedLabel(tr("Quoi de neuf"), Type::sheetTitle.font(), Theme::ink(), 1, this));
    titles->addWidget(new design::ElidedLabel(versionLine(m_updater.version(), m_updater.runningVersion()),
                                              Type::detail.font(), Theme::inkSecondary(), 2, this));
    header->addLayout(titles, 1);
    column->addLayout(header);

    // The sheet keeps its own list, so `shownNotes` goes on telling what is on screen even if the
    // updater's notes change.
    m_shownNotes = m_updater.notes();
    if (!m_shownNotes.isEmpty()) {
        auto *notes = new QVBoxLayout;
        notes->setSpacing(design::Space::item);
        // `as_const` keeps the loop on const iterators; a non-const `begin` could make a shared
        // list copy itself.
        for (const QString &note : std::as_const(m_shownNotes)) {
            auto *row = new QHBoxLayout;
            row->setSpacing(design::Space::item);
            row->addWidget(new Bullet(env, this), 0, Qt::AlignTop);
            // Notes come from the feed: plain text, never cut.
            row->addWidget(new design::ElidedLabel(note, Type::lead.font(), Theme::ink(), 0, this), 1);
            notes->addLayout(row);
        }
        column->addLayout(notes);
    }

    // The switch's lambda refers to the framework object itself, not to this local name, so the
    // framework must live as long as the sheet.
    base::UpdateFramework &framework = m_updater.framework();
    // Where the framework does not install in place, `m_automatic` stays null, and callers of
    // `automaticSwitch` have to expect that.
    if (framework.installsInPlace()) {
        auto *automatic = new QHBoxLayout;
        automatic->setSpacing(design::Space::item);
        m_automatic = new design::Switch(env, this);
        m_automatic->setAccessibleName(tr("Installer les prochaines toute seule"));
        // Set before the signal is connected, so showing the current setting does not write it
        // back to the framework.
        m_automatic->setOn(framework.automaticallyDownloads());
        connect(m_automatic, &QAbstractButton::toggled, this,
                [&framework](bool on) { framework.setAutomaticallyDownloads(on); });
        automatic->addWidget(m_automatic, 0, Qt::AlignVCenter);
        automatic->addWidget(new design::ElidedLabel(tr("Installer les prochaines toute seule"), Type::detail.font(),
                                                     Theme::inkSecondary(), 1, this),
                             1, Qt::AlignVCenter);
        column->addLayout(automatic);
    }

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(design::Space::group);
    auto *skip = new design::TextAction(env, tr("Passer cette version"), Type::detailStrong.font(), palette.deep, this);
    skip->setObjectName(QStringLiteral("skipVersion"));
    connect(skip, &QAbstractButton::clicked, this, [this] { m_updater.skip(); });
    // The action is the connection's context object, so the connection ends with it. The lambda
    // takes the address of the accent state rather than the sheet's local `env`, which is gone by
    // the time the signal comes.
    connect(&env.accent, &AccentState::valueChanged, skip,
            [skip, accent = &env.accent] { skip->setColor(design::AccentPalette::of(accent->value()).deep); });
    buttons->addWidget(skip, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    design::ButtonStyle laterStyle = design::ButtonStyle::quiet();
    laterStyle.height = design::ControlHeight::large;
    m_later = new design::Button(env, laterStyle, tr("Plus tard"), this);
    connect(m_later, &QAbstractButton::clicked, this, &UpdateNotesSheet::later);
    buttons->addWidget(m_later, 0, Qt::AlignVCenter);
    // Where the framework cannot install by itself, the button hands over the download page.
    m_install = new design::Button(env, design::ButtonStyle::filledLarge(),
                                   framework.installsInPlace() ? tr("Installer et relancer") : tr("Installer"), this);
    if (!framework.installsInPlace())
        m_install->setToolTip(tr("Ouvre la page de téléchargement dans ton navigateur."));
    connect(m_install, &QAbstractButton::clicked, this, [this] { m_updater.install(); });
    buttons->addWidget(m_install, 0, Qt::AlignVCenter);
    // Where the three do not fit one line (a longer language), skipping the version goes on a line
    // of its own above the buttons rather than squeezing them.
    const QMargins margins = column->contentsMargins();
    // Three hints, the two gaps between them and the side margins. Say the hints are 150, 110 and
    // 160, the spacing 12 and each margin 32: that makes 508, which fits in 520. A skip label of
    // 170 makes 528 and moves to its own line.
    const int needed = skip->sizeHint().width() + m_later->sizeHint().width() + m_install->sizeHint().width() +
        2 * buttons->spacing() + margins.left() + margins.right();
    if (needed > kWidth) {
        // Taken out of the row first, as a widget must not stand in two layouts; this does not
        // delete it. The stretch that followed it is now first in the row and still pushes the two
        // buttons to the right.
        buttons->removeWidget(skip);
        column->addWidget(skip, 0, Qt::AlignLeft);
    }
    // Added after the skip action, so that a moved one stands above the buttons.
    column->addLayout(buttons);

    // Wrapped texts make the height depend on the width, so the layout is asked for the height at
    // `kWidth`. It answers -1 when nothing in it depends on the width, and then the size hint
    // serves.
    setFixedHeight(column->heightForWidth(kWidth) > 0 ? column->heightForWidth(kWidth) : column->sizeHint().height());
}

QString UpdateNotesSheet::versionLine(const QString &found, const QString &running)
{
    // `arg` works on the translated part alone, so the version found is never read as a pattern.
    return QStringLiteral("pelko ") + found + QStringLiteral(" · ") + tr("tu as la %1").arg(running);
}

void UpdateNotesSheet::later()
{
    // The offer stays: the card keeps it until the person answers.
    m_updater.setShowingNotes(false);
}

void UpdateNotesSheet::keyPressEvent(QKeyEvent *event)
{
    // Return is the main key and Enter the keypad's. Accepting the event keeps an answered key
    // from going on to the parent; other keys go to the base class, which lets them travel on.
    switch (event->key()) {
    case Qt::Key_Escape:
        later();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_updater.install();
        event->accept();
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void UpdateNotesSheet::paintEvent(QPaintEvent *)
{
    design::paintSheetCard(*this);
}

} // namespace pelko::ui::updates
