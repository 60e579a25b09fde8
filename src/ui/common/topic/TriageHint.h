#pragma once

#include "design/PaintedText.h"
#include "model/Topic.h"
#include "model/TopicList.h"
#include "ui/common/judgment/CalibrationSummary.h"

#include <QHash>
#include <QUuid>
#include <QWidget>

#include <optional>

#include "platform/Spring.h"

class QAbstractButton;
class QPainter;

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class RollingNumber;
class TextAction;
class Tween;
} // namespace pelko::design

namespace pelko::ui::common {

// The line under the triage bar. Outside the first triage: the host's keyboard hint. During it:
// "Premier tri", a row of dots, "n sur m", and after a decision the note the inbox wrote with
// "Annuler", which puts back only that decision, and only while its topic still has the status
// it was given. An undo made elsewhere (Ctrl+Z) clears the note.
class TriageHint final : public QWidget, public design::PaintedTexts {
    Q_OBJECT
public:
    TriageHint(const app::AppContext &context, const QString &fallback, QWidget *parent = nullptr);

    void setFallback(const QString &fallback);
    // The keyboard hint as it fits `width`: its pieces (between " · ") from the first, as many as
    // fit whole; the first alone is cut with an ellipsis only when even it does not fit.
    static QString fittedFallback(const QString &fallback, const QFontMetrics &metrics, int width);
    // The keyboard hint on as many lines as it takes to fit `width`: its pieces packed in order,
    // a line broken between two pieces (a piece wider than the line stands alone, its paint cuts it
    // with an ellipsis).
    static QStringList wrappedFallback(const QString &fallback, const QFontMetrics &metrics, int width);
    // The keyboard hint wraps onto more lines when it is wider than the hint (its height then
    // grows, heightForWidth()) rather than leaving its last pieces out.
    void setWraps(bool wraps);
    // The capsule shows: calibration pending and its clock started.
    bool showsProgress() const;
    HintProgress progress() const;
    std::optional<QString> note() const;
    // "Annuler".
    void undoDecision();
    QAbstractButton *undoButton() const;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // What is drawn while a change settles. Each new note comes in (fading in from 4 px lower;
    // without the slide when motion is reduced) while the one before leaves the same way; the
    // capsule's width follows, and the count's changed digits roll to their new figures (only
    // cross-fade with reduced motion). "Annuler" moves the dots and the count back with its own
    // spring (0.5 s, 0.85), reduced motion or not.
    static constexpr platform::Spring kUndoSpring{0.5, 0.85};
    qreal shownNote() const;
    std::optional<QString> leavingNote() const { return m_leaving; }
    // How far below its place the note is drawn now.
    qreal noteDrop() const;
    qreal shownCapsuleWidth() const;
    qreal shownFilled() const;
    // The two figures of "n sur m" as they are drawn: decided, then the whole.
    design::RollingNumber *doneNumber() const { return m_done; }
    design::RollingNumber *totalNumber() const { return m_total; }
    bool settling() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onTopicsUpdated(const TopicChange &change);
    // Remembers the status of the topics waiting now (to sort, pending).
    void rememberWaiting();
    void refresh();
    // Where the capsule's pieces go, from its left edge.
    struct Geometry {
        QRectF capsule;
        qreal dotsX = 0;
        qreal countX = 0;
        qreal barX = 0;
        qreal noteX = 0;
        qreal noteWidth = 0;
        qreal undoX = 0;
    };
    // Laid out in `available` width (the widget's own by default).
    Geometry placement(std::optional<qreal> available = std::nullopt) const;
    // The count's width: its words, and the columns of its figures as they are drawn now (or
    // once they settled).
    qreal countWidth(const HintProgress &progress, bool settled) const;
    // Draws the count from `x`, its figures rolling.
    void paintCount(QPainter &painter, qreal x, const QColor &color) const;
    // What moves the count at its next change: a decision the quick motion, an undo its spring,
    // anything else nothing.
    enum class CountChange { atOnce, decision, undo };

    const app::AppContext &m_context;
    QString m_fallback;
    bool m_wraps = false;
    design::TextAction *m_undo;
    // The last decision seen in the topic list: the topic and the status it was given, and whether
    // anything else changed in the topic list since.
    struct Decision {
        QUuid id;
        TopicStatus status;
        bool latest = true;
    };
    std::optional<Decision> m_decision;
    // The note drawn, the one leaving, and their motion.
    std::optional<QString> m_shownNote;
    std::optional<QString> m_leaving;
    bool m_slide = true;
    design::Tween *m_noteIn;
    design::Tween *m_width;
    design::Tween *m_filled;
    design::RollingNumber *m_done;
    design::RollingNumber *m_total;
    CountChange m_countChange = CountChange::atOnce;
    // The status of each topic seen waiting (and of each changed since), to tell a decision from
    // other changes.
    QHash<QUuid, TopicStatus> m_statuses;
    bool m_undoing = false;
};

} // namespace pelko::ui::common
