#pragma once

#include <QWidget>

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class Button;
class Switch;
} // namespace pelko::design

namespace pelko::base {
class Updater;
}

namespace pelko::ui::updates {

// The release-notes sheet "Quoi de neuf": the version found and the one in use, the notes as a
// bulleted list (plain text), the automatic-install switch (only where the update framework
// installs by itself), and the answers "Passer cette version", "Plus tard" (Escape) and the
// install button (Return). Shown by the main window while the driver's `showingNotes` is set.
class UpdateNotesSheet final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 520;

    // Uses the context's update driver (which must be there).
    UpdateNotesSheet(const app::AppContext &context, QWidget *parent = nullptr);

    // "pelko 1.5.0 · tu as la 1.4.2".
    static QString versionLine(const QString &found, const QString &running);

    QStringList shownNotes() const { return m_shownNotes; }
    design::Switch *automaticSwitch() const { return m_automatic; }
    design::Button *installButton() const { return m_install; }
    design::Button *laterButton() const { return m_later; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void later();

    base::Updater &m_updater;
    QStringList m_shownNotes;
    design::Switch *m_automatic = nullptr;
    design::Button *m_install = nullptr;
    design::Button *m_later = nullptr;
};

} // namespace pelko::ui::updates
