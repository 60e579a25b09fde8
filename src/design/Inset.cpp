/*
 * Stacks an elided title over an optional content widget and paints a rounded fill behind both.
 * The constructor sets up the whole layout.
 */
#include "design/Inset.h"

#include "design/ElidedLabel.h"
#include "design/Shapes.h"
#include "design/Theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace pelko::design {

Inset::Inset(const QString &title, QWidget *content, QWidget *parent) : QWidget(parent), m_content(content)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    m_title = new ElidedLabel(title, Theme::systemFont(titleSize, QFont::DemiBold), Theme::inkSecondary(), 0, this);
    column->addWidget(m_title);
    // Content may be null, which leaves the title alone.
    if (content) {
        content->setParent(this);
        QSizePolicy policy = content->sizePolicy();
        // Minimum makes the size hint the least height, so the layout can't squeeze the content.
        policy.setVerticalPolicy(QSizePolicy::Minimum);
        content->setSizePolicy(policy);
        column->addWidget(content);
    }
    // Takes up spare height, keeping the title and content at the top.
    column->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setAccessibleName(title);
}

void Inset::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRoundedRect(rect(), cornerRadius), Theme::fill().in(*this));
}

} // namespace pelko::design
