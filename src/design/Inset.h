#pragma once

#include <QWidget>

namespace pelko::design {

class ElidedLabel;

// A titled panel on a faint rounded background ("Pourquoi pour toi", "Premier pas"): the title
// shown as given, then the content at its full height, never cut. It spans the width offered.
class Inset : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 10;
    static constexpr int padding = 20;
    static constexpr qreal cornerRadius = 14;
    static constexpr qreal titleSize = 15;

    Inset(const QString &title, QWidget *content, QWidget *parent = nullptr);

    ElidedLabel *titleLabel() const { return m_title; }
    QWidget *content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ElidedLabel *m_title;
    QWidget *m_content;
};

} // namespace pelko::design
