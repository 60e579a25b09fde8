/*
 * Stacks a heading above a content widget supplied by the caller, and gives the section the
 * heading as its accessible name.
 */
#include "ui/common/topic/ReadingSection.h"

#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/Theme.h"
#include "design/Type.h"

#include <QVBoxLayout>

namespace pelko::ui::common {

ReadingSection::ReadingSection(const QString &title, QWidget *content, QWidget *parent)
    : QWidget(parent), m_title(title)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, design::Space::tight, 0, 0);
    column->setSpacing(design::Space::item);
    column->addWidget(
        new design::ElidedLabel(title, design::Type::readingSection.font(), design::Theme::inkSecondary(), 0, this));
    // The section becomes the content's parent and deletes it with itself; content must not be
    // null.
    content->setParent(this);
    column->addWidget(content);
    setAccessibleName(title);
}

} // namespace pelko::ui::common
