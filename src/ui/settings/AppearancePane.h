#pragma once

#include "design/MenuButton.h"

#include "model/AccentTheme.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <optional>

namespace pelko::app {
struct AppContext;
}
namespace pelko::design {
class ElidedLabel;
class SegmentedControl;
} // namespace pelko::design

namespace pelko::ui::settings {

class SettingsRow;
class SettingsSection;

// One accent to choose: a disc of the accent's colour, ringed when it is the chosen one.
class AccentSwatch final : public QAbstractButton {
    Q_OBJECT

public:
    AccentSwatch(AccentTheme theme, QWidget *parent = nullptr);
    AccentTheme theme() const { return m_theme; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override { return {28, 28}; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    AccentTheme m_theme;
    bool m_selected = false;
    bool m_hovered = false;
};

// "Apparence": light or dark, the accent, and the interface language. A new language takes effect
// at the next start: the pane then offers to restart.
class AppearancePane final : public QWidget {
    Q_OBJECT

public:
    explicit AppearancePane(const app::AppContext &context, QWidget *parent = nullptr);

    // Whether the restart notice shows: the language picked differs from the one stored when
    // the pane was made.
    bool noticeShown() const { return m_language != m_launchedWith; }
    QList<AccentSwatch *> swatches() const { return m_swatches; }
    design::MenuButton *languagePicker() const { return m_languages; }
    design::SegmentedControl *appearancePicker() const { return m_appearance; }

    // How the restart is done (tests replace it): true once the new process started.
    void setRelaunch(std::function<bool()> relaunch) { m_relaunch = std::move(relaunch); }

    // Picks a language (empty: the system's) as the picker does.
    void pickLanguage(const QString &code);

private:
    void showAccent();
    void restart();

    const app::AppContext &m_context;
    design::SegmentedControl *m_appearance;
    QList<AccentSwatch *> m_swatches;
    design::MenuButton *m_languages;
    SettingsSection *m_languageSection;
    QWidget *m_notice;
    design::ElidedLabel *m_noticeText;
    std::optional<QString> m_language;
    std::optional<QString> m_launchedWith;
    std::function<bool()> m_relaunch;
};

} // namespace pelko::ui::settings
