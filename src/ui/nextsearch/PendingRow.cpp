#include "ui/nextsearch/PendingRow.h"

#include "app/AppContext.h"
#include "design/PanelField.h"
#include "design/Shapes.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "model/TopicStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace pelko::ui {

using design::Theme;

PendingRow::PendingRow(const app::AppContext &context, const Topic &topic, QWidget *parent)
    : QWidget(parent), m_context(context), m_id(topic.id), m_topic(topic)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(Theme::systemFont(13, QFont::DemiBold));
    m_origin = new QLabel(this);
    m_origin->setTextFormat(Qt::PlainText);
    m_origin->setFont(Theme::systemFont(11.5));
    m_why = new design::PanelField(context.design, this);
    m_why->setPlaceholderText(tr("Pourquoi ça t’intéresse ?"));
    texts->addWidget(m_title);
    texts->addWidget(m_origin);
    texts->addWidget(m_why);
    row->addLayout(texts, 1);

    m_study = new design::TextAction(context.design, tr("Étudier"), Theme::systemFont(12.5, QFont::DemiBold),
                                     Theme::inkSecondary(), this);
    m_remove = new design::TextAction(context.design, tr("Retirer"), Theme::systemFont(12.5), Theme::inkTertiary(), this);
    row->addWidget(m_study, 0, Qt::AlignTop);
    row->addWidget(m_remove, 0, Qt::AlignTop);

    connect(m_why, &QLineEdit::editingFinished, this, &PendingRow::commitWhy);
    connect(m_study, &QAbstractButton::clicked, this, [this] { emit studyRequested(m_topic); });
    connect(m_remove, &QAbstractButton::clicked, this, [this] { m_context.store.remove(m_id); });
    update(topic);
}

QString PendingRow::sourceBadge(const Topic &topic)
{
    if (!topic.capturedURL)
        return tr("Idée");
    return topic.capturedURL->isLocalFile() ? tr("Fichier") : tr("Lien");
}

void PendingRow::update(const Topic &topic)
{
    m_topic = topic;
    m_title->setText(topic.title);
    const QString where = topic.capturedURL && !topic.capturedURL->isLocalFile()
        ? topic.capturedURL->toDisplayString(QUrl::RemoveUserInfo)
        : QString();
    m_origin->setText(where.isEmpty() ? sourceBadge(topic) : sourceBadge(topic) + QStringLiteral(" · ") + where);
    if (!m_why->hasFocus())
        m_why->setText(topic.note.value_or(QString()));
}

void PendingRow::setStudyEnabled(bool enabled)
{
    m_study->setEnabled(enabled);
}

void PendingRow::commitWhy()
{
    // Return and then leaving the field both end the edit: only a real change is written, only
    // to the note, and only while the item still waits (a study that finished meanwhile wins).
    const auto stored = m_context.store.topic(m_id);
    if (!stored || stored->status != TopicStatus::pending)
        return;
    const QString typed = m_why->text().trimmed();
    const std::optional<QString> note = typed.isEmpty() ? std::nullopt : std::optional<QString>(typed);
    if (stored->note == note)
        return;
    m_context.store.setNote(m_id, note);
}

void PendingRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = design::continuousRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12);
    painter.fillPath(shape, Theme::fill().in(*this));
}

} // namespace pelko::ui
