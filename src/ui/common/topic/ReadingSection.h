#pragma once

#include <QWidget>

namespace pelko::ui::common {

// A titled block of the reading card: the title (shown as given) in the secondary ink over the
// content, which takes the height its text needs.
class ReadingSection : public QWidget {
    Q_OBJECT
public:
    ReadingSection(const QString &title, QWidget *content, QWidget *parent = nullptr);
    QString title() const { return m_title; }

private:
    QString m_title;
};

} // namespace pelko::ui::common
