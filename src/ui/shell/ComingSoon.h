#pragma once

#include <QWidget>

namespace pelko::ui::shell {

// The honest stand-in for a screen that is not built yet: the section's name and "Bientôt ici".
class ComingSoon final : public QWidget {
    Q_OBJECT

public:
    explicit ComingSoon(QString name, QWidget *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);

    QSize sizeHint() const override { return {360, 160}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
};

} // namespace pelko::ui::shell
