#pragma once

#include "agent/AgentSetup.h"
#include "design/Environment.h"
#include "design/PaintedText.h"
#include "ui/common/agent/AgentTileLook.h"

#include <QUrl>
#include <QWidget>

class QAbstractButton;
class QPainter;
class QVariantAnimation;

namespace pelko::design {
class Button;
class TextAction;
class Tween;
} // namespace pelko::design

namespace pelko::ui::common {

// One agent with its set-up state: monogram, name, one sentence, and the next thing the agent
// needs (install, authorise, wait for the sign-in page, retry) or "Connecté". It holds no state
// of its own: it draws from the set-up's phase and status of its agent and the screen's
// `chosen`, and a click anywhere on a ready tile emits picked().
class AgentSetupTile final : public QWidget {
    Q_OBJECT
public:
    AgentSetupTile(const design::Environment &env, AgentSetup &setup, EngineAgent agent, QWidget *parent = nullptr);

    EngineAgent agent() const { return m_agent; }
    bool isChosen() const { return m_chosen; }
    void setChosen(bool chosen);
    // What the set-up's phase and status make the tile show now.
    AgentTileLook look() const;
    // Shows `look` until the next change of phase, status or choice (pictures of every state).
    void display(const AgentTileLook &look);
    QSize sizeHint() const override { return {330, 214}; }

    // The buttons of the state area, for tests and accessibility.
    QList<QAbstractButton *> visibleButtons() const;
    // What is drawn while a change settles (with the quick control motion): how far the chosen
    // look has come in (0 to 1), the progress bar's fraction, how far the state area has come in.
    qreal shownChoice() const;
    qreal shownFraction() const;
    qreal shownArea() const;
    // A new subtitle (and the monogram coming or going with a long message) cross-fades in:
    // 0 the look before, 1 the new one.
    design::Tween *lookChange() const { return m_lookChange; }
    // How much of the monogram shows (0 gone, 1 there).
    qreal shownMonogram() const;
    bool settling() const;

signals:
    void picked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refresh();
    void placeButtons();
    QRectF stateArea() const;
    void paintChoiceMark(QPainter &p, qreal chosen) const;
    void paintStateArea(QPainter &p, qreal cx) const;

    design::Environment m_env;
    AgentSetup &m_setup;
    EngineAgent m_agent;
    bool m_chosen = false;
    AgentTileLook m_look;
    design::Button *m_install;
    design::Button *m_authorize;
    design::Button *m_retry;
    design::TextAction *m_reopen;
    design::TextAction *m_cancel;
    design::TextAction *m_copy;
    QVariantAnimation *m_spin;
    design::Tween *m_choice;
    design::Tween *m_fraction;
    design::Tween *m_area;
    design::Tween *m_lookChange;
    AgentTileLook m_before; // the look a changing subtitle comes from
    qreal m_angle = 0;
    QUrl m_openedPage;
};

// The reminder under the tiles: every search counts against the agent's quota. Its sentence wraps
// onto as many lines as its width needs, centred after its clock.
class QuotaLine final : public QWidget, public design::PaintedTexts {
    Q_OBJECT
public:
    explicit QuotaLine(const design::Environment &env, QWidget *parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    design::Environment m_env;
};

} // namespace pelko::ui::common
