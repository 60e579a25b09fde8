#pragma once

#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace pelko::design {
class ElidedLabel;
class TextAction;
struct Environment;
} // namespace pelko::design

namespace pelko::ui::settings {

// A labelled row of a settings pane: the title, with an optional help line under it, on the
// left taking the width left, and the control on the right, both centred vertically. A wide
// control goes under the labels instead, at the right, so that the title and its help keep the
// row's whole width rather than wrap word by word beside it.
class SettingsRow final : public QWidget {
    Q_OBJECT

public:
    enum class Control { beside, below };

    SettingsRow(const QString &title, const QString &help, QWidget *control, QWidget *parent = nullptr);
    SettingsRow(const QString &title, const QString &help, QWidget *control, Control place, QWidget *parent = nullptr);

    void setHelp(const QString &help);
    QString help() const;
    QWidget *control() const { return m_control; }

private:
    design::ElidedLabel *m_help;
    QWidget *m_control;
};

// One group of rows of a pane: a rounded card with a hairline between its rows.
class SettingsSection final : public QWidget {
    Q_OBJECT

public:
    explicit SettingsSection(QWidget *parent = nullptr);
    void addRow(QWidget *row);
    // Shows or hides a row, keeping the hairlines between the visible ones only.
    void setRowVisible(QWidget *row, bool visible);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_rows;
};

// A pane's form: sections one under the other, each with an optional header above its card.
class SettingsForm final : public QWidget {
    Q_OBJECT

public:
    explicit SettingsForm(QWidget *parent = nullptr);
    // The form of a settings pane: the pane's layout holds it at the top, full width, the room
    // below it left empty.
    static SettingsForm *fill(QWidget *pane);
    // A new section, under `header` when it is not empty (or under `headerWidget`).
    SettingsSection *addSection(const QString &header = {}, QWidget *headerWidget = nullptr);
    // Text for a row's trailing side ("0.1.0", "Autorisées"…).
    static QWidget *valueText(const QString &text, QWidget *parent = nullptr);
    // A standard push button of the panes ("Ouvrir Ton territoire", "Autoriser"…).
    static design::TextAction *button(const design::Environment &env, const QString &text, QWidget *parent = nullptr);

private:
    QVBoxLayout *m_layout;
};

} // namespace pelko::ui::settings
