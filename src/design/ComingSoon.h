#pragma once

#include <QWidget>

namespace pelko::design {

// The honest stand-in for a screen that is not built yet: the screen's name and "Bientôt ici".
class ComingSoon final : public QWidget {
    Q_OBJECT

public:
    explicit ComingSoon(QString name, QWidget *parent = nullptr);

    // The stand-in on a card of its own, for places that float over a window (panels, sheets).
    static QWidget *card(const QString &name, QWidget *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);

    QSize sizeHint() const override { return {360, 160}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
};

} // namespace pelko::design
