#pragma once

#include "design/Color.h"
#include "design/Environment.h"
#include "model/Gallery.h"

#include <QWidget>

class QPainter;

namespace pelko::design {

class ShadowHalo;
class Tween;

// The square badge that shows a topic's score: the number in the display face on a rounded
// square coloured by the score's band (ScoreHeat); a "?" in the neutral band when nothing of the
// page could be read; a solid ember 9 and a gold 10 with a coloured shadow; a light sheen sweeps
// across the gold badge when it appears and each time the pointer enters it (never with reduced
// motion). On a coloured background (onColor) an ordinary badge is white, in the light colours.
class ScoreBadge : public QWidget {
    Q_OBJECT
public:
    struct Look {
        qint64 score = 0;
        bool unread = false;  // nothing of the page could be read
        bool onColor = false; // drawn on an accent or coloured fill
    };

    static constexpr qreal cornerFactor = 0.32; // corner radius / side
    static constexpr qreal fontFactor = 0.47;   // number size / side
    static constexpr qreal defaultSize = 34;

    ScoreBadge(const Environment &env, qint64 score, Gallery gallery, qreal size = defaultSize, bool onColor = false,
               bool unread = false, QWidget *parent = nullptr);

    Look look() const { return m_look; }
    Gallery gallery() const { return m_gallery; }
    qreal side() const { return m_side; }
    void setLook(const Look &look);
    // Where the sheen stripe stands: -1 (out of view, left) to 1 (out of view, right).
    qreal sheen() const;
    // Sweeps the sheen once across a gold badge (not with reduced motion).
    void playSheen();
    // Whether a sweep is under way.
    bool isSheenRunning() const;

    // What a person hears: "Pas de note : rien n’a pu être lu", "Note 10 sur 10, pépite",
    // "Note 7 sur 10".
    static QString accessibleLabel(const Look &look);
    // The text on the badge: "?" when unread, otherwise the score as given (not clamped).
    static QString text(const Look &look);
    // The appearance the badge draws in: the light one for an ordinary badge on colour.
    static ColorScheme schemeFor(const Look &look, ColorScheme inherited);
    // Paints a badge in a square frame (used by the widget and by rows painted in lists).
    static void paint(QPainter &painter, const QRectF &frame, const Look &look, ColorScheme inherited, qreal sheen = -1,
                      bool withShadow = true);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    void lookChanged();

    Environment m_env;
    Look m_look;
    Gallery m_gallery;
    qreal m_side;
    Tween *m_sheen;
    ShadowHalo *m_halo = nullptr;
};

} // namespace pelko::design
